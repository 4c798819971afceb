/*
 * Turns a StationModel into rows of text items, and those rows into the bytes of a station file.
 * stationFileLines lays the items out in a fixed order: the station header, timetable 1 (hour
 * rows, a separator line, then train-type records), a header and the same block for timetable 2,
 * then the footer, the arrival lead and the scene block, ending with the platform flag.
 * encodeItemFile joins each row's items with commas and quotes those that need it. It passes all
 * text through appendEncoded, which keeps ASCII bytes as they are and converts every other run to
 * code page 932.
 */
#include "tools/station_file_writer.h"

#include "platform/failure.h"

#include <QString>
#include <QStringEncoder>

#include <charconv>
#include <system_error>

namespace {

using Line = std::vector<std::string>;

std::string number(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string number(std::int32_t value) {
    return std::to_string(value);
}

void appendHourRow(std::vector<Line>& lines, const Timetable& tt, int row) {
    // A row holds the hour, then the mark, minute and type id of each column, so it has 1 + 3 ×
    // kColumns items.
    Line line{number(tt.hours[row])};
    for (int column = 1; column <= kColumns; ++column) {
        const int g = flatIndex(row, column);
        line.push_back(tt.marks[g]);
        line.push_back(number(tt.minutes[g]));
        line.push_back(number(tt.slotTypeId[g]));
    }
    lines.push_back(std::move(line));
}

// The 19 columns of a train-type record; columns 3, 8, 10, 12 and 15 are not read back.
Line trainTypeLine(const TrainType& type) {
    return {number(type.typeId),
            type.imageName,
            "",
            number(type.entryDistance),
            number(type.spriteY),
            number(type.spriteWidth),
            number(type.spriteHeight),
            "",
            number(type.topSpeed),
            "",
            number(type.runInSeconds),
            "",
            type.doorMode,
            type.departureMode,
            "",
            type.timedSound,
            number(type.timedSoundOffset),
            type.stopSound,
            type.departWarnSound};
}

void appendTimetable(std::vector<Line>& lines, const Timetable& tt) {
    for (int row = 1; row <= kRows; ++row)
        appendHourRow(lines, tt, row);
    // This line holds one empty item, unlike a line with no items, so encodeItemFile writes it as
    // a bare CR LF between the hour rows and the records.
    lines.push_back({""});
    for (const TrainType& type : tt.trainTypes)
        lines.push_back(trainTypeLine(type));
}

bool needsQuotes(const std::string& item) {
    if (item.find_first_of(",\"\r\n") != std::string::npos)
        return true;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // An item with a blank or tab at either end is quoted, for example " a". A blank inside, as in
    // "a b", needs no quotes.
    return !item.empty() && (blank(item.front()) || blank(item.back()));
}

// ASCII is copied as it is (the encoder's table moves a few ASCII controls); runs of other
// characters go through the code page 932 encoder.
void appendEncoded(std::string& out, const std::string& text, QStringEncoder& encoder) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        // Runs are maximal stretches of bytes all below 0x80 or all at or above it. Since every
        // byte of a UTF-8 multi-byte character is at or above 0x80, a run never splits a
        // character.
        while (j < text.size() && (static_cast<unsigned char>(text[j]) >= 0x80) ==
                                      (static_cast<unsigned char>(text[i]) >= 0x80))
            ++j;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out.append(text, i, j - i);
        } else {
            const QString run = QString::fromUtf8(text.data() + i, qsizetype(j - i));
            // Resetting the state encodes each run on its own, independent of the one before.
            encoder.resetState();
            const QByteArray bytes = encoder.encode(run);
            // fromUtf8 gives U+FFFD for malformed UTF-8, and a 0x1A byte in the output also counts
            // as a failure, so the whole item is rejected.
            if (encoder.hasError() || bytes.contains('\x1A') || run.contains(QChar(0xFFFD)))
                throw Failure("\"" + text + "\" cannot be written in code page 932");
            out.append(bytes.constData(), std::size_t(bytes.size()));
        }
        i = j;
    }
}

} // namespace

std::vector<std::vector<std::string>> stationFileLines(const StationModel& model) {
    const Timetable& tt1 = model.timetable(1);
    const Timetable& tt2 = model.timetable(2);
    const Scene& scene = model.scene;
    std::vector<Line> lines;
    lines.push_back({model.stationName, tt1.hourStripCaption, tt1.boardCaption, ""});
    appendTimetable(lines, tt1);
    lines.push_back({tt2.hourStripCaption, tt2.boardCaption, ""});
    appendTimetable(lines, tt2);
    lines.push_back({model.footerText, "", ""});
    lines.push_back({number(model.arrivalLeadSeconds), "", ""});
    lines.push_back({scene.backgroundImage, ""});
    lines.push_back({scene.overlayImage, number(scene.overlayX), number(scene.overlayY), ""});
    // The layers are written from index 1 to kSceneLayers, so layers[0] never reaches the file.
    for (int n = 1; n <= kSceneLayers; ++n) {
        const SceneLayer& layer = scene.layers[n];
        lines.push_back({layer.imageName, number(layer.x), number(layer.y), number(layer.width),
                         number(layer.height), ""});
    }
    lines.push_back({model.platformFlag});
    return lines;
}

std::string encodeItemFile(const std::vector<std::vector<std::string>>& lines) {
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    std::string out;
    for (const Line& line : lines) {
        // A row with no items writes neither commas nor a CR LF.
        if (line.empty())
            continue;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0)
                out += ',';
            const std::string& item = line[k];
            if (!needsQuotes(item)) {
                appendEncoded(out, item, encoder);
                continue;
            }
            // Quotes are doubled, so a"b is written as "a""b".
            std::string quoted = "\"";
            for (char c : item) {
                quoted += c;
                if (c == '"')
                    quoted += '"';
            }
            quoted += '"';
            appendEncoded(out, quoted, encoder);
        }
        out += "\r\n";
    }
    return out;
}
