/*
 * Builds the end-to-end harness that runs the real program on a fake drive. ProgramDrive first
 * creates the kiosk folders, then writes two station files and their BMP pictures into them.
 * RunningProgram works the real station chooser and main window the way a user would. After each
 * move of the fake clock or tick counter, it pumps events until the window reflects the change,
 * and throws if the window never does. The free helpers read colours back out of the scene view
 * and the board widgets.
 */
#include "tests/e2e/running_program.h"

#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "core/service_clock.h"
#include "kiosk/chooser_lists.h"
#include "tests/support/colour_value.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/scene_view.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Columns x < width / 2 take `left` and the rest take `right`. For a train picture 80 wide,
// columns 0..39 hold the picture and 40..79 hold the mask colour. The file is always saved in BMP
// format.
void writePicture(const std::filesystem::path& file, int width, int height, std::uint32_t left,
                  std::uint32_t right) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(storedColour(right));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, storedColour(left));
    image.save(QString::fromStdString(file.string()), "BMP");
}

// Before filling, every slot of both timetables is cleared. Then columns 1 and 2 of every row get
// `mark`, type 1, and the minute from kMinutes[t - 1][column - 1]; for example, board 2, column 2
// gets minute 50.
StationModel station(const std::string& name, const std::string& mark, double spriteY1,
                     const std::string& background) {
    StationModel m = WindowFixture::station(name);
    m.arrivalLeadSeconds = 60;
    m.scene.backgroundImage = background;
    m.scene.overlayY = 150;
    // Each scene layer names the picture 層, with all four of its numbers zero.
    for (int n = 1; n <= kSceneLayers; ++n)
        m.scene.layers[n] = {"層", 0, 0, 0, 0};
    for (int t = 1; t <= 2; ++t) {
        Timetable& tt = m.timetable(t);
        for (int g = 1; g <= kSlots; ++g) {
            tt.marks[g] = "";
            tt.minutes[g] = 0;
            tt.slotTypeId[g] = 0;
        }
        for (int row = 1; row <= kRows; ++row)
            for (int column : {1, 2}) {
                const int g = flatIndex(row, column);
                tt.marks[g] = mark;
                tt.minutes[g] = ProgramDrive::kMinutes[t - 1][column - 1];
                tt.slotTypeId[g] = 1;
            }
        for (TrainType& type : tt.trainTypes) {
            type.entryDistance = 1000;
            // Only board 1's trains take `spriteY1`; every board 2 train runs at y 90.
            type.spriteY = t == 1 ? spriteY1 : 90;
            type.spriteWidth = ProgramDrive::kSpriteWidth;
            type.spriteHeight = ProgramDrive::kSpriteHeight;
            type.runInSeconds = 30;
            type.departureMode = "直";
            type.stopSound = "停" + std::to_string(t);
            type.departWarnSound = "警" + std::to_string(t);
            type.timedSound = "笛" + std::to_string(t);
            type.timedSoundOffset = 5;
        }
    }
    return m;
}

// Looks up a descendant by object name and throws if there is none, so a renamed widget fails the
// test at once instead of being dereferenced as null.
template <class W> W& child(const QObject& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromUtf8(name));
    if (w == nullptr)
        throw std::logic_error(std::string("no child ") + name);
    return *w;
}

} // namespace

ProgramDrive::ProgramDrive() : drive(kiosk.drive()), clock(clockAt(2024, 1, 6, 7, 10, 0, 0)) {
    const auto stations = drive.folder(folders::stations);
    const auto pictures = drive.folder(folders::pictures);
    std::filesystem::create_directories(stations);
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(drive.folder(folders::sounds));
    writeStationFile(stations, "E.CSV", station("終点駅", "普", 40, "背景"));
    writeStationFile(stations, "F.CSV", station("乗換駅", "快", 70, "夕景"));
    writePicture(pictures / "背景.bmp", 1600, 190, kGround, kGround);
    writePicture(pictures / "夕景.bmp", 1600, 190, kTransferGround, kTransferGround);
    writePicture(pictures / "覆い.bmp", 20, 10, kWhite, kWhite);
    // 層 is white on its left half and colour 0 on its right half.
    writePicture(pictures / "層.bmp", 20, 10, kWhite, 0);
    // A train picture: the picture half, then the mask half in black.
    writePicture(pictures / "電車.bmp", 2 * kSpriteWidth, kSpriteHeight, kClosedDoors, 0);
    writePicture(pictures / "電車開.bmp", 2 * kSpriteWidth, kSpriteHeight, kOpenDoors, 0);
}

RunningProgram::RunningProgram(ProgramDrive& drive)
    : drive_(drive), chooser_(std::make_unique<ZorvaneStartup>(drive.services())) {}

RunningProgram::~RunningProgram() = default;

// The file name must match exactly one chooser entry; both zero matches and duplicates throw
// before anything is clicked.
void RunningProgram::board(const std::string& fileName) {
    auto& files = child<FileList>(*chooser_, "選択");
    const auto found = files.findItems(QString::fromStdString(fileName), Qt::MatchExactly);
    if (found.size() != 1)
        throw std::logic_error("the chooser does not list " + fileName);
    files.setCurrentItem(found.front());
    child<QPushButton>(*chooser_, "Command1").click();
}

void RunningProgram::boardAt(const std::string& fileName, const ClockReading& start) {
    // The clock is set before boarding so the station starts up at `start`. The timer interval can
    // only be changed afterwards, because window() throws until a station is boarded.
    drive_.clock.set(start);
    board(fileName);
    window().tmcTimer().setInterval(2);
}

void RunningProgram::changeStation(const std::string& fileName) {
    child<QAction>(window(), "IDMNew").trigger();
    // If the menu item did not bring the chooser back, board() would pick from a hidden list, so
    // this throws first.
    if (!chooser_->isVisible())
        throw std::logic_error("乗り換え showed no station chooser");
    board(fileName);
}

Quorral2& RunningProgram::window() const {
    if (chooser_->mainWindow() == nullptr)
        throw std::logic_error("no station boarded yet");
    return *chooser_->mainWindow();
}

void RunningProgram::nextSecond() {
    drive_.clock.advanceSeconds(1);
    waitForClockTick();
}

void RunningProgram::setClock(const ClockReading& reading) {
    drive_.clock.set(reading);
    waitForClockTick();
}

void RunningProgram::waitForClockTick() {
    const ClockReading now = drive_.clock.now();
    // The target is the clock reading converted to service seconds, with the hour passed through
    // serviceHour. The wait ends only when the model's nowSeconds equals that value exactly.
    const double second = serviceSeconds(serviceHour(now.hour), now.minute, now.second);
    if (!eventsUntil([&] { return station().model().nowSeconds == second; }))
        throw std::runtime_error("no clock tick showed the clock's second");
}

void RunningProgram::nextPass(std::uint32_t ms) {
    // The pass count is read before the tick counter moves, so only a pass made after the advance
    // satisfies the strictly-greater test.
    const long before = window().loopDriver().passesMade();
    drive_.ticks.advance(ms);
    if (!eventsUntil([&] { return window().loopDriver().passesMade() > before; }))
        throw std::runtime_error("the pass driver made no pass");
}

void RunningProgram::runSeconds(int seconds) {
    // Each second is shown by a clock tick before its pass runs, so every pass sees the new
    // second.
    for (int i = 0; i < seconds; ++i) {
        nextSecond();
        nextPass();
    }
}

void RunningProgram::holdWithMenu(const char* item, const std::function<void()>& whileOpen) {
    // The check is queued before the trigger. It therefore fires from whichever event loop runs
    // next, including one that the modal window runs while trigger() has not yet returned. The
    // item name is copied because the lambda can outlive `item`. If there is no modal window, or
    // the active one is the main window, the test records a failure and nothing is hidden.
    QTimer::singleShot(0, [this, item = std::string(item), whileOpen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == &window()) {
            ADD_FAILURE() << item << " opened no modal window";
            return;
        }
        whileOpen();
        modal->hide();
    });
    child<QAction>(window(), item).trigger();
}

QColor storedColour(std::uint32_t colour) {
    return QColor::fromRgb(toPixel(colour));
}

char doorLetter(const Surface& sprite) {
    if (sprite.empty())
        return '-';
    // Only pixel (0, 0) is checked, so one colour at the top-left corner decides the letter.
    const std::uint32_t colour = toColourValue(sprite.at(0, 0));
    return colour == kOpenDoors ? 'O' : colour == kClosedDoors ? 'C' : '?';
}

QImage sceneViewImage(const Quorral2& window) {
    // Grabbing renders the view; it changes nothing of what it shows.
    auto& view = const_cast<SceneView&>(window.sceneView());
    return view.grab(view.contentsRect()).toImage();
}

std::set<std::pair<int, int>> shownHighlight(const Quorral2& window, int t) {
    const QColor highlight = storedColour(kHighlightColour);
    std::set<std::pair<int, int>> pairs;
    forEachSlot([&](int row, int column) {
        const CellPair pair = cellPair(t, row, column);
        // A pair counts only when both its mark cell and its minute cell show the highlight
        // colour.
        if (window.boardsView().cellBox(pair.mark)->backColour() == highlight &&
            window.boardsView().cellBox(pair.minute)->backColour() == highlight)
            pairs.insert({row, column});
    });
    return pairs;
}
