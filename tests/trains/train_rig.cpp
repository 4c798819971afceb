/*
 * Drives the arriving-train pick for both timetables second by second and records each picture
 * load and sound start as a TrainEvent stamped with model.nowSeconds. The constructor routes the
 * context's picture loader to recordLoad, fills the sound bank and makes slot 1 current in both
 * timetables. runUntil repeats runSecond, which reads the clock once and then runs `passes`
 * passes; each pass advances the tick counter, begins sound requests, picks for timetable 1 then
 * 2, and collects new plays. A loaded surface's width is its 1-based index in loaded_, so
 * heldPicture can map a surface back to its path.
 */
#include "train_rig.h"

#include "core/service_clock.h"
#include "core/sound_requests.h"
#include "platform/failure.h"
#include "trains/arriving_train_pick.h"

#include <algorithm>

// The lambda captures this, and ctx is declared after model, surfaces and clock, so all three are
// built before ctx refers to them.
TrainRig::TrainRig()
    : ctx{model, surfaces, [this](const std::filesystem::path& p) { return recordLoad(p); },
          clock} {
    // With 100 passes a second (10 ms each), a 300 ms sound ends after 30 passes, well inside its
    // second.
    sound.soundLength = {&ticks, kSoundMs};
    auto device = sound.createDevice();
    // Each filled place's buffer is named by its place number, which collectPlays turns back into
    // the place with std::stoi; the last place stays empty.
    for (int place = 0; place < kSoundBankSize - 1; ++place)
        model.soundBank[place] = device->createBufferFromFile(std::to_string(place));
    makeCurrent(1, 1);
    makeCurrent(2, 1);
}

TrainType& TrainRig::addType(int t, int k, int typeId, const std::string& name) {
    TrainType& type = model.timetable(t).trainTypes[k];
    type.typeId = static_cast<std::int16_t>(typeId);
    type.imageName = name;
    type.closedImagePath = name + ".bmp";
    type.openImagePath = name + "開.bmp";
    return type;
}

// The hour belongs to the whole row, so a later train in the same row with another hour overwrites
// it.
int TrainRig::putTrain(int t, int row, int column, int hour, double minute, int typeId) {
    Timetable& tt = model.timetable(t);
    const int g = flatIndex(row, column);
    tt.hours[row] = hour;
    tt.minutes[g] = minute;
    tt.slotTypeId[g] = static_cast<std::int16_t>(typeId);
    tt.marks[g] = "普";
    return g;
}

void TrainRig::makeCurrent(int t, int g) {
    model.timetable(t).state.currentSlot = static_cast<std::int16_t>(g);
    // Slots are 1-based: g = 1 gives row 1, and g = kColumns + 1 gives row 2.
    model.timetable(t).state.currentRow = static_cast<std::int16_t>((g - 1) / kColumns + 1);
}

std::string TrainRig::heldPicture(int t) const {
    // Entries 6 and 7 are the sprite surfaces of timetables 1 and 2; width 0 means nothing was
    // loaded into them.
    const Surface& held = surfaces.picture1[t == 1 ? 6 : 7];
    return held.width == 0 ? std::string() : loaded_[held.width - 1];
}

void TrainRig::setClock(int hour, int minute, int second) {
    // The date is fixed, so tests vary only the time of day.
    clock.set(ClockReading{hour, minute, second, 2026, 12, 14, 2});
}

void TrainRig::readClock() {
    readClockValues(model, clock.now());
    updateNowSeconds(model);
}

// Integer division: 37 passes take 27 ms each, 999 ms in all. nowSeconds is read once, so every
// pass of the second stamps its events with the same second.
void TrainRig::runSecond(int passes) {
    readClock();
    for (int pass = 0; pass < passes; ++pass) {
        ticks.advance(std::uint32_t(1000 / passes));
        beginSoundPass(model);
        pickArrivingTrain(ctx, 1);
        pickArrivingTrain(ctx, 2);
        collectPlays();
    }
    // The clock moves only after all passes, so the next runSecond reads the next second.
    clock.advanceSeconds(1);
}

// The last second run is `last` itself; afterwards the clock reads last + 1.
void TrainRig::runUntil(int last, int passes) {
    while (clockSeconds() <= last)
        runSecond(passes);
}

double TrainRig::clockSeconds() const {
    const ClockReading now = clock.now();
    return serviceSeconds(serviceHour(now.hour), now.minute, now.second);
}

// Equality compares both second and text, so the same event in two different seconds is kept
// twice; the first occurrence fixes the order.
std::vector<TrainEvent> TrainRig::distinctEvents() const {
    std::vector<TrainEvent> distinct;
    for (const TrainEvent& e : events) {
        const auto sameSecond = [&](const TrainEvent& d) { return d == e; };
        if (std::none_of(distinct.begin(), distinct.end(), sameSecond))
            distinct.push_back(e);
    }
    return distinct;
}

// A failing picture throws before anything is recorded, so it leaves no event and no entry in
// loaded_.
std::shared_ptr<const Surface> TrainRig::recordLoad(const std::filesystem::path& path) {
    const std::string name = path.string();
    if (std::find(failingPictures.begin(), failingPictures.end(), name) != failingPictures.end())
        throw Failure("cannot load the picture " + name);
    loaded_.push_back(name);
    events.push_back({int(model.nowSeconds), loadEvent(name)});
    return std::make_shared<const Surface>(int(loaded_.size()), 1);
}

// playsSeen_ counts the plays already turned into events, so each device play becomes exactly one
// event.
void TrainRig::collectPlays() {
    const auto& plays = sound.lastDevice().plays();
    for (; playsSeen_ < plays.size(); ++playsSeen_)
        events.push_back({int(model.nowSeconds), playEvent(std::stoi(plays[playsSeen_].path))});
}
