#pragma once

#include "platform/surface.h"

#include <filesystem>

// Loads a BMP or GIF picture into a Surface. Throws Failure naming the file when it is
// missing or not a picture.
Surface loadPicture(const std::filesystem::path& file);
