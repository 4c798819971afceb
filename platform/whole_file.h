#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of `file`, read whole: its size first, then one read. `kind` names the file in
// the Failure thrown when it is no regular file ("cannot load the <kind> <file>: no such
// file") or cannot be opened or read (the system's reason instead).
std::string readWholeFile(const std::filesystem::path& file, std::string_view kind);
