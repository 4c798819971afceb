#pragma once

#include <sys/types.h>

#include <string_view>

// What keeps a file of `mode` (as stat gives it) from being read as a file: "is a folder, not
// a file", or "is not an ordinary file" for a pipe, a device or a socket, whose opening or read
// could wait or never end. Empty for an ordinary file.
std::string_view notAFile(mode_t mode);
