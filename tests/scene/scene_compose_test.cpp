/*
 * Checks scene composition. composeScene draws the background, layers, trains and overlay into the
 * back buffer in surfaces.picture1[0], and composeSceneArea does the same within one rectangle.
 * makeStillScene and composeOverStillScene keep the parts that do not move and draw the trains
 * over them, and refreshScene composes only what changed since its previous call. The fixture
 * fills the picture1 slots that are read: 1 for the overlay, 2 for the background, layerSurface(n)
 * for each layer, and 6 and 7 for the train sprites.
 */
#include "scene/compositor.h"
#include "scene/scene_refresh.h"
#include "scene/scene_setup.h"
#include "scene/still_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Differs from the background so pixels that no element draws show in a frame.
constexpr std::uint32_t kBackground = 0x00102030;
constexpr std::uint32_t kCleared = 0x00ABCDEF; // what the main loop's clear left
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// A masked sprite bitmap: picture in the left w columns, mask in the right w. `opaque` says
// which pixels show; the others keep what lies below.
template <class Opaque> Surface maskedSprite(int w, int h, Opaque opaque, std::uint32_t colour) {
    // Hidden pixels get a black picture over a white mask, which AND then XOR leave as the scene;
    // shown pixels get the colour over a black mask. A 3-wide sprite is thus a 6-wide bitmap.
    Surface s(2 * w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool shows = opaque(x, y);
            s.at(x, y) = shows ? colour : 0;
            s.at(w + x, y) = shows ? 0 : kWhite;
        }
    }
    return s;
}

Surface solidSprite(int w, int h, std::uint32_t colour) {
    return maskedSprite(
        w, h, [](int, int) { return true; }, colour);
}

class ComposeScene : public ::testing::Test {
protected:
    void SetUp() override { reset(); }

    // A fresh station with a 20 x 6 frame, a background and the overlay panel out of sight.
    void reset() {
        // overlayX 20 puts the overlay's corner at the right edge of the 20-wide frame, so it
        // covers nothing.
        model = std::make_unique<StationModel>();
        surfaces = SceneSurfaces{};
        sizeBackBuffer(20, 6);
        model->scene.overlayX = 20;
    }

    void sizeBackBuffer(int w, int h) {
        surfaces.picture1[0] = Surface(w, h, kCleared);
        surfaces.picture1[2] = Surface(w, h, kBackground);
    }

    void setLayer(int n, int x, int y, Surface sprite) {
        SceneLayer& layer = model->scene.layers[n];
        layer.x = std::int16_t(x);
        layer.y = std::int16_t(y);
        layer.width = std::int16_t(sprite.width / 2);
        layer.height = std::int16_t(sprite.height);
        surfaces.picture1[layerSurface(n)] = std::move(sprite);
    }

    // Timetable t's current slot holds a train of type k at (x, y).
    void setTrain(int t, int k, double x, double y, Surface sprite) {
        TimetableState& state = model->timetable(t).state;
        state.currentSlot = 37;
        state.slotTypeIndex[37] = std::int16_t(k);
        TrainType& type = model->timetable(t).trainTypes[k];
        type.spriteX = x;
        type.spriteY = y;
        type.spriteWidth = std::int16_t(sprite.width / 2);
        type.spriteHeight = std::int16_t(sprite.height);
        // Timetable 1's sprite goes to picture1[6], any other timetable's to picture1[7].
        surfaces.picture1[t == 1 ? 6 : 7] = std::move(sprite);
    }

    void setOverlay(int x, int y, Surface picture) {
        model->scene.overlayX = std::int16_t(x);
        model->scene.overlayY = std::int16_t(y);
        surfaces.picture1[1] = std::move(picture);
    }

    const Surface& compose() {
        composeScene(*model, surfaces);
        // Returned by reference into surfaces, so it changes with the next compose or reset.
        return surfaces.picture1[0];
    }

    std::unique_ptr<StationModel> model = std::make_unique<StationModel>();
    SceneSurfaces surfaces;
};

TEST_F(ComposeScene, ElementsStackInTheirDrawOrder) {
    // Every element covers the pixel (5, 2); with the elements up to one present, that one
    // shows there.
    enum Kind { Layer, Train, Overlay };
    struct Element {
        const char* name;
        Kind kind;
        int n, x, y; // n: the layer or the timetable
    };
    // Listed in the draw order under test, and each entry covers (5, 2); train 2 at (3, 0), for
    // example, spans columns 3-5 and rows 0-2.
    const Element order[] = {
        {"layer 1", Layer, 1, 4, 1}, {"train 1", Train, 1, 4, 1}, {"layer 2", Layer, 2, 5, 2},
        {"train 2", Train, 2, 3, 0}, {"layer 3", Layer, 3, 5, 0}, {"overlay", Overlay, 0, 5, 2},
        {"layer 5", Layer, 5, 3, 2}, {"layer 4", Layer, 4, 5, 2},
    };
    const auto colour = [](int i) { return std::uint32_t(0x00010101 * (i + 1)); };
    for (int last = 0; last < int(std::size(order)); ++last) {
        reset();
        for (int i = 0; i <= last; ++i) {
            const Element& e = order[i];
            if (e.kind == Layer)
                setLayer(e.n, e.x, e.y, solidSprite(3, 3, colour(i)));
            else if (e.kind == Train)
                setTrain(e.n, 0, e.x, e.y, solidSprite(3, 3, colour(i)));
            else
                setOverlay(e.x, e.y, Surface(20, 6, colour(i)));
        }
        // Only the last element present may show at (5, 2); had an earlier entry been drawn after
        // it, that entry's colour would show.
        EXPECT_EQ(compose().at(5, 2), colour(last)) << "up to " << order[last].name;
    }
}

TEST_F(ComposeScene, MaskedSpritesKeepTheSceneWhereTheirMaskIsWhite) {
    // A ring: only the border of a 3 x 3 sprite shows, its centre keeps what lies below.
    setLayer(1, 2, 1, solidSprite(5, 4, 0x00000080));
    setLayer(2, 3, 2,
             maskedSprite(
                 3, 3, [](int x, int y) { return x != 1 || y != 1; }, 0x00008000));
    // Layer 1 spans columns 2-6 and rows 1-4, the ring columns 3-5 and rows 2-4, so (3, 2) is on
    // the ring, (1, 1) is outside both, and (6, 4) is in layer 1 only.
    const Surface& frame = compose();
    EXPECT_EQ(frame.at(4, 3), 0x00000080u); // centre of the ring: layer 1 below
    EXPECT_EQ(frame.at(3, 2), 0x00008000u);
    EXPECT_EQ(frame.at(1, 1), kBackground);
    EXPECT_EQ(frame.at(6, 4), 0x00000080u);
}

TEST_F(ComposeScene, TrainPositionsRoundHalfToEven) {
    // A 4-pixel train whose columns have their own colours shows where it was drawn.
    Surface sprite(8, 1);
    for (int x = 0; x < 4; ++x) {
        sprite.at(x, 0) = 0x00000010 * std::uint32_t(x + 1);
        sprite.at(4 + x, 0) = 0;
    }
    struct Case {
        double x, y;
        int drawnX, drawnY;
    };
    // Half-way positions go to the even pixel: 10.5 to 10, 11.5 to 12, -1.5 and -2.5 both to -2,
    // and y 2.5 to 2. At x 18 only columns 0 and 1 of the train fit in the 20-wide frame.
    const Case cases[] = {
        {10.5, 0, 10, 0}, {11.5, 0, 12, 0}, {-0.5, 0, 0, 0},  {-1.5, 0, -2, 0},
        {2.4, 0, 2, 0},   {2.6, 0, 3, 0},   {-2.5, 0, -2, 0}, {18.0, 0, 18, 0},
        {0, 1.5, 0, 2},   {0, 2.5, 0, 2},   {0, 4.49, 0, 4},  {0, -0.5, 0, 0},
    };
    for (const Case& c : cases) {
        setTrain(1, 4, c.x, c.y, sprite);
        const Surface& frame = compose();
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const int column = x - c.drawnX;
                const bool onTrain = y == c.drawnY && column >= 0 && column < 4;
                EXPECT_EQ(frame.at(x, y), onTrain ? sprite.at(column, 0) : kBackground)
                    << "train at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(ComposeScene, OverlayCoversFromItsCornerToTheBufferEdges) {
    sizeBackBuffer(6, 120);
    constexpr std::uint32_t kOverlay = 0x00404040;
    struct Case {
        int x, y;         // the overlay's corner
        int pictureWidth; // beyond it what lies below shows
    };
    // Columns 0-4 hold elements drawn before the overlay, with values column + 1, and column 5
    // holds layers 5 and 4, drawn after it. At (0, 100) with a 3-wide picture, rows 100-119 show
    // the overlay in columns 0-2 and what lies below in columns 3-4.
    const Case cases[] = {{0, 0, 6}, {0, 100, 6}, {0, 100, 3}, {-1, 100, 6}, {2, 37, 6}};
    for (const Case& c : cases) {
        setLayer(1, 0, 0, solidSprite(1, 120, 0x01));
        setTrain(1, 0, 1, 0, solidSprite(1, 120, 0x02));
        setLayer(2, 2, 0, solidSprite(1, 120, 0x03));
        setTrain(2, 0, 3, 0, solidSprite(1, 120, 0x04));
        setLayer(3, 4, 0, solidSprite(1, 120, 0x05));
        setLayer(5, 5, 0, solidSprite(1, 120, 0x06));
        setLayer(4, 5, 110, solidSprite(1, 10, 0x07));
        setOverlay(c.x, c.y, Surface(c.pictureWidth, 120, kOverlay));
        const Surface& frame = compose();
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t below = std::uint32_t(x + 1);
                const bool covered = x >= c.x && y >= c.y;
                const bool overlay = covered && x - c.x < c.pictureWidth;
                EXPECT_EQ(frame.at(x, y), overlay ? kOverlay : below)
                    << "overlay at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
            EXPECT_EQ(frame.at(5, y), y >= 110 ? 0x07u : 0x06u) << "layers 5 and 4 lie over it";
        }
    }
}

TEST_F(ComposeScene, AnOverlayShiftedLeftLeavesTheRightEdgeToWhatLiesBelow) {
    // Shifted by -1, the 20-wide picture ends at column 18 and is not widened, so layer 1 shows in
    // column 19.
    setLayer(1, 19, 0, solidSprite(1, 6, 0x01));
    setOverlay(-1, 0, Surface(20, 6, 0x00404040));
    const Surface& frame = compose();
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(frame.at(18, y), 0x00404040u);
        EXPECT_EQ(frame.at(19, y), 0x01u);
    }
}

TEST_F(ComposeScene, BeyondPicturesSmallerThanTheirAreaWhatLiesBelowShows) {
    // Nothing is stretched: past the 3 x 2 background the buffer keeps kCleared, and the overlay
    // from (10, 3) reaches only column 13 and row 4.
    surfaces.picture1[2] = Surface(3, 2, kBackground); // background smaller than the buffer
    setOverlay(10, 3, Surface(4, 2, 0x00404040));      // overlay smaller than W x H
    const Surface& frame = compose();
    EXPECT_EQ(frame.at(2, 1), kBackground);
    EXPECT_EQ(frame.at(3, 1), kCleared);
    EXPECT_EQ(frame.at(2, 2), kCleared);
    EXPECT_EQ(frame.at(13, 4), 0x00404040u);
    EXPECT_EQ(frame.at(14, 4), kCleared);
    EXPECT_EQ(frame.at(13, 5), kCleared);
}

TEST_F(ComposeScene, SpritesBeyondTheirBitmapsLeaveTheSceneBelow) {
    // A layer bitmap narrower than twice its drawn width masks only as far as its mask half
    // reaches, and a train sprite surface without a picture draws nothing at all.
    setLayer(1, 0, 4, solidSprite(2, 1, 0x000000FF));
    // Width 3 over the 4-wide bitmap reads the mask from column 3. Drawn column 0 is ANDed with a
    // black mask pixel and XORed with blue, giving blue. The mask pixel for drawn column 1 would
    // be column 4, past the bitmap, so the background there is only XORed with blue.
    model->scene.layers[1].width = 3;
    setTrain(1, 0, 10, 1, Surface{});
    model->timetable(1).trainTypes[0].spriteWidth = 2;
    model->timetable(1).trainTypes[0].spriteHeight = 2;
    const Surface& frame = compose();
    EXPECT_EQ(frame.at(0, 4), 0x000000FFu);
    EXPECT_EQ(frame.at(1, 4), kBackground ^ 0x000000FFu); // no mask pixel behind it
    EXPECT_EQ(frame.at(3, 4), kBackground);
    for (int y = 1; y <= 2; ++y)
        for (int x = 10; x <= 11; ++x)
            EXPECT_EQ(frame.at(x, y), kBackground) << x << "," << y;
}

TEST_F(ComposeScene, EmptyRectanglesAndMissingTrainsDrawNothing) {
    struct Case {
        std::string name;
        int layerWidth, layerHeight, currentSlot, typeIndex;
    };
    // Slots run from 1 to kSlots, so slot 0 and kSlots + 1 name no slot, and type indexes
    // kTrainTypes and -1 name no record; the bad-layer cases also leave the train on slot 0.
    const Case cases[] = {
        {"layer of width 0", 0, 3, 0, 20},
        {"layer of height 0", 3, 0, 0, 20},
        {"negative width", -3, 3, 0, 20},
        {"no current slot", 0, 0, 0, 0},
        {"slot past the last", 0, 0, kSlots + 1, 0},
        {"slot type held by no record", 0, 0, 1, kTrainTypes},
        {"negative type index", 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        setLayer(3, 1, 1, solidSprite(3, 3, 0x00FF0000));
        model->scene.layers[3].width = std::int16_t(c.layerWidth);
        model->scene.layers[3].height = std::int16_t(c.layerHeight);
        setTrain(2, 0, 1, 1, solidSprite(3, 3, 0x0000FF00));
        model->timetable(2).state.currentSlot = std::int16_t(c.currentSlot);
        if (c.currentSlot >= 1 && c.currentSlot <= kSlots)
            model->timetable(2).state.slotTypeIndex[c.currentSlot] = std::int16_t(c.typeIndex);
        // Buffer and background are both 20 x 6, so any drawn pixel would make the frame differ
        // from the background.
        EXPECT_EQ(compose().pixels, surfaces.picture1[2].pixels) << c.name;
    }
}

TEST_F(ComposeScene, EachTimetableDrawsItsOwnTypeAndSprite) {
    // Both use type 3, yet each timetable must draw with its own type record and sprite surface.
    setTrain(1, 3, 2, 1, solidSprite(2, 2, 0x000000AA));
    setTrain(2, 3, 12, 3, solidSprite(3, 1, 0x0000BB00));
    const Surface& frame = compose();
    EXPECT_EQ(frame.at(2, 1), 0x000000AAu);
    EXPECT_EQ(frame.at(3, 2), 0x000000AAu);
    EXPECT_EQ(frame.at(4, 1), kBackground);
    EXPECT_EQ(frame.at(12, 3), 0x0000BB00u);
    EXPECT_EQ(frame.at(14, 3), 0x0000BB00u);
    EXPECT_EQ(frame.at(12, 4), kBackground);
}

TEST_F(ComposeScene, CoordinatesBeyondEveryPixelDrawNothing) {
    for (double x : {1e12, -1e12, std::nan("")}) {
        setTrain(1, 0, x, 0, solidSprite(3, 3, 0x00FF00FF));
        EXPECT_EQ(compose().pixels, surfaces.picture1[2].pixels) << x;
    }
}

// Every element of the scene, overlapping, masked with holes, and the overlay from row 4 down.
class ComposeSceneParts : public ComposeScene {
protected:
    // Layer n stands at (2n, n % 3) with colour 0x11 × n, and the holes lie where (x + y) % 3 is
    // 0. Train 1 is drawn at x 4 and train 2 at y 2, and every overlay pixel is different.
    void SetUp() override {
        reset();
        const auto holes = [](int x, int y) { return (x + y) % 3 != 0; };
        for (int n = 1; n <= kSceneLayers; ++n)
            setLayer(n, 2 * n, n % 3, maskedSprite(6, 3, holes, 0x00000011 * std::uint32_t(n)));
        setTrain(1, 2, 3.5, 1, maskedSprite(5, 3, holes, 0x00AA0000));
        setTrain(2, 0, 8, 2.5, maskedSprite(4, 4, holes, 0x0000BB00));
        Surface overlay(20, 6);
        for (std::size_t i = 0; i < overlay.pixels.size(); ++i)
            overlay.pixels[i] = 0x00300000 + std::uint32_t(i);
        setOverlay(1, 4, std::move(overlay));
    }

    // The frame as the main loop used to make it: cleared, then composed whole.
    Surface fullFrame() {
        // Works on a copy, so the fixture's buffer is untouched, and clears it to
        // toPixel(kBackBufferColour) before composing whole.
        SceneSurfaces whole = surfaces;
        whole.picture1[0].fill(toPixel(kBackBufferColour));
        composeScene(*model, whole);
        return whole.picture1[0];
    }

    static bool inside(const PixelRect& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    }
};

TEST_F(ComposeSceneParts, AnAreaComesOutAsTheWholeFrameThereAndLeavesTheRest) {
    // Copied, since the buffer is refilled with kCleared for each area.
    const Surface whole = compose();
    const PixelRect areas[] = {{0, 0, 20, 6},  {3, 1, 9, 4},   {0, 3, 20, 4}, {7, -5, 11, 99},
                               {-3, 5, 40, 9}, {19, 0, 25, 6}, {5, 2, 5, 6},  {30, 0, 40, 6}};
    for (const PixelRect& area : areas) {
        surfaces.picture1[0].fill(kCleared);
        composeSceneArea(*model, surfaces, area);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(surfaces.picture1[0].at(x, y),
                          inside(area, x, y) ? whole.at(x, y) : kCleared)
                    << "area " << area.left << "," << area.top << " " << area.right << ","
                    << area.bottom << " pixel " << x << "," << y;
    }
}

TEST_F(ComposeSceneParts, TheStillPartsAndTheTrainsMakeTheFullFrameWhereverTheTrainsStand) {
    // Past the 15 x 5 background the buffer starts as kCleared here but as the cleared colour of
    // fullFrame there, so the comparison also checks what the still-scene compose leaves at those
    // pixels.
    surfaces.picture1[2] = Surface(15, 5, kBackground); // beyond it, what the clear leaves shows
    const PixelRect frame{0, 0, 20, 6};
    // Made once with the trains where SetUp put them; each case then moves only the trains,
    // overlapping, outside the frame or crossing each other.
    const StillScene still = makeStillScene(*model, surfaces, frameKey(*model, surfaces, frame));
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {{3.5, 1, 8, 2.5}, {6, 2, 6, 2},  {-3, 0, 17, 4}, {10, -2, 0, 5},
                          {-40, 0, 40, 0},  {14, 3, 1, 3}, {14, 1, 5, 0}};
    for (const Case& c : cases) {
        TrainType& train1 = model->timetable(1).trainTypes[2];
        TrainType& train2 = model->timetable(2).trainTypes[0];
        train1.spriteX = c.x1;
        train1.spriteY = c.y1;
        train2.spriteX = c.x2;
        train2.spriteY = c.y2;
        surfaces.picture1[0].fill(kCleared);
        composeOverStillScene(still, *model, surfaces, frame);
        EXPECT_EQ(surfaces.picture1[0].pixels, fullFrame().pixels)
            << "trains at " << c.x1 << "," << c.y1 << " and " << c.x2 << "," << c.y2;
    }
}

TEST_F(ComposeSceneParts, ARefreshComposesTheSeenColumnsOnlyWhenTheFrameChanged) {
    constexpr int kSeen = 13;
    surfaces.picture1[2] = Surface(5, 6, kBackground); // beyond it, what the clear leaves shows
    const auto expectSeenAsFullFrame = [&](const char* step) {
        const Surface full = fullFrame();
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < kSeen; ++x)
                ASSERT_EQ(surfaces.picture1[0].at(x, y), full.at(x, y))
                    << step << " pixel " << x << "," << y;
    };
    // With no earlier frame the 13 seen columns are composed and returned, and column 13 keeps its
    // kCleared.
    EXPECT_EQ(refreshScene(*model, surfaces, kSeen), (std::vector<PixelRect>{{0, 0, kSeen, 6}}));
    expectSeenAsFullFrame("first");
    EXPECT_EQ(surfaces.picture1[0].at(kSeen, 0), kCleared) << "a column that is not seen";

    // A frame that is still current is not composed again: a mark on the buffer stays.
    surfaces.picture1[0].at(0, 0) = 0x00123456;
    // 3.6 and 3.5 are both drawn at x 4, so nothing is composed and the mark survives.
    model->timetable(1).trainTypes[2].spriteX = 3.6; // still drawn at x 4
    EXPECT_TRUE(refreshScene(*model, surfaces, kSeen).empty());
    EXPECT_EQ(surfaces.picture1[0].at(0, 0), 0x00123456u);
    // Put back because the next refresh does not reach (0, 0).
    surfaces.picture1[0].at(0, 0) = fullFrame().at(0, 0);

    model->timetable(1).trainTypes[2].spriteX = 6;
    // Train 1 is 5 x 3: its box moves from {4, 1, 9, 4} to {6, 1, 11, 4}, together {4, 1, 11, 4}.
    EXPECT_EQ(refreshScene(*model, surfaces, kSeen), (std::vector<PixelRect>{{4, 1, 11, 4}}));
    expectSeenAsFullFrame("train moved");

    model->scene.layers[3].y = 2;
    EXPECT_EQ(refreshScene(*model, surfaces, kSeen), (std::vector<PixelRect>{{0, 0, kSeen, 6}}));
    expectSeenAsFullFrame("layer moved");
}

} // namespace
