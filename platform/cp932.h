#pragma once

#include <string>
#include <string_view>

// Bytes in Windows code page 932 (Shift-JIS as Windows writes it) as UTF-8. A byte that starts
// no character becomes U+FFFD.
std::string decodeCp932(std::string_view bytes);
