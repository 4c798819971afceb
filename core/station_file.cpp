/*
 * Reads a station file item by item into the model, then adjusts and checks the hours and slots it
 * holds. StationItems wraps an ItemReader over the file. Each item is taken as text, skipped, or
 * parsed by parseNumber as a real or a whole number. A file that ends early, or an item that does
 * not parse or fit, throws a Failure naming the file, the item count, the member and the item made
 * printable by shown. readStationFile reads in the file's fixed order into a fresh model. It moves
 * the file's members into the caller's model only after every item has been read.
 */
#include "core/station_file.h"

#include "core/service_clock.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/item_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <memory>
#include <system_error>

namespace {

// check turns NotANumber into "is not a number" and OutOfRange into "is out of range" plus any
// range text.
enum class NumberError { None, NotANumber, OutOfRange };

// A number as the station file writes it: an optional sign, decimal digits with an optional
// point, an optional exponent, blanks around it allowed. Anything else (hex, "inf", "nan",
// stray characters) is not a number. A value too small to hold becomes 0 (or a subnormal).
NumberError parseNumber(const std::string& text, double& value) {
    // Only spaces and tabs are trimmed, so a line break around the number makes it not a number.
    const char* first = text.data();
    const char* last = first + text.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (first < last && blank(*first))
        ++first;
    while (last > first && blank(last[-1]))
        --last;
    // An empty or all-blank item reads as 0 without error.
    if (first == last) {
        value = 0;
        return NumberError::None;
    }
    const auto startsNumber = [&](const char* p) {
        return p < last && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '.');
    };
    // std::from_chars takes no leading plus, so one is dropped, but only when a digit or point
    // follows: "+5" reads as 5, while "+-5" and "++5" stay not a number.
    if (*first == '+' && startsNumber(first + 1))
        ++first;
    // After an optional minus, a digit or point must open the number; this is what turns away
    // "inf", "nan" and "-x".
    if (!startsNumber(*first == '-' ? first + 1 : first))
        return NumberError::NotANumber;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(first, last, parsed);
    // Stopping short of the end rejects trailing text: "1.5kg" is not a number, and "0x10" stops
    // after its 0 and fails too.
    if (end != last || ec == std::errc::invalid_argument)
        return NumberError::NotANumber;
    // from_chars reports overflow and underflow alike and leaves parsed untouched, so strtod_l
    // reads the text again: "1e400" gives infinity and is out of range, while "1e-400" gives 0 or
    // a subnormal and is kept.
    if (ec == std::errc::result_out_of_range) {
        // Tell an overflow from an underflow; the C locale keeps '.' the decimal point.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        parsed = strtod_l(std::string(first, last).c_str(), nullptr, cLocale);
        if (!std::isfinite(parsed))
            return NumberError::OutOfRange;
    }
    value = parsed + 0.0; // -0 reads as 0
    return NumberError::None;
}

// An item as a message shows it: a control character, a NUL above all, would cut the message
// short or hide it, so each is written as \xNN; a long item is cut after kShownBytes bytes,
// at a character's start.
constexpr std::size_t kShownBytes = 60;

std::string shown(const std::string& item) {
    std::size_t length = std::min(item.size(), kShownBytes);
    // Steps back over UTF-8 continuation bytes so no character is split: with a two-byte character
    // at bytes 59 and 60, item[60] is a continuation byte and the cut moves to 59.
    while (length < item.size() && length > 0 &&
           (static_cast<unsigned char>(item[length]) & 0xC0) == 0x80)
        --length;
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(item[i]);
        // Bytes from 0x20 up, DEL aside, pass as they are, UTF-8 bytes above 0x7F among them; a
        // tab, for one, becomes \x09.
        if (b >= 0x20 && b != 0x7F) {
            out += char(b);
            continue;
        }
        // Four characters and the terminating NUL.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        out += hex;
    }
    // The ellipsis is added only when bytes were cut, so a short item is shown whole.
    if (length < item.size())
        out += "…";
    return out;
}

// Hands out the file's items in order and turns each into a model member, or into a Failure that
// says where the file went wrong.
class StationItems {
public:
    // file_ is a reference to the caller's path, which must outlive this object; only the messages
    // use it.
    explicit StationItems(const std::filesystem::path& file) : file_(file), reader_(file) {}

    std::string next() {
        auto item = reader_.next();
        // Running out of items is an error at any point, skipped items included; the message sets
        // reader_.count() against kStationFileItems.
        if (!item)
            throw Failure(readableName(file_) + ": ends after item " +
                          std::to_string(reader_.count()) + " of " +
                          std::to_string(kStationFileItems));
        return std::move(*item);
    }

    // A skipped item must still be present; its text is dropped.
    void skip() { next(); }

    void text(std::string& member) { member = next(); }

    // `describe` names the member for a message; it runs only when the item is wrong.
    template <typename Describe> void real(double& member, Describe describe) {
        const std::string item = next();
        // A real has no range to report, so its range text is empty; parseNumber writes member
        // only when it succeeds.
        check(parseNumber(item, member), item, describe, [] { return std::string(); });
    }

    // A whole number is parsed as a real, rounded, then checked against Whole's own limits: for a
    // std::int16_t member, "2.5" gives 2, "3.5" gives 4, and "40000" is out of range (-32768 to
    // 32767).
    template <typename Whole, typename Describe> void whole(Whole& member, Describe describe) {
        const std::string item = next();
        double value = 0;
        NumberError error = parseNumber(item, value);
        if (error == NumberError::None) {
            // A fraction rounds to the nearest whole number, a half to the even one.
            value = std::nearbyint(value);
            if (value < double(std::numeric_limits<Whole>::min()) ||
                value > double(std::numeric_limits<Whole>::max()))
                error = NumberError::OutOfRange;
        }
        // The range text is built only when a message is.
        check(error, item, describe, [] {
            return " (" + std::to_string(std::numeric_limits<Whole>::min()) + " to " +
                   std::to_string(std::numeric_limits<Whole>::max()) + ")";
        });
        // Reached only after check passes, so value is whole and in range and the cast keeps it
        // exactly.
        member = static_cast<Whole>(value);
    }

private:
    template <typename Describe, typename Range>
    void check(NumberError error, const std::string& item, Describe describe, Range range) {
        // A failure reads as the file's name, then ': item N (minute of timetable 1, row 2, column
        // 3): "x" is not a number'.
        if (error == NumberError::None)
            return;
        throw Failure(
            readableName(file_) + ": item " + std::to_string(reader_.count()) + " (" + describe() +
            "): \"" + shown(item) + "\" " +
            (error == NumberError::NotANumber ? "is not a number" : "is out of range" + range()));
    }

    const std::filesystem::path& file_;
    ItemReader reader_;
};

std::string inTimetable(int t) {
    return " of timetable " + std::to_string(t);
}

void readHourRows(StationItems& items, Timetable& tt, int t) {
    // Each row takes an hour, then a mark, a minute and a train type id for each column. The
    // describe lambdas capture row and column by reference, which holds because they run, if at
    // all, inside the call that receives them.
    for (int row = 1; row <= kRows; ++row) {
        const auto where = [&] { return inTimetable(t) + ", row " + std::to_string(row); };
        items.whole(tt.hours[row], [&] { return "hour" + where(); });
        for (int column = 1; column <= kColumns; ++column) {
            const int g = flatIndex(row, column);
            const auto slot = [&] { return where() + ", column " + std::to_string(column); };
            items.text(tt.marks[g]);
            items.real(tt.minutes[g], [&] { return "minute" + slot(); });
            items.whole(tt.slotTypeId[g], [&] { return "train type" + slot(); });
        }
    }
}

void readTrainTypes(StationItems& items, Timetable& tt, int t) {
    // Each train type takes a fixed run of items, the unread ones skipped; k counts from 0, as the
    // type's place in trainTypes and in messages. spriteX is not among the items.
    for (int k = 0; k < kTrainTypes; ++k) {
        TrainType& type = tt.trainTypes[k];
        // of makes a describe lambda that copies member, k and t, so the name it gives stays right
        // whenever it runs.
        const auto of = [&](const char* member) {
            return
                [=] { return member + (" of train type " + std::to_string(k)) + inTimetable(t); };
        };
        items.whole(type.typeId, of("type id"));
        items.text(type.imageName);
        items.skip();
        items.real(type.entryDistance, of("entry distance"));
        items.real(type.spriteY, of("sprite y"));
        items.whole(type.spriteWidth, of("sprite width"));
        items.whole(type.spriteHeight, of("sprite height"));
        items.skip();
        items.whole(type.topSpeed, of("top speed"));
        items.skip();
        items.whole(type.runInSeconds, of("run-in seconds"));
        items.skip();
        items.text(type.doorMode);
        items.text(type.departureMode);
        items.skip();
        items.text(type.timedSound);
        items.whole(type.timedSoundOffset, of("timed sound offset"));
        items.text(type.stopSound);
        items.text(type.departWarnSound);
    }
}

void readTimetable(StationItems& items, Timetable& tt, int t) {
    readHourRows(items, tt, t);
    // One item between the hour rows and the train types is skipped.
    items.skip();
    readTrainTypes(items, tt, t);
}

void readScene(StationItems& items, StationModel& m) {
    const auto named = [](const char* member) { return [=] { return std::string(member); }; };
    // Footer text, arrival lead seconds, the background and overlay images with the overlay's
    // place, every scene layer, then the platform flag, with skipped items between them.
    items.text(m.footerText);
    items.skip();
    items.skip();
    items.whole(m.arrivalLeadSeconds, named("arrival lead seconds"));
    items.skip();
    items.skip();
    items.text(m.scene.backgroundImage);
    items.skip();
    items.text(m.scene.overlayImage);
    items.whole(m.scene.overlayX, named("overlay x"));
    items.whole(m.scene.overlayY, named("overlay y"));
    items.skip();
    // Layers 1 to kSceneLayers each take an image name, x, y, width, height and one skipped item.
    for (int n = 1; n <= kSceneLayers; ++n) {
        SceneLayer& layer = m.scene.layers[n];
        const auto of = [&](const char* member) {
            return [=] { return member + (" of scene layer " + std::to_string(n)); };
        };
        items.text(layer.imageName);
        items.whole(layer.x, of("x"));
        items.whole(layer.y, of("y"));
        items.whole(layer.width, of("width"));
        items.whole(layer.height, of("height"));
        items.skip();
    }
    items.text(m.platformFlag);
}

// Moves the members a station file fills; the run-time members stay as they are.
void takeFileMembers(Timetable& to, Timetable& from) {
    // Arrays are copied and strings moved; from is left moved-from, and readStationFile does not
    // use it again.
    to.hourStripCaption = std::move(from.hourStripCaption);
    to.boardCaption = std::move(from.boardCaption);
    to.hours = from.hours;
    to.marks = std::move(from.marks);
    to.minutes = from.minutes;
    to.slotTypeId = from.slotTypeId;
    // Train types are taken member by member, so members the file does not fill, spriteX among
    // them, keep their values in `to`.
    for (int k = 0; k < kTrainTypes; ++k) {
        TrainType& a = to.trainTypes[k];
        TrainType& b = from.trainTypes[k];
        a.typeId = b.typeId;
        a.imageName = std::move(b.imageName);
        a.entryDistance = b.entryDistance;
        a.spriteY = b.spriteY;
        a.spriteWidth = b.spriteWidth;
        a.spriteHeight = b.spriteHeight;
        a.topSpeed = b.topSpeed;
        a.runInSeconds = b.runInSeconds;
        a.doorMode = std::move(b.doorMode);
        a.departureMode = std::move(b.departureMode);
        a.timedSound = std::move(b.timedSound);
        a.timedSoundOffset = b.timedSoundOffset;
        a.stopSound = std::move(b.stopSound);
        a.departWarnSound = std::move(b.departWarnSound);
    }
}

} // namespace

void readStationFile(StationModel& model, const std::filesystem::path& file) {
    // Read into a fresh model so that a failure leaves `model` as it was.
    auto fresh = std::make_unique<StationModel>();
    // The reads must follow the file's layout: the station name, then for each timetable its two
    // captions, one skipped item and the timetable, then the scene.
    StationItems items(file);
    items.text(fresh->stationName);
    items.text(fresh->timetable(1).hourStripCaption);
    items.text(fresh->timetable(1).boardCaption);
    items.skip();
    readTimetable(items, fresh->timetable(1), 1);
    items.text(fresh->timetable(2).hourStripCaption);
    items.text(fresh->timetable(2).boardCaption);
    items.skip();
    readTimetable(items, fresh->timetable(2), 2);
    readScene(items, *fresh);

    // Reached only once every item has been read; the timetables take only their file members, so
    // their run-time state outlives a reload.
    model.stationName = std::move(fresh->stationName);
    for (int t = 1; t <= 2; ++t)
        takeFileMembers(model.timetable(t), fresh->timetable(t));
    model.footerText = std::move(fresh->footerText);
    model.arrivalLeadSeconds = fresh->arrivalLeadSeconds;
    model.scene = std::move(fresh->scene);
    model.platformFlag = std::move(fresh->platformFlag);
}

// A first slot with type id 0 gets id 1, and each timetable's minutes[0] becomes 0. In rows from
// kFirstAfterMidnightRow on, hours 0, 1 and 2 become 24, 25 and 26; the same hours in earlier rows
// stay as read.
void fixUpStationData(StationModel& model) {
    for (int t = 1; t <= 2; ++t)
        if (model.timetable(t).slotTypeId[1] == 0)
            model.timetable(t).slotTypeId[1] = 1;
    for (int t = 1; t <= 2; ++t)
        model.timetable(t).minutes[0] = 0;
    // The last rows' hours after midnight come onto the service day as the clock's hours do.
    for (int hour = 0; hour <= 2; ++hour)
        for (int t = 1; t <= 2; ++t)
            for (int row = kFirstAfterMidnightRow; row <= kRows; ++row)
                if (model.timetable(t).hours[row] == hour)
                    model.timetable(t).hours[row] = serviceHour(hour);
}

void checkScheduleHours(const StationModel& model, const std::filesystem::path& file) {
    // limit is 2147483647 / 3600 = 596523 by integer division. 596523 × 3600 = 2147482800 fits 32
    // bits and 596524 × 3600 = 2147486400 does not. An hour of any row outside -596523 to 596523
    // therefore throws, naming the file, timetable and row. Hours are widened to 64 bits before
    // the comparison.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max() / 3600;
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= kRows; ++row) {
            const std::int64_t hour = model.timetable(t).hours[row];
            if (hour > limit || hour < -limit)
                throw Failure(readableName(file) + ": hour " + std::to_string(hour) +
                              inTimetable(t) + ", row " + std::to_string(row) +
                              " is out of range (-" + std::to_string(limit) + " to " +
                              std::to_string(limit) + ")");
        }
}
