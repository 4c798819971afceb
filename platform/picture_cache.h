#pragma once

#include "platform/surface.h"

#include <filesystem>
#include <string>
#include <unordered_map>

// A train's picture is loaded again on every pass of its picture seconds; the cache reads
// each file once until it is cleared, which the start of every station does, so a station
// still sees the picture folder as it is when it starts.
class PictureCache {
public:
    // As loadPicture; a file that fails is not kept and fails again next time.
    Surface load(const std::filesystem::path& file);
    void clear() { pictures_.clear(); }

private:
    std::unordered_map<std::string, Surface> pictures_;
};
