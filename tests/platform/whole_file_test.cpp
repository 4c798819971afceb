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
    fs::resize_file(write("huge.wav", ""), std::uintmax_t(200) << 30); // sparse: takes no disk
    write("file", "");
    const std::string shown = folder().string();
    const struct {
        fs::path file;
        std::string says;
    } cases[] = {
        {path("missing.wav"), "cannot load the sound " + shown + "/missing.wav: no such file"},
        {path("file/inside.wav"),
         "cannot load the sound " + shown + "/file/inside.wav: no such file"},
        {path("folder.wav"),
         "cannot load the sound " + shown + "/folder.wav: is a folder, not a file"},
        // Opening a pipe would wait for a writer that never comes.
        {path("pipe.wav"), "cannot load the sound " + shown + "/pipe.wav: is not an ordinary file"},
        {"/dev/zero", "cannot load the sound /dev/zero: is not an ordinary file"},
        {path("huge.wav"), "cannot load the sound " + shown +
                               "/huge.wav: too large: 214748364800 bytes, more than 268435456"},
        {path("\x89\x77.wav"), "cannot load the sound " + shown + "/駅.wav: no such file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf([&] { readWholeFile(c.file, "sound"); }), c.says);
}

// The bound is checked before anything is taken for the bytes: a file of the largest size
// reads whole, one byte more is refused.
TEST_F(WholeFile, ReadsFilesUpToTheLargestSize) {
    const fs::path file = write("largest.bmp", "BM");
    fs::resize_file(file, kLargestWholeFile);
    const std::string bytes = readWholeFile(file, "picture");
    EXPECT_EQ(bytes.size(), kLargestWholeFile);
    EXPECT_EQ(bytes.substr(0, 3), std::string("BM\0", 3));
    fs::resize_file(file, kLargestWholeFile + 1);
    EXPECT_EQ(failureOf([&] { readWholeFile(file, "picture"); }),
              "cannot load the picture " + file.string() +
                  ": too large: 268435457 bytes, more than 268435456");
}

// The kernel's own files say a size other than what they hold, as a file that is written
// while it is read does: none for a process's status (it grows), a page for a system setting
// (it shrinks).
TEST(WholeFileChanging, AFileOfAnotherSizeThanItSaidIsRefused) {
    const struct {
        fs::path file;
        std::string then; // after the size it said
    } cases[] = {
        {"/proc/self/status", "more)"},
        {"/sys/devices/system/cpu/online", ""},
    };
    for (const auto& c : cases) {
        struct stat status {};
        ASSERT_EQ(::stat(c.file.c_str(), &status), 0) << c.file;
        ASSERT_TRUE(S_ISREG(status.st_mode)) << c.file;
        const std::string failure = failureOf([&] { readWholeFile(c.file, "picture"); });
        const std::string says = "cannot load the picture " + c.file.string() +
                                 ": changed size while it was read (" +
                                 std::to_string(status.st_size) + " bytes, then " + c.then;
        EXPECT_EQ(failure.rfind(says, 0), 0u) << failure;
    }
}

} // namespace
