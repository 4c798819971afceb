/*
 * Checks beginSoundPass and requestSound, which start a place's buffer once per run of consecutive
 * passes that ask for it. After that, the buffer starts again only when a pass skips the request,
 * or when a new second asks after the earlier sound has stopped. The parameterized cases drive
 * passes 10 ms apart on a ManualTickCounter set just below its wrap. The last test shows that
 * separate places start independently and that an empty place plays nothing.
 */
#include "core/sound_requests.h"
#include "platform/recording_sound.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kPlace = 7;

// Passes 10 ms apart, one letter each: 'a' asks for the place in one second, '.' is a pass of
// that second that does not ask, 'b' asks in the next second.
struct RequestCase {
    const char* name;
    std::uint32_t soundMs;
    std::string passes;
    int starts;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

// The 300 ms chime started in second 36000 has ended by the 'b' passes a second later, so it
// starts again. The 3000 ms sound is still playing and does not. A 400 ms run of '.' passes also
// lets the chime start again.
const RequestCase kRequestCases[] = {
    {"a 0.3-s chime asked on every pass of its second", 300, std::string(100, 'a'), 1},
    {"a sound longer than its second", 3000, std::string(100, 'a'), 1},
    {"the next second's rule on the same place", 300, std::string(100, 'a') + std::string(100, 'b'),
     2},
    {"the next second's rule while the sound still plays", 3000,
     std::string(100, 'a') + std::string(100, 'b'), 1},
    {"asked again after a pass that did not ask", 300, "aaa" + std::string(40, '.') + "aaa", 2},
};

class SoundRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SoundRequestTest, StartsTheBufferOncePerRunOfRequests) {
    const RequestCase& c = GetParam();
    // 0xFFFFFF00 is 256 ticks below the wrap, so the count rolls over after the 26th pass.
    ManualTickCounter ticks(0xFFFFFF00u); // the counter wraps within the run
    RecordingSoundSystem sounds;
    sounds.soundLength = {&ticks, c.soundMs};
    StationModel model;
    model.soundBank[kPlace] = sounds.createDevice()->createBufferFromFile("chime");

    for (char pass : c.passes) {
        ticks.advance(10);
        // 'b' passes fall in second 36001; 'a' and '.' passes fall in 36000.
        model.nowSeconds = pass == 'b' ? 36001 : 36000;
        // Every pass opens with beginSoundPass, even a '.' pass with no request, and such a pass
        // ends the run.
        beginSoundPass(model);
        if (pass == 'a' || pass == 'b')
            requestSound(model, kPlace);
    }
    EXPECT_EQ(int(sounds.lastDevice().plays().size()), c.starts) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundRequestTest, ::testing::ValuesIn(kRequestCases),
                         caseName<RequestCase>);

// Place 3, asked in two consecutive passes of one second, starts once, and place 120 is empty. The
// recorded numbers are each buffer's creation index.
TEST(SoundRequestTest, PlacesRunApartAndAnEmptyPlacePlaysNothing) {
    RecordingSoundSystem sounds;
    StationModel model;
    auto device = sounds.createDevice();
    model.soundBank[3] = device->createBufferFromFile("stop");
    model.soundBank[4] = device->createBufferFromFile("warning");
    model.nowSeconds = 36000;
    beginSoundPass(model);
    requestSound(model, 3);
    requestSound(model, 120);
    beginSoundPass(model);
    requestSound(model, 3);
    requestSound(model, 4);
    EXPECT_EQ(sounds.lastDevice().plays(),
              (std::vector<RecordedPlay>{{"stop", 0}, {"warning", 1}}));
}

} // namespace
