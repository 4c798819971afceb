/*
 * Checks frame keys: frameKey records what a frame over the seen rectangle depends on, and
 * changedAreas compares two keys and lists the rectangles to compose again. TwoTrains builds a
 * scene whose two timetables each place a train through their current slot's type. Each case
 * changes one thing: a moved train gives its old and new boxes, clipped to the seen columns, and a
 * changed layer or overlay gives the whole seen area.
 */
#include "scene/frame_key.h"
#include "scene/scene_surfaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A scene seen 100 x 50: train 1 (type 2) at (10, 5), 30 x 8; train 2 (type 0) at (40, 20),
// 20 x 6, with a picture; layer 1 and the overlay somewhere.
struct TwoTrains {
    TwoTrains() {
        model->scene.layers[1] = {"", 3, 4, 10, 10};
        model->scene.overlayY = 40;
        placeTrain(1, 2, 10, 5, 30, 8);
        placeTrain(2, 0, 40, 20, 20, 6);
        setTrainPicture(surfaces, 2, picture2);
    }

    // The box comes from the type that slot 7 points to, so changing the slot or its type index
    // moves the train as much as changing its position.
    void placeTrain(int t, int k, double x, double y, int w, int h) {
        TimetableState& state = model->timetable(t).state;
        state.currentSlot = 7;
        state.slotTypeIndex[7] = std::int16_t(k);
        TrainType& type = model->timetable(t).trainTypes[k];
        type.spriteX = x;
        type.spriteY = y;
        type.spriteWidth = std::int16_t(w);
        type.spriteHeight = std::int16_t(h);
    }

    TrainType& type(int t) {
        const TimetableState& state = model->timetable(t).state;
        return model->timetable(t).trainTypes[state.slotTypeIndex[state.currentSlot]];
    }

    FrameKey key(int columns = 100) const {
        return frameKey(*model, surfaces, {0, 0, columns, 50});
    }

    std::unique_ptr<StationModel> model = std::make_unique<StationModel>();
    SceneSurfaces surfaces;
    std::shared_ptr<const Surface> picture2 = std::make_shared<const Surface>(4, 2);
};

TEST(FrameKeys, OnlyTheAreasThatMayDifferAreComposed) {
    const PixelRect all{0, 0, 100, 50};
    struct Case {
        std::string name;
        std::function<void(TwoTrains&)> change;
        std::vector<PixelRect> areas;
    };
    // 10.4 is still drawn at 10 and changes nothing. Moving train 1 to 13 joins {13, 5, 43, 13}
    // with the old {10, 5, 40, 13}, giving {10, 5, 43, 13}. Train 2 at 18.5 is drawn at row 18, so
    // its area is {40, 18, 60, 26}.
    const Case cases[] = {
        {"nothing", [](TwoTrains&) {}, {}},
        {"a train moves within its drawn pixel",
         [](TwoTrains& f) { f.type(1).spriteX = 10.4; },
         {}},
        {"a train moves", [](TwoTrains& f) { f.type(1).spriteX = 13; }, {{10, 5, 43, 13}}},
        {"a train moves up", [](TwoTrains& f) { f.type(2).spriteY = 18.5; }, {{40, 18, 60, 26}}},
        {"both trains move",
         [](TwoTrains& f) {
             f.type(1).spriteX = 11;
             f.type(2).spriteX = 36;
         },
         {{10, 5, 41, 13}, {36, 20, 60, 26}}},
        {"a picture is given",
         [](TwoTrains& f) {
             // A new picture of the same size counts as a change to train 2's box; giving the held
             // pointer again does not.
             setTrainPicture(f.surfaces, 2, std::make_shared<const Surface>(4, 2));
         },
         {{40, 20, 60, 26}}},
        {"the picture held is given again",
         [](TwoTrains& f) { setTrainPicture(f.surfaces, 2, f.picture2); },
         {}},
        {"a train leaves the seen columns",
         [](TwoTrains& f) { f.type(1).spriteX = -300; },
         {{10, 5, 40, 13}}},
        {"a train reaches beyond them",
         [](TwoTrains& f) { f.type(2).spriteX = 95; },
         {{40, 20, 100, 26}}},
        {"a train moves beyond them",
         [](TwoTrains& f) { f.type(1).spriteX = 2e12; },
         {{10, 5, 40, 13}}},
        {"a train's slot is left without a type",
         [](TwoTrains& f) { f.model->timetable(1).state.slotTypeIndex[7] = kTrainTypes; },
         {{10, 5, 40, 13}}},
        {"the next slot's type stands elsewhere",
         [](TwoTrains& f) {
             // Type 3 of slot 8 stands at (50, 30) and is 5 x 5, so the old box is joined with
             // {50, 30, 55, 35}.
             f.model->timetable(2).state.currentSlot = 8;
             f.model->timetable(2).state.slotTypeIndex[8] = 3;
             f.model->timetable(2).trainTypes[3] = {};
             f.model->timetable(2).trainTypes[3].spriteX = 50;
             f.model->timetable(2).trainTypes[3].spriteY = 30;
             f.model->timetable(2).trainTypes[3].spriteWidth = 5;
             f.model->timetable(2).trainTypes[3].spriteHeight = 5;
         },
         {{40, 20, 60, 35}}},
        {"the overlay moves", [](TwoTrains& f) { f.model->scene.overlayX = 1; }, {all}},
        {"a layer moves", [](TwoTrains& f) { f.model->scene.layers[4].y = 1; }, {all}},
        {"a layer is resized", [](TwoTrains& f) { f.model->scene.layers[1].width = 9; }, {all}},
    };
    // A box that leaves the seen columns adds nothing of its own, and one reaching past them is
    // cut at column 100: x 95 gives {40, 20, 100, 26}.
    for (const Case& c : cases) {
        TwoTrains f;
        const FrameKey before = f.key();
        c.change(f);
        EXPECT_EQ(changedAreas(before, f.key()), c.areas) << c.name;
    }
}

TEST(FrameKeys, ANewBufferOrOtherSeenColumnsAreComposedWhole) {
    const TwoTrains s;
    // With no earlier key, or with other seen columns, the whole new seen area is listed; with no
    // columns seen, nothing is listed.
    EXPECT_EQ(changedAreas(std::nullopt, s.key()), (std::vector<PixelRect>{{0, 0, 100, 50}}));
    EXPECT_EQ(changedAreas(s.key(100), s.key(60)), (std::vector<PixelRect>{{0, 0, 60, 50}}));
    EXPECT_TRUE(changedAreas(std::nullopt, s.key(0)).empty());
}

} // namespace
