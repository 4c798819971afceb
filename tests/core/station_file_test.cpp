/*
 * Tests readStationFile, which fills a StationModel from a CSV file read as one flat run of 4816
 * numbered items, whatever the line breaks. It also covers fixUpStationData and
 * checkScheduleHours, which adjust and vet the hours read. Files are built from the line layout
 * that stationFileLines produces, with single items replaced through itemAt, and models are
 * compared member by member. expectItemsInPlace is the table of which item fills which member. A
 * failure is a Failure whose message names the file, the item number and meaning, and the
 * offending text.
 */
#include "core/station_file.h"
#include "platform/failure.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/station_file_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::vector<std::string>>;

// Items that the station file holds but nothing reads.
bool isIgnored(int item) {
    // These single items are unread.
    if (item == 4 || item == 2007 || item == 2390 || item == 4393)
        return true;
    // Within each timetable's 20 train-type records of 19 items, starting at 2008 and 4394,
    // columns 3, 8, 10, 12 and 15 are unread. For example, item 2010 is column 3 of type 0.
    for (int base : {2008, 4394})
        if (item >= base && item < base + 380) {
            const int column = (item - base) % 19 + 1;
            return column == 3 || column == 8 || column == 10 || column == 12 || column == 15;
        }
    // The remaining unread items are in the scene section, including the sixth item of each layer.
    const int scene[] = {4775, 4776, 4778, 4779, 4781, 4785, 4791, 4797, 4803, 4809, 4815};
    return std::find(std::begin(scene), std::end(scene), item) != std::end(scene);
}

int itemCount(const Lines& lines) {
    int n = 0;
    for (const auto& line : lines)
        n += int(line.size());
    return n;
}

// The item with 1-based number `item` within `lines`.
std::string& itemAt(Lines& lines, int item) {
    // Subtracts each line's size until the number falls inside a line. With lines of 1 and 91
    // items, item 50 is the 49th item of the second line.
    for (auto& line : lines) {
        if (item <= int(line.size()))
            return line[item - 1];
        item -= int(line.size());
    }
    throw std::out_of_range("no item " + std::to_string(item));
}

// A file laid out in lines like a station file whose item n holds the number n, and the
// ignored items, when `junkInIgnored`, text that is no number.
Lines numberedLines(bool junkInIgnored) {
    // The layout comes from a default model, so positions match the writer's; only the texts are
    // replaced.
    Lines lines = stationFileLines(StationModel{});
    int n = 0;
    for (auto& line : lines)
        for (auto& item : line) {
            ++n;
            // The junk holds a quote and a comma and is no number. A read that succeeds therefore
            // shows these items are never parsed.
            item = junkInIgnored && isIgnored(n) ? "junk \"x\", y" : std::to_string(n);
        }
    return lines;
}

// Checks every member against the item table: the member filled by item n holds value(n).
void expectItemsInPlace(const StationModel& m, const std::function<int(int)>& value) {
    // value maps an item number to the expected member value, so one table serves both plain
    // numbering and a shifted file.
    const auto text = [&](const std::string& member, int item) {
        EXPECT_EQ(member, std::to_string(value(item))) << "item " << item;
    };
    const auto number = [&](double member, int item) {
        EXPECT_EQ(member, value(item)) << "item " << item;
    };
    text(m.stationName, 1);
    text(m.timetable(1).hourStripCaption, 2);
    text(m.timetable(1).boardCaption, 3);
    text(m.timetable(2).hourStripCaption, 2388);
    text(m.timetable(2).boardCaption, 2389);
    for (int t = 1; t <= 2; ++t) {
        const Timetable& tt = m.timetable(t);
        // Hour row r starts at b + 91(r - 1) with its hour, then 30 triples of mark, minute and
        // type. For example, timetable 1 row 2 column 1 (slot 31) has its mark at 97, minute at 98
        // and type at 99.
        const int b = t == 1 ? 5 : 2391;
        for (int r = 1; r <= 22; ++r) {
            number(tt.hours[r], b + 91 * (r - 1));
            for (int c = 1; c <= 30; ++c) {
                const int g = 30 * (r - 1) + c;
                text(tt.marks[g], b + 91 * (r - 1) + 3 * c - 2);
                number(tt.minutes[g], b + 91 * (r - 1) + 3 * c - 1);
                number(tt.slotTypeId[g], b + 91 * (r - 1) + 3 * c);
            }
        }
        const int base = t == 1 ? 2008 : 4394;
        // Type k's record covers 19 items from base + 19k. The columns not checked are those
        // isIgnored lists.
        for (int k = 0; k < 20; ++k) {
            const TrainType& type = tt.trainTypes[k];
            const int at = base + 19 * k - 1; // item of column j is at + j
            number(type.typeId, at + 1);
            text(type.imageName, at + 2);
            number(type.entryDistance, at + 4);
            number(type.spriteY, at + 5);
            number(type.spriteWidth, at + 6);
            number(type.spriteHeight, at + 7);
            number(type.topSpeed, at + 9);
            number(type.runInSeconds, at + 11);
            text(type.doorMode, at + 13);
            text(type.departureMode, at + 14);
            text(type.timedSound, at + 16);
            number(type.timedSoundOffset, at + 17);
            text(type.stopSound, at + 18);
            text(type.departWarnSound, at + 19);
        }
    }
    text(m.footerText, 4774);
    number(m.arrivalLeadSeconds, 4777);
    text(m.scene.backgroundImage, 4780);
    text(m.scene.overlayImage, 4782);
    number(m.scene.overlayX, 4783);
    number(m.scene.overlayY, 4784);
    // Layers 1 to 5 take six items each from 4786. The sixth of each, 4791 to 4815, is unread.
    for (int n = 1; n <= 5; ++n) {
        const SceneLayer& layer = m.scene.layers[n];
        const int at = 4786 + 6 * (n - 1);
        text(layer.imageName, at);
        number(layer.x, at + 1);
        number(layer.y, at + 2);
        number(layer.width, at + 3);
        number(layer.height, at + 4);
    }
    text(m.platformFlag, 4816);
}

void expectSameTrainType(const TrainType& a, const TrainType& b) {
    EXPECT_EQ(a.typeId, b.typeId);
    EXPECT_EQ(a.imageName, b.imageName);
    EXPECT_EQ(a.entryDistance, b.entryDistance);
    EXPECT_EQ(a.spriteY, b.spriteY);
    EXPECT_EQ(a.spriteWidth, b.spriteWidth);
    EXPECT_EQ(a.spriteHeight, b.spriteHeight);
    EXPECT_EQ(a.topSpeed, b.topSpeed);
    EXPECT_EQ(a.runInSeconds, b.runInSeconds);
    EXPECT_EQ(a.doorMode, b.doorMode);
    EXPECT_EQ(a.departureMode, b.departureMode);
    EXPECT_EQ(a.timedSound, b.timedSound);
    EXPECT_EQ(a.timedSoundOffset, b.timedSoundOffset);
    EXPECT_EQ(a.stopSound, b.stopSound);
    EXPECT_EQ(a.departWarnSound, b.departWarnSound);
}

// Compares only members the file fills. Runtime members such as currentSlot, spriteX and
// closedImagePath are left out, so tests can check separately that a read keeps them.
void expectSameFileMembers(const StationModel& a, const StationModel& b) {
    EXPECT_EQ(a.stationName, b.stationName);
    for (int t = 1; t <= 2; ++t) {
        const Timetable& x = a.timetable(t);
        const Timetable& y = b.timetable(t);
        EXPECT_EQ(x.hourStripCaption, y.hourStripCaption);
        EXPECT_EQ(x.boardCaption, y.boardCaption);
        EXPECT_EQ(x.hours, y.hours);
        EXPECT_EQ(x.marks, y.marks);
        EXPECT_EQ(x.minutes, y.minutes);
        EXPECT_EQ(x.slotTypeId, y.slotTypeId);
        for (int k = 0; k < kTrainTypes; ++k)
            expectSameTrainType(x.trainTypes[k], y.trainTypes[k]);
    }
    EXPECT_EQ(a.footerText, b.footerText);
    EXPECT_EQ(a.arrivalLeadSeconds, b.arrivalLeadSeconds);
    EXPECT_EQ(a.scene.backgroundImage, b.scene.backgroundImage);
    EXPECT_EQ(a.scene.overlayImage, b.scene.overlayImage);
    EXPECT_EQ(a.scene.overlayX, b.scene.overlayX);
    EXPECT_EQ(a.scene.overlayY, b.scene.overlayY);
    for (int n = 1; n <= kSceneLayers; ++n) {
        EXPECT_EQ(a.scene.layers[n].imageName, b.scene.layers[n].imageName);
        EXPECT_EQ(a.scene.layers[n].x, b.scene.layers[n].x);
        EXPECT_EQ(a.scene.layers[n].y, b.scene.layers[n].y);
        EXPECT_EQ(a.scene.layers[n].width, b.scene.layers[n].width);
        EXPECT_EQ(a.scene.layers[n].height, b.scene.layers[n].height);
    }
    EXPECT_EQ(a.platformFlag, b.platformFlag);
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class StationFileTest : public testing::Test {
protected:
    // Always writes STATION.CSV in the fixture's folder, the name that
    // FailuresSayWhichFileAndWhere expects in its messages.
    fs::path write(const Lines& lines) { return writeItemFile(folder_, "STATION.CSV", lines); }

    const TempFolder dir_;
    // Declared after dir_, so the reference binds to a folder that already exists.
    const fs::path& folder_ = dir_.path();
};

TEST_F(StationFileTest, WriterLaysOutTheItemsOfAStationFile) {
    const Lines lines = stationFileLines(sampleStation());
    EXPECT_EQ(itemCount(lines), kStationFileItems);
    EXPECT_EQ(lines.size(), 1u + 22 + 1 + 20 + 1 + 22 + 1 + 20 + 10);
    EXPECT_EQ(lines[1].size(), 91u);  // hour row 1 of timetable 1
    EXPECT_EQ(lines[24].size(), 19u); // train-type record 0 of timetable 1
}

TEST_F(StationFileTest, EveryItemFillsItsMember) {
    StationModel model;
    // The read succeeds despite the junk in ignored items, and every member then holds its own
    // item number.
    readStationFile(model, write(numberedLines(true)));
    expectItemsInPlace(model, [](int item) { return item; });
}

// One extra item after the hour of row 2 shifts every later item by one; line breaks
// realign nothing, and the last item of the file is never read.
TEST_F(StationFileTest, AnExtraItemShiftsEveryLaterItem) {
    Lines lines = numberedLines(false);
    auto& row2 = lines[2];
    ASSERT_EQ(row2.front(), "96");
    row2.insert(row2.begin() + 1, "9999");
    StationModel model;
    readStationFile(model, write(lines));
    // The file's 97th item is now 9999, so slot 31's mark reads 9999 and the member for any item n
    // above 97 reads n - 1.
    expectItemsInPlace(model, [](int item) {
        return item < 97 ? item : item == 97 ? 9999 : item - 1;
    });
}

TEST_F(StationFileTest, WrittenStationReadsBackWhole) {
    const StationModel sample = sampleStation();
    StationModel model;
    // These members are outside the file; they are set first to show that the read keeps them.
    model.timetable(1).state.currentSlot = 77;
    model.timetable(2).trainTypes[3].spriteX = -12.5;
    model.timetable(2).trainTypes[3].closedImagePath = "/kept";
    readStationFile(model, writeStationFile(folder_, "a.csv", sample));
    expectSameFileMembers(model, sample);
    EXPECT_EQ(model.timetable(1).state.currentSlot, 77);
    EXPECT_EQ(model.timetable(2).trainTypes[3].spriteX, -12.5);
    EXPECT_EQ(model.timetable(2).trainTypes[3].closedImagePath, "/kept");
}

TEST_F(StationFileTest, ItemsAfterTheLastAreNeverRead) {
    const StationModel sample = sampleStation();
    // Trailing text after item 4816 can be nothing, more items, an open quote, or raw bytes with a
    // NUL. None of it changes the last member.
    const std::string extras[] = {"", ",more,items\r\n", "\r\n\"unterminated, quote",
                                  std::string("\xFF\x81,\0", 4)};
    for (const std::string& extra : extras) {
        const fs::path path = writeStationFile(folder_, "a.csv", sample);
        std::ofstream(path, std::ios::binary | std::ios::app) << extra;
        StationModel model;
        readStationFile(model, path);
        EXPECT_EQ(model.platformFlag, "左空") << extra;
    }
}

TEST_F(StationFileTest, QuotedCommaAndEmptyItems) {
    Lines lines = stationFileLines(StationModel{});
    // The writer must quote an item holding a comma, and the reader returns it whole.
    itemAt(lines, 1) = "駅,名";
    itemAt(lines, 97) = ""; // mark of slot 31
    itemAt(lines, 98) = ""; // minute of slot 31
    itemAt(lines, 99) = ""; // train type of slot 31
    itemAt(lines, 100) = "A,B";
    const fs::path path = write(lines);
    StationModel model;
    // Nonzero values set beforehand show that empty items overwrite them with 0 and "" rather than
    // leaving them.
    model.timetable(1).minutes[31] = 5;
    model.timetable(1).slotTypeId[31] = 5;
    model.timetable(1).marks[31] = "x";
    readStationFile(model, path);
    EXPECT_EQ(model.stationName, "駅,名");
    EXPECT_EQ(model.timetable(1).marks[31], "");
    EXPECT_EQ(model.timetable(1).minutes[31], 0);
    EXPECT_EQ(model.timetable(1).slotTypeId[31], 0);
    // Item 100 is the mark of slot 32, the next triple.
    EXPECT_EQ(model.timetable(1).marks[32], "A,B");
}

// How number items read: item 96 is a Long (hour of timetable 1, row 2), item 98 a Double
// (minute of slot 31), item 99 an Integer (train type of slot 31).
struct NumberCase {
    int item;
    std::string text;
    std::variant<double, std::string> expected; // the value, or what the error says
};

TEST_F(StationFileTest, NumberItems) {
    const std::string notANumber = "is not a number";
    const std::string outOfRange = "is out of range";
    // The Double item 98 accepts surrounding spaces, a sign, a leading dot and exponents.
    // Underflow gives 0 and overflow is refused. Hex, inf, nan, full-width digits, inner spaces
    // and doubled signs are not numbers.
    const NumberCase cases[] = {
        {98, "1.5", 1.5},
        {98, " 7 ", 7.0},
        {98, "+2.25", 2.25},
        {98, "-0", 0.0},
        {98, "1e-999", 0.0},
        {98, "2.5e1", 25.0},
        {98, ".5", 0.5},
        {98, "1e999", outOfRange},
        {98, "-1e999", outOfRange},
        {98, "0x10", notANumber},
        {98, "abc", notANumber},
        {98, "12abc", notANumber},
        {98, "inf", notANumber},
        {98, "nan", notANumber},
        {98, "１２", notANumber},
        {98, "1 2", notANumber},
        {98, "+-1", notANumber},
        {98, "-", notANumber},
        {99, "2.5", 2.0},
        {99, "3.5", 4.0},
        {99, "-2.5", -2.0},
        {99, "2.6", 3.0},
        {99, "-0", 0.0},
        {99, "1e4", 10000.0},
        {99, "32767.4", 32767.0},
        {99, "32767.5", outOfRange},
        {99, "-32768.5", -32768.0},
        {99, "-32769", outOfRange},
        {99, "1e999", outOfRange},
        {99, "0x10", notANumber},
        {96, "26", 26.0},
        {96, "2147483647", 2147483647.0},
        {96, "-2147483648.5", -2147483648.0},
        {96, "2147483648", outOfRange},
    };
    // Each case changes one item of the sample file, so any failure belongs to that item.
    for (const NumberCase& c : cases) {
        Lines lines = stationFileLines(sampleStation());
        itemAt(lines, c.item) = c.text;
        const fs::path path = write(lines);
        StationModel model;
        const std::string failure = failureOf([&] { readStationFile(model, path); });
        const Timetable& tt = model.timetable(1);
        // Reads back the member the item fills; after a failure this value is not checked.
        const double read = c.item == 96   ? tt.hours[2]
                            : c.item == 98 ? tt.minutes[31]
                                           : tt.slotTypeId[31];
        if (const double* value = std::get_if<double>(&c.expected)) {
            EXPECT_EQ(failure, "(no failure)") << c.text;
            EXPECT_EQ(read, *value) << c.text;
            // A zero result must have a clear sign bit, so "-0" reads as +0.
            if (*value == 0) {
                EXPECT_FALSE(std::signbit(read)) << c.text;
            }
        } else {
            // The message must name the item followed by its meaning in parentheses, then the
            // quoted text and the expected phrase.
            const std::string says = "item " + std::to_string(c.item) + " (";
            EXPECT_NE(failure.find(says), std::string::npos) << c.text << ": " << failure;
            EXPECT_NE(failure.find("\"" + c.text + "\" " + std::get<std::string>(c.expected)),
                      std::string::npos)
                << failure;
        }
    }
}

TEST_F(StationFileTest, FailuresSayWhichFileAndWhere) {
    const std::string file = (folder_ / "STATION.CSV").string();
    const auto withItem = [](int item, const std::string& text) {
        Lines lines = stationFileLines(sampleStation());
        itemAt(lines, item) = text;
        return lines;
    };
    Lines short1 = stationFileLines(sampleStation());
    short1.back().pop_back();
    // Integer items add their allowed range, while Double items such as 4012 give none. Control
    // characters appear as \xNN escapes, and a long text is cut to its first 20 characters
    // followed by an ellipsis.
    const struct {
        Lines lines;
        std::string message;
    } cases[] = {
        {short1, file + ": ends after item 4815 of 4816"},
        {{}, file + ": ends after item 0 of 4816"},
        {withItem(98, "abc"),
         file + ": item 98 (minute of timetable 1, row 2, column 1): \"abc\" is not a number"},
        {withItem(2006, "x"),
         file +
             ": item 2006 (train type of timetable 1, row 22, column 30): \"x\" is not a number"},
        {withItem(4459, "99999"), file + ": item 4459 (top speed of train type 3 of timetable 2): "
                                         "\"99999\" is out of range (-32768 to 32767)"},
        {withItem(2391, "1e10"),
         file + ": item 2391 (hour of timetable 2, row 1): \"1e10\" is out of range "
                "(-2147483648 to 2147483647)"},
        {withItem(4012, "1e400"),
         file +
             ": item 4012 (minute of timetable 2, row 18, column 25): \"1e400\" is out of range"},
        {withItem(4777, "半"), file + ": item 4777 (arrival lead seconds): \"半\" is not a number"},
        {withItem(4814, "-"),
         file + ": item 4814 (height of scene layer 5): \"-\" is not a number"},
        {withItem(98, std::string("a\0\tb", 4)),
         file + ": item 98 (minute of timetable 1, row 2, column 1): \"a\\x00\\x09b\" is not a "
                "number"},
        {withItem(98, "a" + repeated("駅", 30)),
         file + ": item 98 (minute of timetable 1, row 2, column 1): \"a" + repeated("駅", 19) +
             "…\" is not a number"},
    };
    for (const auto& c : cases) {
        const fs::path path = write(c.lines);
        StationModel model;
        EXPECT_EQ(failureOf([&] { readStationFile(model, path); }), c.message);
    }
}

TEST_F(StationFileTest, UnopenableFilesAreNamed) {
    // A folder with a station file's name must be reported as a folder.
    fs::create_directory(folder_ / "FOLDER.CSV");
    const struct {
        fs::path path;
        std::string says;
    } cases[] = {
        {folder_ / "MISSING.CSV", "cannot be opened"},
        {folder_ / "FOLDER.CSV", "is a folder"},
    };
    for (const auto& c : cases) {
        StationModel model;
        const std::string failure = failureOf([&] { readStationFile(model, c.path); });
        // rfind at position 0 checks that the message starts with the path and a colon.
        EXPECT_EQ(failure.rfind(c.path.string() + ": ", 0), 0u) << failure;
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
    }
}

TEST_F(StationFileTest, NamesInCodePage932AreShownReadably) {
    // "駅.CSV" and "層.CSV", named in code page 932.
    std::ofstream(folder_ / "\x89\x77.CSV") << "a,b";
    // Whether or not the file exists, the message shows the name converted from code page 932.
    const struct {
        fs::path path;
        std::string message;
    } cases[] = {
        {folder_ / "\x89\x77.CSV", (folder_ / "駅.CSV").string() + ": ends after item 2 of 4816"},
        {folder_ / "\x91\x77.CSV", (folder_ / "層.CSV").string() + ": cannot be opened"},
    };
    for (const auto& c : cases) {
        StationModel model;
        const std::string failure = failureOf([&] { readStationFile(model, c.path); });
        EXPECT_EQ(failure.rfind(c.message, 0), 0u) << failure;
    }
}

// One file has a bad item near the end and the other is short, so both fail after most items
// parse. Even so, none of the parsed values may reach the model.
TEST_F(StationFileTest, FailedReadLeavesTheModelUntouched) {
    const StationModel before = sampleStation();
    Lines bad = stationFileLines(StationModel{});
    itemAt(bad, 4814) = "wide";
    Lines shortFile = stationFileLines(StationModel{});
    shortFile.pop_back();
    for (const Lines& lines : {bad, shortFile}) {
        StationModel model = sampleStation();
        const fs::path path = write(lines);
        EXPECT_THROW(readStationFile(model, path), Failure);
        expectSameFileMembers(model, before);
    }
}

// Items starting with a space or holding a quote are quoted, with the quote doubled. Lines end in
// CRLF, and an empty line stays empty. Text must convert to code page 932, so an emoji is refused.
TEST_F(StationFileTest, WriterRefusesTextCodePage932CannotHold) {
    EXPECT_THROW(encodeItemFile({{"ok", "😀"}}), Failure);
    EXPECT_EQ(encodeItemFile({{"a", " b", "c\"d"}, {}, {"駅"}}),
              "a,\" b\",\"c\"\"d\"\r\n\x89\x77\r\n");
}

struct FixUpCase {
    int timetable;
    int row;
    std::int32_t read;
    std::int32_t held;
};

TEST(FixUpStationData, RowHoursOfTheLastThreeRowsComeOntoTheServiceDay) {
    // On rows 20 to 22 of either timetable, hours 0 to 2 gain 24 (0 becomes 24, 2 becomes 26).
    // Other values, and every hour on rows 1 to 19, stay as read.
    const FixUpCase cases[] = {
        {1, 19, 0, 0},   {1, 19, 1, 1},   {1, 20, 0, 24},  {1, 21, 1, 25},  {1, 22, 2, 26},
        {1, 22, 0, 24},  {1, 20, 1, 25},  {1, 21, 24, 24}, {1, 20, 26, 26}, {1, 1, 0, 0},
        {2, 19, 0, 0},   {2, 20, 0, 24},  {2, 21, 1, 25},  {2, 22, 1, 25},  {2, 22, 2, 26},
        {2, 20, -1, -1}, {2, 21, 25, 25}, {1, 19, 2, 2},   {2, 1, 2, 2},    {2, 20, 2, 26},
        {1, 21, 3, 3},   {2, 22, 27, 27},
    };
    for (const FixUpCase& c : cases) {
        StationModel model;
        model.timetable(c.timetable).hours[c.row] = c.read;
        fixUpStationData(model);
        EXPECT_EQ(model.timetable(c.timetable).hours[c.row], c.held)
            << "timetable " << c.timetable << " row " << c.row << " read " << c.read;
    }
}

// Only slot 1 turns type 0 into 1, and a nonzero type there is kept. minutes[0], which no item
// fills, is cleared to 0.
TEST(FixUpStationData, SlotTypeZeroBecomesOneInSlotOneOnlyAndMinuteZeroIsZero) {
    StationModel model;
    for (int t = 1; t <= 2; ++t) {
        model.timetable(t).minutes[0] = 17;
        model.timetable(t).slotTypeId[1] = 0;
        model.timetable(t).slotTypeId[2] = 0;
        model.timetable(t).slotTypeId[31] = 0;
    }
    model.timetable(2).slotTypeId[1] = 7;
    fixUpStationData(model);
    EXPECT_EQ(model.timetable(1).slotTypeId[1], 1);
    EXPECT_EQ(model.timetable(2).slotTypeId[1], 7);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(model.timetable(t).slotTypeId[2], 0);
        EXPECT_EQ(model.timetable(t).slotTypeId[31], 0);
        EXPECT_EQ(model.timetable(t).minutes[0], 0);
    }
}

// An hour is refused when hour × 3600 leaves the int32 range. 596523 × 3600 = 2147482800 fits, but
// 596524 × 3600 = 2147486400 does not, and the same holds on the negative side.
TEST(CheckScheduleHours, RefusesHoursWhoseSecondsOverflow) {
    const fs::path file = "/drive/STATION.CSV";
    const struct {
        int timetable;
        int row;
        std::int32_t hour;
        bool refused;
    } cases[] = {
        {1, 1, 596523, false}, {1, 1, -596523, false},   {2, 22, 596524, true},
        {1, 5, -596524, true}, {2, 3, 2147483647, true}, {1, 22, -2147483647 - 1, true},
    };
    for (const auto& c : cases) {
        StationModel model;
        model.timetable(c.timetable).hours[c.row] = c.hour;
        const std::string failure = failureOf([&] { checkScheduleHours(model, file); });
        if (!c.refused) {
            EXPECT_EQ(failure, "(no failure)") << c.hour;
            continue;
        }
        const std::string where = file.string() + ": hour " + std::to_string(c.hour) +
                                  " of timetable " + std::to_string(c.timetable) + ", row " +
                                  std::to_string(c.row);
        // Only the start of the message is checked: file, hour, timetable and row.
        EXPECT_EQ(failure.rfind(where, 0), 0u) << failure;
    }
}

} // namespace
