#pragma once

#include <filesystem>

// A new folder in the temporary folder ($TMPDIR, else /tmp), removed with all it holds when
// this goes. Tests write file names in code page 932, which are not UTF-8: QTemporaryDir
// cannot remove those, so this makes and removes its tree by the bytes of its paths.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
