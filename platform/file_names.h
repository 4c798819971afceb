#pragma once

#include <filesystem>
#include <string>

// A file's name as people read it, in UTF-8. Files unpacked from Windows archives often keep
// Shift-JIS names, so each part of `path` is taken as it is when its bytes are valid UTF-8
// and decoded as code page 932 otherwise. The result is for showing and matching names only:
// a file is opened by its own bytes.
std::string readableName(const std::filesystem::path& path);
