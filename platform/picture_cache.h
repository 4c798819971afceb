#pragma once

#include "platform/surface.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

// A train's picture is loaded again on every pass of its picture seconds; the cache reads
// each file once until it is cleared, which the start of every station does, so a station
// still sees the picture folder as it is when it starts. Every load of a file until then
// gives the same picture, shared and never changed, so that one given again is known as such.
class PictureCache {
public:
    // As loadPicture; a file that fails is not kept and fails again next time.
    std::shared_ptr<const Surface> load(const std::filesystem::path& file);
    void clear() { pictures_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const Surface>> pictures_;
};
