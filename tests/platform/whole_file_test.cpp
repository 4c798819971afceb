#include "platform/whole_file.h"
#include "tests/support/file_folder.h"
#include "tests/support/station_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using WholeFile = FileFolderTest;

// `size` bytes that take every value, in an order that does not repeat every 256.
std::string mixedBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

TEST_F(WholeFile, GivesEveryByteOfTheFile) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"NUL and line ends", std::string("\0\r\n\x1A\0", 5)},
        {"all byte values", mixedBytes(256)},
        {"a megabyte", mixedBytes(1 << 20)},
    };
    for (const auto& c : cases) {
        const std::string read = readWholeFile(write("f.bin", c.bytes), "picture");
        EXPECT_EQ(read.size(), c.bytes.size()) << c.what;
        EXPECT_TRUE(read == c.bytes) << c.what;
    }
}

TEST_F(WholeFile, ReadsALargeFileInOneGo) {
    const fs::path file = write("large.bmp", mixedBytes(4 << 20));
    const long long before = readCallsByThisProcess();
    ASSERT_GE(before, 0);
    EXPECT_EQ(readWholeFile(file, "picture").size(), 4u << 20);
    // Byte by byte through a stream buffer of a few kilobytes would take hundreds.
    EXPECT_LT(readCallsByThisProcess() - before, 10);
}

TEST_F(WholeFile, FailuresNameTheKindTheFileAndTheReason) {
    fs::create_directory(path("folder.wav"));
    ASSERT_EQ(mkfifo(path("pipe.wav").c_str(), 0600), 0);
    const std::string shown = folder().string();
    const struct {
        fs::path file;
        std::string says;
    } cases[] = {
        {path("missing.wav"), "cannot load the sound " + shown + "/missing.wav: no such file"},
        {path("folder.wav"), "cannot load the sound " + shown + "/folder.wav: no such file"},
        // Opening a pipe would wait for a writer that never comes.
        {path("pipe.wav"), "cannot load the sound " + shown + "/pipe.wav: no such file"},
        {path("\x89\x77.wav"), "cannot load the sound " + shown + "/駅.wav: no such file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf([&] { readWholeFile(c.file, "sound"); }), c.says);
}

} // namespace
