#include "kiosk/kiosk_viewer.h"
#include "platform/failure.h"
#include "platform/sdl_sound.h"
#include "tests/support/bmp_file.h"
#include "tests/support/kiosk_fixture.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"
#include "tools/station_file_writer.h"
#include "window/station.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

constexpr int kSceneHeight = 183;
const std::string kMarker = "@@@";

void expectSays(const std::string& failure, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
        EXPECT_NE(failure.find(part), std::string::npos) << "\"" << part << "\" in: " << failure;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The 4816 items of a station named "壊れ駅", on one line.
Items stationItems(const StationModel& model = WindowFixture::station("壊れ駅")) {
    Items items;
    for (const auto& line : stationFileLines(model))
        items.insert(items.end(), line.begin(), line.end());
    return items;
}

std::string stationBytes(const Items& items) {
    return encodeItemFile({items});
}

// `bytes` with the item that holds kMarker given as `raw`.
std::string withRaw(std::string bytes, const std::string& raw) {
    return bytes.replace(bytes.find(kMarker), kMarker.size(), raw);
}

// The station file with item `item` (counted from 1) given as raw bytes.
std::string withRawItem(int item, const std::string& raw) {
    Items items = stationItems();
    items[item - 1] = kMarker;
    return withRaw(stationBytes(items), raw);
}

std::string withName(const std::function<void(StationModel&)>& rename) {
    StationModel model = WindowFixture::station("壊れ駅");
    rename(model);
    return stationBytes(stationItems(model));
}

std::string path(const fs::path& p) {
    return p.string();
}

// `file` made 200 GiB large, sparse so that it takes no disk, and what its load says of it.
void writeSparse(const fs::path& file) {
    writeBytes(file, "");
    fs::resize_file(file, std::uintmax_t(200) << 30);
}
const std::string kSparseTooLarge = "too large: 214748364800 bytes, more than 268435456";

// `file` cut to its first `bytes` bytes, as a copy that stopped part way leaves it.
std::function<void(const fs::path&)> cutTo(std::uintmax_t bytes) {
    return [bytes](const fs::path& file) { fs::resize_file(file, bytes); };
}

// A picture of 1600 x 190 pixels run-length coded at 8 bits a pixel: four colours in stripes
// 100 pixels wide, so that each row is 16 runs and an end of line, 34 bytes; 6460 bytes of
// codes after 70 of headers and colour table.
std::string stripedRunLengthPicture() {
    QImage image(1600, 190, QImage::Format_Indexed8);
    image.setColorTable({qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200), qRgb(9, 9, 9)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x / 100 + y) % 4));
    return runLengthBmp(image);
}

// The first `bytes` bytes of `content` put in the file's place.
std::function<void(const fs::path&)> writeCut(const std::string& content, std::size_t bytes) {
    return [content, bytes](const fs::path& file) { writeBytes(file, content.substr(0, bytes)); };
}

// `file` made a folder, or a pipe that no one writes to.
void makeFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

void makePipe(const fs::path& file) {
    fs::remove(file);
    if (::mkfifo(file.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the pipe " + file.string());
}

// A file of `items` saved as UTF-8 instead of code page 932, each item quoted (none holds a
// quote).
std::string utf8ItemFile(const Items& items) {
    std::string bytes;
    for (const std::string& item : items)
        bytes += (bytes.empty() ? "\"" : ",\"") + item + "\"";
    return bytes;
}

// Each malformed input ends the start of a station with a Failure that names the file and
// what is wrong. A failure of the station file's own read leaves the station that ran before
// exactly as it was.
TEST(MalformedInput, EndsTheStartOfAStationWithWhatIsWrong) {
    struct Case {
        const char* name;
        // Damages the drive; gives the parts the failure must hold.
        std::function<std::vector<std::string>(WindowFixture&)> damage;
        bool stationKept;
    };
    // A station file "BAD.CSV" with these bytes, failing at the station file.
    const auto badFile = [](std::string bytes, std::string says) {
        return [bytes, says](WindowFixture& fx) {
            writeBytes(fx.stationFolder() / "BAD.CSV", bytes);
            return std::vector<std::string>{path(fx.stationFolder() / "BAD.CSV") + ": " + says};
        };
    };
    // A station file "BAD.CSV" with these bytes, failing at the name `name` it holds.
    const auto badName = [](std::string bytes, std::string name, std::string says) {
        return [bytes, name, says](WindowFixture& fx) {
            writeBytes(fx.stationFolder() / "BAD.CSV", bytes);
            return std::vector<std::string>{"\"" + name + "\"", says};
        };
    };
    // The picture `name` put in its place by `put`, failing at it.
    const auto badPicture = [](std::string name, std::function<void(const fs::path&)> put,
                               std::string says) {
        return [name, put, says](WindowFixture& fx) {
            const fs::path picture = fx.pictureFolder() / (name + ".bmp");
            put(picture);
            return std::vector<std::string>{"cannot load the picture " + path(picture) + ": " +
                                            says};
        };
    };
    const std::string hour1 = "item 5 (hour of timetable 1, row 1): ";
    const std::string minute98 = "item 98 (minute of timetable 1, row 2, column 1): ";
    Items oneShort = stationItems();
    oneShort.pop_back();

    const Case cases[] = {
        {"empty file", badFile("", "ends after item 0 of 4816"), true},
        {"only commas", badFile(std::string(3000, ','), "ends after item 3001 of 4816"), true},
        {"4815 items", badFile(stationBytes(oneShort), "ends after item 4815 of 4816"), true},
        {"unterminated quote", badFile(withRawItem(2, "\"caption"), "ends after item 2 of 4816"),
         true},
        {"only NUL bytes, more than a chunk",
         badFile(std::string(70000, '\0'), "ends after item 1 of 4816"), true},
        {"NUL in a number",
         badFile(withRawItem(5, std::string("1\0", 2)), hour1 + "\"1\\x00\" is not a number"),
         true},
        {"invalid Shift-JIS in a number",
         badFile(withRawItem(5, "7\x81"), hour1 + "\"7\xEF\xBF\xBD\" is not a number"), true},
        {"1e999", badFile(withRawItem(98, "1e999"), minute98 + "\"1e999\" is out of range"), true},
        {"0x10",
         badFile(withRawItem(96, "0x10"),
                 "item 96 (hour of timetable 1, row 2): \"0x10\" is not a number"),
         true},
        {"40000 in a 16-bit member",
         badFile(withRawItem(99, "40000"), "item 99 (train type of timetable 1, row 2, column 1): "
                                           "\"40000\" is out of range (-32768 to 32767)"),
         true},
        {"an hour whose seconds overflow 32 bits",
         badFile(withRawItem(96, "596524"),
                 "hour 596524 of timetable 1, row 2 is out of range (-596523 to 596523)"),
         false},
        {"station folder that is a file",
         [](WindowFixture& fx) {
             fs::remove_all(fx.stationFolder());
             writeBytes(fx.stationFolder(), stationBytes(stationItems()));
             return std::vector<std::string>{path(fx.stationFolder() / "A.CSV") +
                                             ": cannot be opened"};
         },
         true},
        {"picture that is not a bitmap",
         [](WindowFixture& fx) {
             writeBytes(fx.pictureFolder() / "背景.bmp", "BM this is no bitmap");
             return std::vector<std::string>{path(fx.pictureFolder() / "背景.bmp"),
                                             "not a picture"};
         },
         false},
        // The background is 1600 x 190 pixels of 24 bits: 912000 bytes of rows after 54 of
        // headers.
        {"background picture cut to its first 100 bytes",
         badPicture("背景", cutTo(100),
                    "its pixel data is cut short: 46 bytes, its rows need 912000"),
         false},
        {"background picture cut to 60 % of its size",
         badPicture("背景", cutTo(547232),
                    "its pixel data is cut short: 547178 bytes, its rows need 912000"),
         false},
        // 6530 bytes in all.
        {"run-length coded background picture cut to half its size",
         badPicture("背景", writeCut(stripedRunLengthPicture(), 3265),
                    "its run-length pixel data is cut short: 3195 bytes end in row 94 of its "
                    "190 rows"),
         false},
        {"run-length coded background picture cut to 90 % of its size",
         badPicture("背景", writeCut(stripedRunLengthPicture(), 5877),
                    "its run-length pixel data is cut short: 5807 bytes end in row 171 of its "
                    "190 rows"),
         false},
        {"background picture of 200 GiB, sparse", badPicture("背景", writeSparse, kSparseTooLarge),
         false},
        {"background picture that is a folder",
         badPicture("背景", makeFolder, "is a folder, not a file"), false},
        {"overlay picture that is a pipe", badPicture("覆い", makePipe, "is not an ordinary file"),
         false},
        {"station file saved as UTF-8",
         [](WindowFixture& fx) {
             // Its pictures lie on disk in code page 932, and the first loaded, "覆い", is
             // asked for as its UTF-8 bytes read: "隕\uFFFD＞".
             writeBytes(fx.stationFolder() / "BAD.CSV", utf8ItemFile(stationItems()));
             fs::rename(fx.pictureFolder() / "覆い.bmp",
                        fx.pictureFolder() / "\x95\xA2\x82\xA2.bmp");
             return std::vector<std::string>{"cannot load the picture " +
                                             path(fx.pictureFolder() / "隕\uFFFD＞.bmp") +
                                             ": no such file"};
         },
         false},
        {"train picture name saved as UTF-8",
         [](WindowFixture& fx) {
             // The name "貨物" as UTF-8 in a code page 932 file reads "雋ｨ迚ｩ"; a train of
             // that type runs in at 10:19:30, so the start loads its picture.
             writeBytes(fx.stationFolder() / "BAD.CSV",
                        withRaw(withName([](StationModel& m) {
                                    m.timetable(1).trainTypes[0].imageName = kMarker;
                                }),
                                "貨物"));
             fx.clock.set(clockAt(2024, 1, 6, 7, 10, 19, 30));
             return std::vector<std::string>{"cannot load the picture " +
                                             path(fx.pictureFolder() / "雋ｨ迚ｩ.bmp") +
                                             ": no such file"};
         },
         false},
        {"picture name with ..",
         badName(withName([](StationModel& m) { m.scene.backgroundImage = "..\\駅素材\\背景"; }),
                 "..\\駅素材\\背景.bmp", "must not leave its folder"),
         false},
        {"sound name with ..",
         badName(withName([](StationModel& m) {
                     m.timetable(2).trainTypes[3].stopSound = "a\\..\\..\\..\\etc\\passwd";
                 }),
                 "a\\..\\..\\..\\etc\\passwd.wav", "must not leave its folder"),
         false},
        {"absolute picture name",
         badName(withName([](StationModel& m) { m.scene.overlayImage = "/etc/覆い"; }),
                 "/etc/覆い.bmp", "must lie inside its folder"),
         false},
        {"sound name with a drive letter",
         badName(withName([](StationModel& m) {
                     m.timetable(1).trainTypes[0].timedSound = "C:\\Windows\\chimes";
                 }),
                 "C:\\Windows\\chimes.wav", "must lie inside its folder"),
         false},
        {"picture name behind a backslash",
         badName(withName([](StationModel& m) { m.scene.layers[2].imageName = "\\層"; }),
                 "\\層.bmp", "must lie inside its folder"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        Station station(fx.services());
        station.startUp("A.CSV", kSceneHeight);
        const auto before = stationFileLines(station.model());
        const std::vector<std::string> says = c.damage(fx);
        const std::string file = fs::exists(fx.stationFolder() / "BAD.CSV") ? "BAD.CSV" : "A.CSV";
        const std::string failure = failureOf([&] { station.startUp(file, kSceneHeight); });
        expectSays(failure, says);
        if (c.stationKept) {
            EXPECT_EQ(station.model().stationName, "一番駅");
            EXPECT_EQ(station.headers().text4, "一番駅");
            EXPECT_TRUE(stationFileLines(station.model()) == before);
        }
    }
}

// Inputs that look odd but read as a value of their own: the station starts with it.
TEST(MalformedInput, OddItemsReadAsTheirValue) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(Station&)> expect;
    };
    const auto hour2 = [](int hour) {
        return [hour](Station& s) { EXPECT_EQ(s.model().timetable(1).hours[2], hour); };
    };
    const Case cases[] = {
        {"-0 in a minute", withRawItem(98, "-0"),
         [](Station& s) {
             const double minute = s.model().timetable(1).minutes[31];
             EXPECT_EQ(minute, 0.0);
             EXPECT_FALSE(std::signbit(minute));
         }},
        {"blanks around a number", withRawItem(96, " 7 "), hour2(7)},
        {"blanks inside quotes around a number", withRawItem(96, "\" 7 \""), hour2(7)},
        {"invalid Shift-JIS bytes in a text", withRawItem(1, "X\xA0Y\x81"),
         [](Station& s) { EXPECT_EQ(s.headers().text4, "X\uFFFDY\uFFFD"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        writeBytes(fx.stationFolder() / "ODD.CSV", c.bytes);
        Station station(fx.services());
        ASSERT_NO_THROW(station.startUp("ODD.CSV", kSceneHeight));
        c.expect(station);
    }
}

// A 200 MB station file: its 4816 items are read, and the tail after them never is.
TEST(MalformedInput, HugeFileIsReadNoFurtherThanItsLastItem) {
    WindowFixture fx;
    const fs::path file = fx.stationFolder() / "HUGE.CSV";
    writeBytes(file, stationBytes(stationItems()));
    ASSERT_EQ(::truncate(file.c_str(), 200LL << 20), 0);
    Station station(fx.services());
    const long long before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    ASSERT_NO_THROW(station.startUp("HUGE.CSV", kSceneHeight));
    EXPECT_EQ(station.headers().text4, "壊れ駅");
    // The pictures are read too; the tail alone would be 200 MB.
    EXPECT_LT(bytesReadByThisProcess() - before, 20LL << 20);
}

// The real sound output refuses a wave file that is not one, or that is no file it can read,
// naming it.
TEST(MalformedInput, WaveFileThatIsNoWaveEndsTheStart) {
    const auto riff = [](const std::string& body) {
        const auto size = static_cast<unsigned>(body.size() + 4);
        std::string out = "RIFF";
        for (int shift = 0; shift < 32; shift += 8)
            out += char(size >> shift & 0xFF);
        return out + "WAVE" + body;
    };
    // Puts a wave file of these bytes in the place given.
    const auto bytes = [](std::string b) { return [b](const fs::path& p) { writeBytes(p, b); }; };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> put;
        std::string says;
    } cases[] = {
        {"empty", bytes(""), "not a wave file"},
        {"text", bytes("これは音ではない"), "not a wave file"},
        {"format cut short", bytes(riff(std::string("fmt \x04\0\0\0\1\0\1\0", 12))),
         "its format is cut short"},
        {"chunk longer than the file", bytes(riff(std::string("data\xff\xff\xff\x7f", 8))),
         "without its format"},
        {"200 GiB, sparse", writeSparse, kSparseTooLarge},
        {"a folder", makeFolder, "is a folder, not a file"},
        {"a pipe", makePipe, "is not an ordinary file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        const fs::path wave = fx.drive.folder(folders::sounds) / "null.wav";
        c.put(wave);
        SdlSoundSystem sound;
        Station station(StationServices{fx.drive, fx.clock, fx.ticks, sound});
        expectSays(failureOf([&] { station.startUp("A.CSV", kSceneHeight); }),
                   {path(wave), c.says});
    }
}

// A sound name saved as UTF-8 in a station file reads as garbage, and the real sound output
// names the file it looked for so.
TEST(MalformedInput, SoundNameSavedAsUtf8IsNamedAsRead) {
    WindowFixture fx;
    const std::string bytes = withRaw(
        withName([](StationModel& m) { m.timetable(1).trainTypes[0].timedSound = kMarker; }),
        "背景"); // read as "閭梧勹"
    writeBytes(fx.stationFolder() / "BAD.CSV", bytes);
    SdlSoundSystem sound;
    Station station(StationServices{fx.drive, fx.clock, fx.ticks, sound});
    expectSays(failureOf([&] { station.startUp("BAD.CSV", kSceneHeight); }),
               {"cannot load the sound " + path(fx.drive.folder(folders::sounds) / "閭梧勹.wav") +
                ": no such file"});
}

std::vector<std::string> textsOf(const KioskViewerMembers& members) {
    std::vector<std::string> texts{members.kioskTitle};
    for (const KioskEntry& e : members.kioskEntries)
        texts.insert(texts.end(), {e.leftCaption, e.rightCaption, e.pictureName, e.bodyText});
    return texts;
}

// A malformed kiosk file ends its opening with a Failure naming it; a file that cannot be read
// leaves the viewer's members as the last good file left them.
TEST(MalformedInput, EndsTheOpeningOfAKioskFile) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> says; // after the file's name, when `namesFile`
        bool namesFile;
    };
    const auto itemsWithPicture = [](const std::string& picture) {
        std::vector<std::string> items = kioskItems("壊れ", "x");
        items[3] = picture;
        return items;
    };
    const auto withPicture = [&](const std::string& picture) {
        return encodeItemFile({itemsWithPicture(picture)});
    };
    std::vector<std::string> oneShort = kioskItems("壊れ", "x");
    oneShort.pop_back();
    const Case cases[] = {
        {"empty file", "", {"ends after item 0 of 81"}, true},
        {"only commas", std::string(50, ','), {"ends after item 51 of 81"}, true},
        {"80 items", encodeItemFile({oneShort}), {"ends after item 80 of 81"}, true},
        {"unterminated quote",
         "title,\"left 0,right 0,pic0,body",
         {"ends after item 2 of 81"},
         true},
        {"only NUL bytes", std::string(70000, '\0'), {"ends after item 1 of 81"}, true},
        {"picture name with ..", withPicture("..\\pic0"), {"must not leave its folder"}, false},
        {"absolute picture name", withPicture("/tmp/pic0"), {"must lie inside its folder"}, false},
        {"picture behind a backslash",
         withPicture("\\pic0"),
         {"must lie inside its folder"},
         false},
        {"picture with a drive letter",
         withPicture("c:pic0"),
         {"must lie inside its folder"},
         false},
        {"kiosk file saved as UTF-8",
         utf8ItemFile(itemsWithPicture("背景")), // the picture's name reads as "閭梧勹"
         {"cannot load the picture ", "/駅弁素材/閭梧勹.bmp: no such file"},
         false},
    };
    const KioskKind kind = KioskKind::ekiben;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KioskDrive drive;
        drive.writeKioskFile(kind, "GOOD.CSV", {kioskItems("良い", "g")});
        writeBytes(drive.fileFolder(kind) / "BAD.CSV", c.bytes);
        KioskViewerMembers members;
        KioskViewer viewer(kind, members, drive.pictureFolder(kind));
        viewer.load(drive.fileFolder(kind) / "GOOD.CSV");
        const std::vector<std::string> before = textsOf(members);
        const fs::path bad = drive.fileFolder(kind) / "BAD.CSV";
        const std::string failure = failureOf([&] { viewer.load(bad); });
        if (c.namesFile) {
            EXPECT_EQ(failure.rfind(path(bad) + ": ", 0), 0u) << failure;
            EXPECT_EQ(textsOf(members), before);
        }
        expectSays(failure, c.says);
    }
}

} // namespace
