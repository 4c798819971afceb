/*
 * Tests that setTrainPicture copies a picture into a timetable's sprite surface, which is surface
 * 6 for timetable 1, and adds to that timetable's trainPicturesGiven count only when the pointer
 * differs from the one it already holds. A mark written after the first copy shows whether a later
 * call copied again.
 */
#include "scene/scene_surfaces.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

using Picture = std::shared_ptr<const Surface>;

// Timetable 1's sprite surface holds a copy of `red`, then a mark where the picture has none:
// a picture copied in again wipes the mark.
struct GivenRed {
    GivenRed() {
        setTrainPicture(surfaces, 1, red);
        // The red picture is 2 x 1, so (1, 0) is its second pixel, and a fresh copy turns it back
        // to 0xFF.
        surfaces.picture1[6].at(1, 0) = kMark;
    }

    static constexpr std::uint32_t kMark = 0x00ABCDEF;
    Picture red = std::make_shared<const Surface>(2, 1, 0x000000FF);
    SceneSurfaces surfaces;
};

TEST(TrainPictures, OnlyAPictureNotHeldIsCopiedAndCounted) {
    struct Case {
        std::string name;
        std::function<void(GivenRed&)> give;
        std::array<std::uint64_t, 2> given; // trainPicturesGiven afterwards
        std::uint32_t shown;                // timetable 1's sprite surface at (1, 0) afterwards
    };
    const Case cases[] = {
        {"the picture held, again",
         [](GivenRed& f) { setTrainPicture(f.surfaces, 1, f.red); },
         {1, 0},
         GivenRed::kMark},
        {"a copy of it",
         [](GivenRed& f) {
             // A copy with identical pixels is a different object, so it is copied and counted:
             // the holder is compared by pointer, not by content.
             setTrainPicture(f.surfaces, 1, std::make_shared<const Surface>(*f.red));
         },
         {2, 0},
         0x000000FF},
        {"another picture",
         [](GivenRed& f) {
             setTrainPicture(f.surfaces, 1, std::make_shared<const Surface>(2, 1, 0x00FF0000));
         },
         {2, 0},
         0x00FF0000},
        {"the picture held to the other timetable",
         [](GivenRed& f) { setTrainPicture(f.surfaces, 2, f.red); },
         {1, 1},
         GivenRed::kMark},
    };
    for (const Case& c : cases) {
        GivenRed f;
        // Each case starts from a new GivenRed, so no count carries over between cases.
        c.give(f);
        EXPECT_EQ(f.surfaces.trainPicturesGiven, c.given) << c.name;
        EXPECT_EQ(f.surfaces.picture1[6].at(1, 0), c.shown) << c.name;
    }
}

} // namespace
