#include "window/station.h"

#include "boards/hour_labels.h"
#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "core/calendar_texts.h"
#include "core/main_loop_gate.h"
#include "core/service_clock.h"
#include "core/sound_bank.h"
#include "core/station_file.h"
#include "highlight/board_follow.h"
#include "highlight/startup_boards.h"
#include "scene/scene_refresh.h"
#include "scene/scene_setup.h"
#include "trains/startup_placement.h"
#include "window/main_loop_pass.h"

namespace {
constexpr std::int16_t kTrue = -1;
} // namespace

Station::Station(StationServices services)
    : services_(services), trains_{model_, surfaces_,
                                   [this](const std::filesystem::path& file) {
                                       return pictures_.load(file);
                                   },
                                   services.clock} {}

void Station::startUp(const std::filesystem::path& fileName, int sceneHeight, int sceneWidth) {
    pictures_.clear();
    sceneWidth_ = sceneWidth;
    model_.directSound = services_.sound.createDevice();

    // The one reading of the clock: every set-up step that depends on the time of day
    // works with this second, however long the steps in between take.
    const ClockReading now = services_.clock.now();
    readClockValues(model_, now);
    updateNowSeconds(model_);
    model_.previousPassSecond = model_.nowSeconds;

    const auto stationFolder = services_.drive.folder(folders::stations);
    const auto file = fileName.empty() ? stationFolder : stationFolder / fileName;
    readStationFile(model_, file);

    setUpSceneSurfaces(model_, surfaces_, services_.drive, sceneHeight);

    for (ScrollBarId bar : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                            ScrollBarId::VScroll2})
        scroll_.setValue(bar, 0);

    fillHeaders(now);
    fixUpStationData(model_);
    checkScheduleHours(model_, file);
    fillBoards();
    loadSceneLayers(model_, surfaces_, services_.drive);
    buildTrainImagePaths(model_, services_.drive);
    loadSoundBank(model_, services_.sound, services_.drive);
    deriveFromClock(scroll_);
    model_.stopLoopFlag = 0;
}

void Station::fillHeaders(const ClockReading& today) {
    const Timetable& left = model_.timetable(1);
    const Timetable& right = model_.timetable(2);
    headers_.text4 = model_.stationName;
    headers_.text5[0] = left.hourStripCaption;
    headers_.text5[1] = left.boardCaption;
    headers_.text5[6] = right.hourStripCaption;
    headers_.text5[5] = right.boardCaption;
    headers_.text5[2] = model_.footerText;
    showCalendarDate(today);
}

// Weekday and date are those of the calendar, not of the service day: at 00:30 the new date
// shows while the clock counts hour 24.
void Station::showCalendarDate(const ClockReading& today) {
    dateShown_ = today;
    model_.weekdayNumber = std::int16_t(today.weekday);
    headers_.text5[3] = weekdayText(model_.weekdayNumber);
    headers_.text5[4] = dateText(today.year, today.month, today.day);
}

bool Station::followCalendar(const ClockReading& now) {
    if (sameCalendarDate(now, dateShown_))
        return false;
    showCalendarDate(now);
    return true;
}

void Station::fillBoards() {
    fillHourLabels(model_, cells_);
    for (int t = 1; t <= 2; ++t)
        fillBoardMarks(model_, cells_, t);
    for (int t = 1; t <= 2; ++t)
        fillBoardMinutes(model_, cells_, t);
    for (int t = 1; t <= 2; ++t)
        blankEmptySlots(cells_, t);
}

void Station::setInitialRunState() {
    for (int t = 1; t <= 2; ++t) {
        TimetableState& state = model_.timetable(t).state;
        state.currentRow = 1;
        state.currentSlot = 1;
        state.reachedIndex.fill(1);
        state.reachedSlot = 1;
        // Every train stands still until the runner moves it: a speed left by another road
        // (the previous station's, or one that a gap in the passes cut off) would drive the
        // train placed now away from its platform.
        state.slotSpeed.fill(0);
    }
}

void Station::deriveFromClock(BoardScroll& highlightScroll) {
    setInitialRunState();
    resetSpritePositions(model_);
    for (int t = 1; t <= 2; ++t)
        placeStartupTrain(trains_, t);
    placeStartupBoards(model_, cells_, highlightScroll);
}

void Station::catchUpWithClock() {
    // The boards do not start again: the start-up highlight scrolls bars that nothing shows,
    // and a board then follows its highlight as at a departure, taking those bars, so a board
    // that the user scrolled away from its next train stays where it is. The start-up trains
    // read the clock values again, so the next pass takes that reading, as after a clock tick.
    std::array<std::optional<SlotPlace>, 2> previous;
    for (int t = 1; t <= 2; ++t)
        previous[t - 1] = model_.timetable(t).state.highlightPair;
    BoardScroll startScroll;
    deriveFromClock(startScroll);
    for (int t = 1; t <= 2; ++t)
        if (boardFollows(model_, scroll_, t, previous[t - 1]))
            scroll_.setBars(t, startScroll.bars(t));
}

void Station::enterMainLoop(int framesPerSecond) {
    const std::uint32_t now = services_.ticks.ticks();
    startGate(model_, now);
    frames_ = TickPacer(std::uint32_t(framesPerSecond));
    frames_.start(now);
}

bool Station::loopRuns() const {
    return model_.stopLoopFlag != kTrue;
}

std::optional<std::vector<PixelRect>> Station::pass() {
    runPass(trains_, cells_, scroll_, services_.ticks, [this] { catchUpWithClock(); });
    if (!frames_.takeDue(std::uint32_t(model_.passTick)))
        return std::nullopt;
    return refreshScene(model_, surfaces_, sceneWidth_);
}
