#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

} // namespace
