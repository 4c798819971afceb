#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"
#include "core/tick_pacer.h"
#include "platform/drive.h"
#include "platform/picture_cache.h"
#include "platform/sound_device.h"
#include "platform/tick_counter.h"
#include "platform/wall_clock.h"
#include "scene/scene_setup.h"
#include "scene/scene_surfaces.h"
#include "trains/train_context.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Frames of the screen a second, where the screen does not say.
inline constexpr int kFramesPerSecond = 60;

// What a station takes from the computer. main() passes the system's own; tests pass fakes.
struct StationServices {
    const Drive& drive;
    const WallClock& clock;
    const TickCounter& ticks;
    SoundSystem& sound;
};

// The header boxes: Text4 (station name) and Text5(0) .. Text5(6).
struct HeaderTexts {
    std::string text4;
    std::array<std::string, 7> text5;
};

// Everything a running station holds: its model, the cells of both boards, the board scroll
// bars, the scene surfaces and the header texts. Windows show it; the rules change it.
class Station {
public:
    explicit Station(StationServices services);
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // The start-up sequence for the station file `fileName` of the station folder, from the
    // sound device to stopLoopFlag := 0; the window then shows itself and enters the loop.
    // The back buffer is as high as the scene view's inner height, `sceneHeight` pixels, and
    // passes compose as many of its columns as the view shows, `sceneWidth`.
    // Throws Failure when a file, picture, sound or the sound device fails; what was done
    // before stays done.
    void startUp(const std::filesystem::path& fileName, int sceneHeight,
                 int sceneWidth = kBackBufferWidth);

    // Entry of the main loop, and its return after a modal window held it: the gate's grid
    // starts now, and so does the grid of the screen's frames, `framesPerSecond` a second.
    void enterMainLoop(int framesPerSecond = kFramesPerSecond);
    // At a clock tick: when `now` falls on another calendar date than the header shows, the
    // header and weekdayNumber take that date as the start-up sequence gives them, and the
    // result is true.
    bool followCalendar(const ClockReading& now);
    // Whether the loop may make a pass (stopLoopFlag is not true).
    bool loopRuns() const;
    // One pass of the main loop, without its yield. When whole seconds went by since the
    // previous pass, the station is first brought up to the pass's second as a start at that
    // second would bring it, from what it has loaded, and each board follows its highlight as at
    // a departure (boardFollows) instead of scrolling as at a start. In a pass on which a
    // frame of the screen falls due, the back buffer is then brought up to the current frame
    // (refreshScene), and the areas composed, which the scene view has to show anew, are
    // returned. Nothing reads the back buffer between two such passes, so the passes in between
    // compose nothing and return nothing: what they changed is composed with the next frame.
    std::optional<std::vector<PixelRect>> pass();

    StationModel& model() { return model_; }
    CellStore& cells() { return cells_; }
    BoardScroll& scroll() { return scroll_; }
    SceneSurfaces& surfaces() { return surfaces_; }
    const HeaderTexts& headers() const { return headers_; }
    const StationServices& services() const { return services_; }

private:
    void fillHeaders(const ClockReading& today);
    void showCalendarDate(const ClockReading& today);
    void fillBoards();
    void setInitialRunState();
    // The steps of the start-up that derive the station's state from nowSeconds, in their
    // order: the initial run-time state of both timetables, the sprite positions, the start-up
    // trains, and the boards' colours and highlights, whose scroll goes to `highlightScroll`.
    void deriveFromClock(BoardScroll& highlightScroll);
    void catchUpWithClock();

    StationServices services_;
    StationModel model_;
    CellStore cells_;
    BoardScroll scroll_;
    SceneSurfaces surfaces_;
    HeaderTexts headers_;
    ClockReading dateShown_;
    PictureCache pictures_;
    TrainContext trains_;
    int sceneWidth_ = kBackBufferWidth;
    TickPacer frames_{kFramesPerSecond};
};
