/*
 * Tests readableName, which turns a path's bytes into UTF-8 text, and nameReadings, which lists
 * every way one name can be read.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each part between slashes is judged alone, so one path can mix code page 932 and UTF-8 parts; an
// overlong form is not valid UTF-8 and so reads as code page 932.
TEST(ReadableName, EachPartIsUtf8WhereItIsValidElseCodePage932) {
    const struct {
        const char* what;
        std::string bytes;
        std::string readable;
    } cases[] = {
        {"ASCII", "A.CSV", "A.CSV"},
        {"UTF-8", "駅ファイル/時刻表.csv", "駅ファイル/時刻表.csv"},
        {"code page 932", "\x89\x77.CSV", "駅.CSV"},
        {"a backslash as second byte", "\x8E\x9E\x8D\x8F\x95\x5C.csv", "時刻表.csv"},
        {"an overlong UTF-8 form", "\xC0\xB2\xD1", "ﾀｲﾑ"},
        {"parts apart", "/tmp/\x89\x77\x83\x74\x83\x40\x83\x43\x83\x8B/時刻表.csv",
         "/tmp/駅ファイル/時刻表.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableName(c.bytes), c.readable) << c.what;
}

// Bytes that are not valid UTF-8 get only the code page 932 reading, with U+FFFD for a byte it
// cannot read.
TEST(NameReadings, ValidUtf8ReadsAsItIsAndAsCodePage932) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> readings;
    } cases[] = {
        {"ASCII, one reading", "A.CSV", {"A.CSV"}},
        {"code page 932 only", "\x89\x77.CSV", {"駅.CSV"}},
        {"UTF-8, then code page 932", "é.bmp", {"é.bmp", "ﾃｩ.bmp"}},
        {"half-width kana pairs that are valid UTF-8", "\xC5\xB6.wav", {"Ŷ.wav", "ﾅｶ.wav"}},
        {"a byte that starts no character", "\xA0x", {"\uFFFDx"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameReadings(c.bytes), c.readings) << c.what;
}

} // namespace
