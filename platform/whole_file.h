#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The largest picture or sound file read, 256 MiB. The largest the program can use are some
// megabytes: a 24-bit bitmap of a masked scene layer as wide as the 1600-pixel scene and as
// high as the main window (3200 x 700 pixels) is 6.7 MB, and a minute of 44.1 kHz 16-bit
// stereo sound 10.6 MB. A bitmap file this large would decode to more than Qt's picture reader
// takes (128 MB in Qt 6.4), and ten minutes of 48 kHz stereo in 32-bit samples, longer than
// any sound taken, is 230 MB.
inline constexpr std::uintmax_t kLargestWholeFile = std::uintmax_t(256) << 20;

// The bytes of `file`, read whole: its size first, then one read. `kind` names the file in
// the Failure thrown when it is missing ("cannot load the <kind> <file>: no such file"), a
// folder or another file that is not an ordinary one (a pipe, a device), larger than
// kLargestWholeFile, of another size when read than its size said, or cannot be opened or
// read (the system's reason). No pipe is waited for.
std::string readWholeFile(const std::filesystem::path& file, std::string_view kind);
