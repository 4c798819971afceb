/*
 * Keys shared pictures by the path's string; a miss loads the file once, and a throwing load
 * stores nothing.
 */
#include "platform/picture_cache.h"

#include "platform/picture_file.h"

std::shared_ptr<const Surface> PictureCache::load(const std::filesystem::path& file) {
    auto found = pictures_.find(file.string());
    if (found == pictures_.end())
        found = pictures_.emplace(file.string(), std::make_shared<const Surface>(loadPicture(file)))
                    .first;
    return found->second;
}
