#pragma once

#include "core/station_model.h"
#include "platform/recording_sound.h"
#include "platform/tick_counter.h"
#include "platform/wall_clock.h"
#include "scene/scene_surfaces.h"
#include "trains/train_context.h"

#include <memory>
#include <string>
#include <vector>

// What a train did in one second of the service day: a picture loaded ("load red.bmp") or a
// sound place played ("play 20").
struct TrainEvent {
    int second = 0;
    std::string what;
    bool operator==(const TrainEvent&) const = default;
};

// A station model with a recording sound bank whose sounds last kSoundMs of the rig's tick
// counter, a picture loader that records what it loads, and a fixed wall clock, to drive the
// train rules as the main loop does.
class TrainRig {
public:
    static constexpr std::uint32_t kSoundMs = 300;

    TrainRig();

    // Type k of timetable t with its pictures "<name>.bmp" and "<name>開.bmp".
    TrainType& addType(int t, int k, int typeId, const std::string& name);
    // A train of type `typeId` in slot (row, column); the row gets `hour`.
    int putTrain(int t, int row, int column, int hour, double minute, int typeId);

    // Makes slot g of timetable t current, with its own row.
    void makeCurrent(int t, int g);

    // The picture the sprite surface of timetable t holds, by the path it was loaded from.
    std::string heldPicture(int t) const;

    void setClock(int hour, int minute, int second);
    // Clock values and nowSeconds from the clock, as the start-up sequence and the clock
    // tick set them.
    void readClock();
    // One second of main-loop passes, evenly spread over it: the pass's sound requests begin,
    // then both timetables' pick and run, `passes` times.
    void runSecond(int passes = 100);
    // Every second from the clock's time through the service second `last`; nowSeconds is
    // `last` afterwards.
    void runUntil(int last, int passes = 100);

    // The events recorded so far, each distinct event once per second, in order.
    std::vector<TrainEvent> distinctEvents() const;

    StationModel model;
    SceneSurfaces surfaces;
    FixedWallClock clock;
    ManualTickCounter ticks;
    RecordingSoundSystem sound;
    TrainContext ctx;
    std::vector<TrainEvent> events; // every load and sound start, as often as it happened
    std::vector<std::string> failingPictures;

private:
    double clockSeconds() const;
    std::shared_ptr<const Surface> recordLoad(const std::filesystem::path& path);
    void collectPlays();

    std::vector<std::string> loaded_; // a loaded picture's surface is as wide as its number here
    std::size_t playsSeen_ = 0;
};

inline std::string loadEvent(const std::string& picture) {
    return "load " + picture;
}
inline std::string playEvent(int place) {
    return "play " + std::to_string(place);
}
