/*
 * Tests that scene set-up fills the numbered picture surfaces from bitmaps in a drive's pictures
 * folder, builds train image paths and places sprites. Each test gets a fresh temporary folder, a
 * drive rooted in it, an empty model and empty surfaces. writePicture saves solid-colour BMPs
 * there before the function under test runs, so each expectation can be traced to a file's size
 * and colour.
 */
#include "platform/failure.h"
#include "scene/scene_setup.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class SceneSetup : public ::testing::Test {
protected:
    // drive can be built from dir.path() only because dir is declared before drive. The pictures
    // folder is made here so that writePicture can save into it.
    SceneSetup() : drive(dir.path()) { fs::create_directories(pictures()); }

    fs::path pictures() const { return drive.folder(folders::pictures); }

    // A w x h picture file whose every pixel is (r, 0, 0), the colour value 0x000000rr.
    void writePicture(const std::string& fileName, int w, int h, int red) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(red, 0, 0));
        // In a void helper, ASSERT_TRUE returns only from the helper, so a failed save is reported
        // but the test carries on.
        ASSERT_TRUE(image.save(QString::fromStdString((pictures() / fileName).string()), "BMP"));
    }

    const TempFolder dir;
    Drive drive;
    std::unique_ptr<StationModel> model = std::make_unique<StationModel>();
    SceneSurfaces surfaces;
};

TEST_F(SceneSetup, BackBufferOverlayAndBackgroundTakeTheirSizes) {
    model->scene.overlayImage = "panel";
    model->scene.backgroundImage = "ホーム";
    writePicture("panel.bmp", 7, 3, 0x11);
    writePicture("ホーム.bmp", 30, 5, 0x22);
    // 183 becomes the back buffer's height. Its width is the fixed 1600 and it is filled with
    // kBackBufferColour. Surfaces 1 and 2 take the overlay's and the background's own sizes,
    // including a file name that is not ASCII.
    setUpSceneSurfaces(*model, surfaces, drive, 183);
    EXPECT_EQ(surfaces.picture1[0].width, 1600);
    EXPECT_EQ(surfaces.picture1[0].height, 183);
    EXPECT_EQ(surfaces.picture1[0].pixels.size(), 1600u * 183u);
    EXPECT_EQ(surfaces.picture1[0].at(1599, 182), toPixel(kBackBufferColour));
    EXPECT_EQ(surfaces.picture1[1].width, 7);
    EXPECT_EQ(surfaces.picture1[1].height, 3);
    EXPECT_EQ(surfaces.picture1[1].at(6, 2), toPixel(0x11));
    EXPECT_EQ(surfaces.picture1[2].width, 30);
    EXPECT_EQ(surfaces.picture1[2].height, 5);
    EXPECT_EQ(surfaces.picture1[2].at(29, 4), toPixel(0x22));
}

TEST_F(SceneSetup, LayersLandOnTheirSurfacesWhateverTheCaseOfTheFileName) {
    const char* files[] = {"", "l1.bmp", "L2.BMP", "l3.Bmp", "l4.bmp", "l5.bmp"};
    for (int n = 1; n <= 5; ++n) {
        model->scene.layers[n].imageName = "l" + std::to_string(n);
        // Layer n is 2n x n pixels with red value n, so each surface shows which layer landed on
        // it: layer 3 is 6 x 3 with red 3.
        writePicture(files[n], 2 * n, n, n);
    }
    loadSceneLayers(*model, surfaces, drive);
    // Layer n lands on surface surfaceOfLayer[n]: 1→3, 2→4, 3→8, 4→9, 5→5. Entry 0 is only there
    // so the index can be the layer number.
    const int surfaceOfLayer[] = {0, 3, 4, 8, 9, 5};
    for (int n = 1; n <= 5; ++n) {
        const Surface& s = surfaces.picture1[surfaceOfLayer[n]];
        EXPECT_EQ(s.width, 2 * n) << "layer " << n;
        EXPECT_EQ(s.height, n) << "layer " << n;
        EXPECT_EQ(s.at(0, 0), toPixel(std::uint32_t(n))) << "layer " << n;
    }
}

TEST_F(SceneSetup, TheFirstPictureThatFailsEndsTheSetUpThere) {
    for (const char* name : {"panel", "bg", "l1", "l2", "l3", "l4", "l5"})
        writePicture(std::string(name) + ".bmp", 4, 2, 0x33);
    model->scene.overlayImage = "panel";
    model->scene.backgroundImage = "bg";
    for (int n = 1; n <= 5; ++n)
        model->scene.layers[n].imageName = "l" + std::to_string(n);

    struct Case {
        std::string missing;     // the picture that is not there
        std::vector<int> loaded; // surfaces that received their picture before the failure
        std::vector<int> untouched;
    };
    // Pictures load in the order back buffer (0), panel (1), bg (2), l1 (3), l2 (4), l3 (8), l4
    // (9), l5 (5). With l3 missing, surfaces 0 to 4 are filled and 5, 8 and 9 stay empty.
    const Case cases[] = {
        {"panel", {0}, {1, 2, 3, 4, 5, 8, 9}},
        {"bg", {0, 1}, {2, 3, 4, 5, 8, 9}},
        {"l3", {0, 1, 2, 3, 4}, {5, 8, 9}},
        {"l5", {0, 1, 2, 3, 4, 8, 9}, {5}},
    };
    for (const Case& c : cases) {
        const fs::path file = pictures() / (c.missing + ".bmp");
        // Only this case's picture is moved aside, and it is put back at the end of the loop, so
        // every case has exactly one missing file.
        fs::rename(file, pictures() / "aside");
        // Surfaces from the previous case are cleared, so "untouched" really means this set-up
        // left them empty.
        surfaces = SceneSurfaces{};
        try {
            setUpSceneSurfaces(*model, surfaces, drive, 10);
            loadSceneLayers(*model, surfaces, drive);
            ADD_FAILURE() << "no failure without " << c.missing;
        } catch (const Failure& f) {
            // The failure's message must name the missing file's full path.
            EXPECT_NE(std::string(f.what()).find(file.string()), std::string::npos) << f.what();
        }
        for (int i : c.loaded)
            EXPECT_FALSE(surfaces.picture1[i].empty()) << "surface " << i << ", " << c.missing;
        for (int i : c.untouched)
            EXPECT_TRUE(surfaces.picture1[i].empty()) << "surface " << i << ", " << c.missing;
        fs::rename(pictures() / "aside", file);
    }
}

// A picture the sprite surfaces held before a new set-up is a new picture to them after it.
TEST_F(SceneSetup, TrainPicturesHeldBeforeAreGivenAnewAfterIt) {
    writePicture("bg.bmp", 4, 2, 0x33);
    model->scene.overlayImage = "bg";
    model->scene.backgroundImage = "bg";
    const auto picture = std::make_shared<const Surface>(2, 1, 0x44);
    for (int t = 1; t <= 2; ++t)
        setTrainPicture(surfaces, t, picture);
    // Set-up forgets which picture each sprite surface holds. Handing over the same pointer again
    // therefore counts again, giving {2, 2} rather than the {1, 1} an unchanged holder keeps.
    setUpSceneSurfaces(*model, surfaces, drive, 10);
    for (int t = 1; t <= 2; ++t)
        setTrainPicture(surfaces, t, picture);
    EXPECT_EQ(surfaces.trainPicturesGiven, (std::array<std::uint64_t, 2>{2, 2}));
}

TEST_F(SceneSetup, TrainImagePathsAreBuiltForEveryTypeWithoutOpeningAFile) {
    // Only ef81.BMP exists. Its closed path takes the file's own case, and the others still get
    // paths. An empty name gives ".bmp", a backslash becomes "/", and "開" before ".bmp" marks the
    // open picture.
    writePicture("ef81.BMP", 2, 1, 0);
    struct Case {
        int t, k;
        std::string imageName, closed, open;
    };
    const Case cases[] = {
        {1, 0, "EF65", "EF65.bmp", "EF65開.bmp"},
        {1, 19, "", ".bmp", "開.bmp"},
        {2, 0, "EF81", "ef81.BMP", "EF81開.bmp"},
        {2, 7, "特急 はと", "特急 はと.bmp", "特急 はと開.bmp"},
        {2, 19, "sub\\kiha", "sub/kiha.bmp", "sub/kiha開.bmp"},
    };
    for (const Case& c : cases)
        model->timetable(c.t).trainTypes[c.k].imageName = c.imageName;
    buildTrainImagePaths(*model, drive);
    for (const Case& c : cases) {
        const TrainType& type = model->timetable(c.t).trainTypes[c.k];
        EXPECT_EQ(type.closedImagePath, (pictures() / c.closed).string());
        EXPECT_EQ(type.openImagePath, (pictures() / c.open).string());
    }
    EXPECT_EQ(model->timetable(2).trainTypes[3].closedImagePath, (pictures() / ".bmp").string());
}

TEST_F(SceneSetup, ATrainImageNameThatLeavesThePictureFolderIsRefused) {
    // A name that climbs out of the pictures folder must throw rather than give a path.
    model->timetable(2).trainTypes[4].imageName = "..\\..\\secret";
    EXPECT_THROW(buildTrainImagePaths(*model, drive), Failure);
}

TEST_F(SceneSetup, EverySpriteStartsItsEntryDistanceLeftOfTheFrame) {
    for (int t = 1; t <= 2; ++t) {
        for (int k = 0; k < kTrainTypes; ++k) {
            TrainType& type = model->timetable(t).trainTypes[k];
            // Each distance is distinct, such as 203.5 for timetable 2, type 3. 777 is there to
            // prove every spriteX is overwritten to minus its distance.
            type.entryDistance = t * 100 + k + 0.5;
            type.spriteX = 777;
        }
    }
    // A negative distance puts the sprite to the right: -40 gives spriteX 40.
    model->timetable(2).trainTypes[5].entryDistance = -40;
    resetSpritePositions(*model);
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < kTrainTypes; ++k)
            EXPECT_EQ(model->timetable(t).trainTypes[k].spriteX,
                      -model->timetable(t).trainTypes[k].entryDistance)
                << t << "/" << k;
    EXPECT_EQ(model->timetable(2).trainTypes[5].spriteX, 40);
}

} // namespace
