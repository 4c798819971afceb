#pragma once

#include "platform/sound_device.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The whole memory of the running system. Arrays are indexed as the station is
// addressed: rows 1..22, slots (flat index g = 30 * (row - 1) + column) 1..660,
// pages 1..5, type index 0..19; element 0 of a 1-based array is unused, except
// for `minutes`, whose element 0 always holds 0. Texts are UTF-8.

inline constexpr int kRows = 22;
// Rows 20..22 hold the hours after midnight, where an hour of 0, 1 or 2 is the service day's
// 24, 25 or 26.
inline constexpr int kFirstAfterMidnightRow = 20;
inline constexpr int kColumns = 30;
inline constexpr int kSlots = kRows * kColumns; // 660
inline constexpr int kTrainTypes = 20;
inline constexpr int kPages = 5;
inline constexpr int kSceneLayers = 5;
inline constexpr int kSoundBankSize = 121; // places 0..120; 120 is never filled

inline constexpr int flatIndex(int row, int column) {
    return kColumns * (row - 1) + column;
}

// A slot by hour row 1..22 and column 1..30: on a board, the place of its cell pair.
struct SlotPlace {
    int row = 0;
    int column = 0;
    bool operator==(const SlotPlace&) const = default;
};

// passedIndexByPage[page][row] and passedSlotByPage[page] of a TimetableState.
using PassedIndexByPage = std::array<std::array<std::int16_t, kRows + 1>, kPages + 1>;
using PassedSlotByPage = std::array<std::int16_t, kPages + 1>;

struct TrainType {
    std::int16_t typeId = 0;
    std::string imageName;
    double entryDistance = 0;
    double spriteY = 0;
    std::int16_t spriteWidth = 0;
    std::int16_t spriteHeight = 0;
    std::int16_t topSpeed = 0;
    std::int16_t runInSeconds = 0;
    std::string doorMode;
    std::string departureMode;
    std::string timedSound;
    std::int16_t timedSoundOffset = 0;
    std::string stopSound;
    std::string departWarnSound;
    // Run-time members.
    double spriteX = 0;
    std::string closedImagePath;
    std::string openImagePath;
};

struct TimetableState {
    std::int16_t currentSlot = 0;
    std::int16_t currentRow = 0;
    std::array<std::int16_t, kSlots + 1> slotTypeIndex{};
    std::array<double, kSlots + 1> slotSpeed{};
    double accelStep = 0;
    double brakeStep = 0;
    double departStep = 0;
    std::array<std::int16_t, kRows + 1> reachedIndex{};
    std::int16_t reachedSlot = 0;
    std::array<std::int16_t, kRows + 1> imminentIndex{};
    std::int16_t imminentSlot = 0;
    std::int16_t blinkPhase = 0;
    PassedIndexByPage passedIndexByPage{};
    PassedSlotByPage passedSlotByPage{};
    // The pair the next-train highlight stands on: the pair a highlight step or rule last
    // painted orange, until one paints it normal; none while no such pair is orange.
    std::optional<SlotPlace> highlightPair;
};

struct Timetable {
    std::string hourStripCaption;
    std::string boardCaption;
    std::array<std::int32_t, kRows + 1> hours{};
    std::array<std::string, kSlots + 1> marks;
    std::array<double, kSlots + 1> minutes{};
    std::array<std::int16_t, kSlots + 1> slotTypeId{};
    std::array<TrainType, kTrainTypes> trainTypes;
    TimetableState state;
};

struct SceneLayer {
    std::string imageName;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct Scene {
    std::string backgroundImage;
    std::string overlayImage;
    std::int16_t overlayX = 0;
    std::int16_t overlayY = 0;
    std::array<SceneLayer, kSceneLayers + 1> layers; // 1..5
};

// The sound-bank places requested on this main-loop pass and on the pass before it, when that
// pass ran in the same second (requestSound).
struct SoundRequests {
    std::bitset<kSoundBankSize> thisPass;
    std::bitset<kSoundBankSize> lastPass;
    double second = 0; // nowSeconds of this pass
};

struct StationModel {
    std::string stationName;
    std::array<Timetable, 3> timetables; // 1 and 2
    std::string footerText;
    std::int16_t arrivalLeadSeconds = 0;
    Scene scene;
    std::string platformFlag;

    std::int16_t nowHour = 0;
    std::int16_t nowMinute = 0;
    std::int16_t nowSecond = 0;
    double nowSeconds = 0;

    std::int32_t gateTick = 0;
    std::int32_t passTick = 0;
    std::int32_t gateElapsed = 0;
    std::int16_t stopLoopFlag = 0;
    // nowSeconds of the loop's previous pass; before the first, the second of the start-up.
    double previousPassSecond = 0;

    std::shared_ptr<SoundDevice> directSound;
    std::array<std::shared_ptr<SoundBuffer>, kSoundBankSize> soundBank;
    SoundRequests soundRequests;
    std::int16_t weekdayNumber = 0;

    Timetable& timetable(int t) { return timetables[t]; }
    const Timetable& timetable(int t) const { return timetables[t]; }
};
