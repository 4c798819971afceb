/*
 * Tests ItemReader, which splits comma-separated bytes into items and decodes each from code page
 * 932 into UTF-8. It reads either from memory through fromBytes or from a file in chunks. Callers
 * take items with next() until it returns an empty optional, and count() tallies the items
 * returned so far. The cases cover splitting and quoting, decoding of every double-byte pair,
 * reading a file only as far as needed, opening failures and random input.
 */
#include "platform/failure.h"
#include "platform/item_reader.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_folder.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

Items readAll(ItemReader& reader) {
    Items items;
    while (auto item = reader.next())
        items.push_back(*item);
    return items;
}

Items readAll(std::string_view bytes) {
    ItemReader reader = ItemReader::fromBytes(bytes);
    return readAll(reader);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

struct SplitCase {
    const char* name;
    std::string bytes;
    Items items;
};

// Lets the test output name a case by its name instead of printing its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(ItemSplitting, GivesTheItemsInOrder) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(readAll(c.bytes), c.items);
}

// A comma or a line break ends an item; CR LF counts as one break, but CR CR and LF CR count as
// two. A final comma leaves one more empty item, while a final break does not. Empty input gives
// no item, though blanks alone give one empty item.
const SplitCase kSplitCases[] = {
    {"Empty", "", {}},
    {"OneItem", "abc", {"abc"}},
    {"CommasAndLineBreakEndItems", "a,b,\r\nc", {"a", "b", "", "c"}},
    {"TrailingCommaAtEndOwesAnItem", "a,b,", {"a", "b", ""}},
    {"LastLineBreakEndsTheLastItem", "a\r\n", {"a"}},
    {"EmptyLineIsOneEmptyItem", "a\r\n\r\nb", {"a", "", "b"}},
    {"LfAndCrEachOneBreak", "a\nb\rc\r\n", {"a", "b", "c"}},
    {"CrCrIsTwoBreaks", "a\r\rb", {"a", "", "b"}},
    {"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
    {"BlanksAroundBareItemDropped", "  7 ,\t x y \t\r\n", {"7", "x y"}},
    {"OnlyBlanks", "   ", {""}},
    {"QuotedKeepsCommaBlanksBreaks", "\" a, b \",\"x\r\ny\"", {" a, b ", "x\r\ny"}},
    {"QuotedEmpty", "\"\",z", {"", "z"}},
    {"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",n", {"say \"hi\"", "n"}},
    {"BlanksAroundQuotesDropped", "  \"q\"  ,r", {"q", "r"}},
    {"TextAfterClosingQuoteKept", "\"ab\"cd ,e", {"abcd", "e"}},
    {"QuoteInsideBareItemIsText", "ab\"c,d", {"ab\"c", "d"}},
    {"UnterminatedQuoteRunsToEnd", "a,\"b,c\r\nd", {"a", "b,c\r\nd"}},
    {"UnterminatedQuoteEmpty", "\"", {""}},
    {"NulBytesAreText", std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemSplitting, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ItemDecoding : public testing::TestWithParam<SplitCase> {};

TEST_P(ItemDecoding, DecodesCodePage932) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(readAll(c.bytes), c.items);
}

const SplitCase kDecodeCases[] = {
    {"Kanji", "\x89\x77,\x82\xA0\x82\xA2", {"駅", "あい"}},
    // 0x5C and 0x7C as trail bytes belong to the character, not to the text around it.
    {"TrailByteBackslash", "\x95\x5C\x83\x5C|", {"表ソ|"}},
    {"HalfWidthKana", "\xB1\xDF", {"ｱﾟ"}},
    {"AsciiKeptAsIs", "\\~\x7F\x1A\x1C", {"\\~\x7F\x1A\x1C"}},
    {"MixedAsciiAndKanji", "A\x89\x77-1", {"A駅-1"}},
    {"InvalidSingleBytes", "\x80\xA0\xFD\xFF", {"\uFFFD\uFFFD\uFFFD\uFFFD"}},
    {"LoneLeadByteAtEnd", "a\x89", {"a\uFFFD"}},
    {"LeadByteBeforeComma", "\x82,b", {"\uFFFD", "b"}},
    {"LeadByteBeforeBlank", "\x81 b", {"\uFFFD b"}},
    {"UnassignedPair", "\x85\x40", {"\uFFFD"}},
    {"QuotedKanjiWithComma", "\"\x89\x77,\x89\x77\"", {"駅,駅"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemDecoding, testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each double-byte character reads as the code page 932 decoder gives it on its own.
TEST(ItemReader, EveryDoubleByteCharacterAsTheDecoderGivesIt) {
    // Lead bytes 0x81 to 0x9F and 0xE0 to 0xFC are paired with every trail byte from 0x40 to 0xFC
    // except 0x7F, and each pair is compared with Qt's decoder, reset before each pair.
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    int mapped = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string pair{char(lead), char(trail)};
            decoder.resetState();
            QString expected = decoder.decode(QByteArrayView(pair.data(), 2));
            // Where the decoder gives 0x1A, the reader is expected to give U+FFFD.
            expected.replace(QChar(0x1A), QChar(0xFFFD));
            ASSERT_EQ(readAll(pair), Items{expected.toStdString()}) << std::hex << lead << trail;
            mapped += expected != QString(QChar(0xFFFD));
        }
    }
    // More than 7000 pairs must map to real characters, so the comparison cannot pass with U+FFFD
    // everywhere.
    EXPECT_GT(mapped, 7000);
}

TEST(ItemReader, CountsTheItemsReturned) {
    ItemReader reader = ItemReader::fromBytes("a,b\r\nc");
    EXPECT_EQ(reader.count(), 0);
    reader.next();
    reader.next();
    EXPECT_EQ(reader.count(), 2);
    reader.next();
    EXPECT_FALSE(reader.next().has_value());
    // Items a, b and c give a count of 3, and the empty read at the end leaves the count there.
    EXPECT_EQ(reader.count(), 3);
}

// Separators, CR LF pairs and quotes that straddle the reader's chunks of the file.
TEST(ItemReader, FileReadInChunksGivesTheSameItemsAsMemory) {
    const TempFolder dir;
    std::string bytes;
    // Quoted items with commas, doubled quotes and line breaks, double-byte characters and all
    // three kinds of break repeat until the data passes 300000 bytes, so they fall at many offsets
    // in the file.
    for (int i = 0; bytes.size() < 300'000; ++i) {
        bytes += std::to_string(i) + (i % 3 == 0 ? ",\"q,\"\"" : ",") + "\x89\x77";
        bytes += i % 7 == 0 ? "\"\r\n" : (i % 3 == 0 ? "\",x\r" : "\n");
    }
    const auto path = dir.path() / "big.csv";
    writeFile(path, bytes);
    ItemReader fromFile(path);
    const Items expected = readAll(bytes);
    EXPECT_GT(expected.size(), 30'000u);
    EXPECT_EQ(readAll(fromFile), expected);
}

TEST(ItemReader, LeavesTheRestOfAHugeFileUnread) {
    const TempFolder dir;
    const auto path = dir.path() / "huge.csv";
    writeFile(path, "first,second\r\n");
    std::filesystem::resize_file(path, 200'000'000); // sparse: costs no disk
    // After two items the reader must have read under 1 MB of the 200 MB file, as counted by
    // bytesReadByThisProcess, which must first give a non-negative figure.
    const long long before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    ItemReader reader(path);
    EXPECT_EQ(reader.next(), "first");
    EXPECT_EQ(reader.next(), "second");
    EXPECT_LT(bytesReadByThisProcess() - before, 1'000'000);
}

TEST(ItemReader, OpeningFailuresNameThePath) {
    const TempFolder dir;
    const std::filesystem::path& root = dir.path();
    const struct {
        std::filesystem::path path;
        std::string says;
    } cases[] = {
        {root / "missing.csv", "cannot be opened"},
        {root, "is a folder"},
        {root / "pipe.csv", "is not an ordinary file"},
        {"/dev/zero", "is not an ordinary file"},
    };
    // The FIFO is made before the loop so the pipe.csv case finds it; /dev/zero, a device, must
    // also count as not an ordinary file.
    ASSERT_EQ(mkfifo((root / "pipe.csv").c_str(), 0600), 0);
    for (const auto& c : cases) {
        try {
            ItemReader reader(c.path);
            ADD_FAILURE() << c.path << " opened";
        } catch (const Failure& failure) {
            const std::string text = failure.what();
            EXPECT_NE(text.find(c.path.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
        }
    }
}

// Any bytes at all end in a finite list of valid UTF-8 items.
TEST(ItemReader, RandomBytesNeverCrashOrHang) {
    // A fixed seed keeps the rounds repeatable.
    std::mt19937 random(12345);
    const std::string alphabet = std::string(",\"\r\n \t\x81\x89\x77\x5C\xFF\x80\xA5", 13) + "a0";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 40, '\0');
        for (char& b : bytes)
            b = round % 2 ? char(random()) : alphabet[random() % alphabet.size()];
        const Items items = readAll(bytes);
        EXPECT_LE(items.size(), bytes.size() + 1);
        // Surviving a round trip through QString unchanged shows that an item is valid UTF-8.
        for (const auto& item : items)
            EXPECT_EQ(QString::fromStdString(item).toStdString(), item);
    }
}

} // namespace
