#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A file's name as people read it, in UTF-8. Files unpacked from Windows archives often keep
// Shift-JIS names, so each part of `path` is taken as it is when its bytes are valid UTF-8
// and decoded as code page 932 otherwise. The result is for showing and listing names:
// a file is opened by its own bytes.
std::string readableName(const std::filesystem::path& path);

// The readings of one name on disk (no folders), in UTF-8: its bytes as they are when they are
// valid UTF-8, then decoded as code page 932, a reading that both give listed once. The first
// is the readable name. Some code page 932 names are valid UTF-8 by accident ("ﾅｶ" is the bytes
// C5 B6, "Ŷ" in UTF-8), so a name looked for may be either reading.
std::vector<std::string> nameReadings(std::string_view name);
