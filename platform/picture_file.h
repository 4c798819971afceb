#pragma once

#include "platform/surface.h"

#include <filesystem>

// Loads a BMP or GIF picture into a Surface. Throws Failure naming the file when it is
// missing, not a picture, or a bitmap whose pixel data ends before its last row (before its
// end-of-bitmap mark, for a run-length coded one).
Surface loadPicture(const std::filesystem::path& file);
