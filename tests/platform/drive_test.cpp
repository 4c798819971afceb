/*
 * Tests Drive, which turns program folder names and Windows-style file names into paths under a
 * root. It matches each part against what is on disk without regard to case, reads names on disk
 * as UTF-8 or as code page 932, and throws Failure for names that would leave the root. Each
 * DriveTest gets its own temporary root.
 */
#include "platform/drive.h"
#include "platform/failure.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class DriveTest : public testing::Test {
protected:
    void touch(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }

    // dir_ must be declared before root_: members are built in declaration order, and root_ binds
    // to the path that dir_ holds.
    const TempFolder dir_;
    const fs::path& root_ = dir_.path();
};

// With nothing on disk, the folder name is used just as written.
TEST_F(DriveTest, FixedFolderWithoutFoldersOnDiskIsTheNameAsWritten) {
    const Drive drive(root_);
    EXPECT_EQ(drive.folder(folders::stations), root_ / "Program Files" / "Quorral2" / "駅ファイル");
    EXPECT_EQ(drive.folder(folders::travelMagazinePictures),
              root_ / "Program Files" / "Quorral2" / "旅雑誌素材");
}

TEST_F(DriveTest, FixedFolderMatchesFoldersOnDiskWithoutRegardToCase) {
    fs::create_directories(root_ / "PROGRAM FILES" / "quorral2" / "駅サウンド");
    const Drive drive(root_);
    EXPECT_EQ(drive.folder(folders::sounds), root_ / "PROGRAM FILES" / "quorral2" / "駅サウンド");
}

TEST_F(DriveTest, ResolveMatchesEachPartWithoutRegardToCase) {
    touch("Train.BMP");
    touch("Sub/Inner.Wav");
    touch("駅Ａ.bmp");
    touch("both.bmp");
    touch("BOTH.bmp");
    // In code page 932 on disk: "駅.BMP" and "時刻表/ソ.Wav", where 表 and ソ end in a
    // backslash byte.
    touch("\x89\x77.BMP");
    touch("\x8E\x9E\x8D\x8F\x95\x5C/\x83\x5C.Wav");
    // In code page 932 and valid UTF-8 as well: "ﾅｶ.wav" reads "Ŷ.wav", "ﾃｽ.BMP" "ý.BMP" and
    // "ﾒｼ.bmp" "Ҽ.bmp"; "ﾒｼ.bmp" is there in UTF-8 too.
    touch("\xC5\xB6.wav");
    touch("\xC3\xBD.BMP");
    touch("\xD2\xBC.bmp");
    touch("ﾒｼ.bmp");
    // Slashes and backslashes both separate, and empty and "." parts drop out. Where no exact name
    // exists, the first of several matches wins. A part with no match is kept as given, after the
    // matched parts before it, and a part must match a whole name, not a prefix of one.
    const struct {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"train.bmp", "Train.BMP"},
        {"TRAIN.bmp", "Train.BMP"},
        {"sub\\inner.WAV", "Sub/Inner.Wav"},
        {"SUB/INNER.wav", "Sub/Inner.Wav"},
        {".\\train.bmp", "Train.BMP"},
        {"sub\\\\inner.wav", "Sub/Inner.Wav"},
        {"駅ａ.BMP", "駅Ａ.bmp"},
        {"BOTH.bmp", "BOTH.bmp"},
        {"Both.bmp", "BOTH.bmp"}, // the first in name order
        {"missing.bmp", "missing.bmp"},
        {"SUB\\missing\\x.wav", "Sub/missing/x.wav"},
        {"Train.bmp.bmp", "Train.bmp.bmp"},
        {"駅.bmp", "\x89\x77.BMP"},
        {"時刻表\\ソ.wav", "\x8E\x9E\x8D\x8F\x95\x5C/\x83\x5C.Wav"},
        {"ﾅｶ.wav", "\xC5\xB6.wav"},
        {"ŷ.WAV", "\xC5\xB6.wav"},
        {"ﾃｽ.bmp", "\xC3\xBD.BMP"},
        {"ﾒｼ.bmp", "ﾒｼ.bmp"},       // the exact name
        {"ﾒｼ.BMP", "\xD2\xBC.bmp"}, // the first in byte order
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drive::resolve(root_, c.name), root_ / c.expected) << c.name;
}

TEST_F(DriveTest, FailuresShowAFolderNamedInCodePage932Readably) {
    try {
        // The message shows the folder name read from code page 932, not its raw bytes.
        Drive::resolve(root_ / "\x89\x77", "..\\x.bmp"); // the folder "駅"
        ADD_FAILURE() << "a name leaving its folder was resolved";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find((root_ / "駅").string()), std::string::npos)
            << failure.what();
    }
}

TEST_F(DriveTest, ResolveRefusesNamesThatLeaveTheFolder) {
    // Parent steps, absolute paths and drive letters are all refused, and the message quotes the
    // name.
    const char* const names[] = {"..\\secret.bmp",   "a\\..\\..\\x", "sub/../x",  "..",
                                 "\\Windows\\x.bmp", "/etc/passwd",  "C:\\x.bmp", "c:x.bmp"};
    for (const char* name : names) {
        try {
            Drive::resolve(root_, name);
            ADD_FAILURE() << name << " was resolved";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(name), std::string::npos) << failure.what();
        }
    }
}

TEST(ProgramDrive, LiesBesideTheExecutablesFolder) {
    const fs::path exeDir = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(Drive::programDrive().root(), exeDir.parent_path() / "share" / "quorral2");
}

} // namespace
