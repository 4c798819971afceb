#pragma once

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A test with a temporary folder for the files it writes; the folder goes with the test.
class FileFolderTest : public ::testing::Test {
protected:
    const std::filesystem::path& folder() const { return dir_.path(); }
    std::filesystem::path path(const std::string& name) const { return folder() / name; }

    // Writes `bytes` as the file `name` and gives its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

private:
    const TempFolder dir_;
};
