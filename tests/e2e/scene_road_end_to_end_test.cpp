#include "core/clock_face.h"
#include "scene/compositor.h"
#include "scene/sprite_places.h"
#include "tests/e2e/running_program.h"
#include "tests/support/bmp_file.h"
#include "tests/support/colour_value.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/scene_view.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kSeenWidth = 933; // the main window's scene view, inside its border
constexpr int kSeenHeight = 183;
constexpr int kTrainWidth = 60;
constexpr int kTrainHeight = 20;
constexpr std::uint32_t kOpenDoors2 = 0x00C000C0;
// Half the main loop's pace, as on a slower computer: the trains cover half the distance in a
// second, and the road takes half the passes. The screen's frames come at half their pace too,
// on three of every five passes as at full pace.
constexpr int kPassesPerSecond = 50;
constexpr int kScreenFramesPerSecond = 30;

// A picture file whose pixel (x, y) has the colour `colour(x, y)` (0x00BBGGRR).
void writePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<std::uint32_t(int, int)>& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, storedColour(colour(x, y)));
    writeBmp(image, file);
}

// A masked bitmap w x h drawn: `colour` where (x + y) % 4 != 0, a hole elsewhere.
void writeSprite(const std::filesystem::path& file, int w, int h, std::uint32_t colour) {
    writePicture(file, 2 * w, h, [=](int x, int y) -> std::uint32_t {
        const bool shows = (x % w + y) % 4 != 0;
        return x < w ? (shows ? colour : 0) : (shows ? 0 : 0x00FFFFFF);
    });
}

// "道.CSV": both boards' 10:20 trains, at y 30 and 45, enter 300 pixels left of the scene at
// one pixel a pass, stand with open doors at x 76 and 126, and leave: board 1's on to
// the right, board 2's back to the left. Layers lie over and under their roads, the overlay
// panel covers the scene from y 120 down, under layers 5 and 4.
void writeRoadStation(const ProgramDrive& drive) {
    const auto pictures = drive.drive.folder(folders::pictures);
    StationModel m = WindowFixture::station("道駅");
    m.scene.backgroundImage = "野";
    m.scene.overlayImage = "板";
    m.scene.overlayY = 120;
    const SceneLayer layers[] = {{},
                                 {"層1", 100, 25, 200, 40},
                                 {"層2", 250, 35, 120, 20},
                                 {"層3", 330, 0, 60, 183},
                                 {"層4", 500, 40, 300, 100},
                                 {"層5", 0, 110, 933, 30}};
    for (int n = 1; n <= kSceneLayers; ++n) {
        m.scene.layers[n] = layers[n];
        writeSprite(pictures / (layers[n].imageName + ".bmp"), layers[n].width, layers[n].height,
                    0x00101010 * std::uint32_t(n));
    }
    for (int t = 1; t <= 2; ++t) {
        for (TrainType& type : m.timetable(t).trainTypes) {
            type.imageName = "車" + std::to_string(t);
            type.entryDistance = 300;
            type.spriteY = t == 1 ? 30 : 45;
            type.spriteWidth = kTrainWidth;
            type.spriteHeight = kTrainHeight;
            type.topSpeed = 1;
            type.runInSeconds = t == 1 ? 3 : 4;
            type.departureMode = t == 1 ? "直" : "戻";
        }
    }
    writeStationFile(drive.drive.folder(folders::stations), "道.CSV", m);
    writePicture(pictures / "野.bmp", 1600, 190,
                 [](int x, int y) { return std::uint32_t(y) << 16 | std::uint32_t(x); });
    writePicture(pictures / "板.bmp", 1600, 190,
                 [](int x, int y) { return 0x00404000u + std::uint32_t(x * y % 97); });
    writeSprite(pictures / "車1.bmp", kTrainWidth, kTrainHeight, kClosedDoors);
    writeSprite(pictures / "車1開.bmp", kTrainWidth, kTrainHeight, kOpenDoors);
    writeSprite(pictures / "車2.bmp", kTrainWidth, kTrainHeight, kClosedDoors);
    writeSprite(pictures / "車2開.bmp", kTrainWidth, kTrainHeight, kOpenDoors2);
}

// The frame a pass used to compose: the back buffer cleared, then composed whole. The scene
// pictures are copied once; the train pictures whenever a train is given a new one.
class FullComposition {
public:
    explicit FullComposition(const SceneSurfaces& surfaces) : surfaces_(surfaces) {}

    const Surface& frame(const StationModel& model, const SceneSurfaces& running) {
        for (int i : {6, 7})
            if (surfaces_.picture1[i].pixels != running.picture1[i].pixels)
                surfaces_.picture1[i] = running.picture1[i];
        surfaces_.picture1[0].fill(toPixel(kBackBufferColour));
        composeScene(model, surfaces_);
        return surfaces_.picture1[0];
    }

private:
    SceneSurfaces surfaces_;
};

// The seen columns of a frame.
QImage seenPart(const Surface& frame) {
    return QImage(reinterpret_cast<const uchar*>(frame.pixels.data()), kSeenWidth, kSeenHeight,
                  qsizetype(frame.width) * 4, QImage::Format_RGB32);
}

// Where the back buffer or the view first differ from the full composition within the seen
// columns; empty where they do not.
std::string firstDifference(const Surface& back, const Surface& expected, const QImage& shown) {
    for (int y = 0; y < kSeenHeight; ++y)
        if (std::memcmp(&back.pixels[std::size_t(y) * back.width],
                        &expected.pixels[std::size_t(y) * expected.width], kSeenWidth * 4) != 0)
            return "back buffer, row " + std::to_string(y);
    return shown == seenPart(expected) ? "" : "view";
}

// What a pass shows of a train: '.' nothing, else its picture, 'C' closed doors, 'O' open.
char shownTrain(Station& station, int t) {
    const Surface& sprite = station.surfaces().picture1[t == 1 ? 6 : 7];
    const std::optional<SpritePlace> place = trainPlace(station.model(), t);
    if (sprite.empty() || !place || place->x + place->width <= 0 || place->x >= kSeenWidth)
        return '.';
    return toColourValue(sprite.at(1, 0)) == kClosedDoors ? 'C' : 'O';
}

// The real start-up and passes of a station, kPassesPerSecond a second with the clock tick
// moving the second on, from before both trains appear until after both have left; the scene
// view takes what each frame composed, as the main window's pass does. On every frame, what
// the view shows and the back buffer's seen columns hold equal the full composition pixel for
// pixel, however far the trains moved in the passes since the last frame.
TEST(SceneRoadEndToEnd, TheViewShowsTheFullCompositionOnEveryFrameOfBothTrainsRoads) {
    ProgramDrive drive;
    writeRoadStation(drive);
    drive.clock.set(clockAt(2024, 1, 6, 7, 10, 19, 18));
    Station station(drive.services());
    station.startUp("道.CSV", kSeenHeight, kSeenWidth);
    station.enterMainLoop(kScreenFramesPerSecond);
    SceneView view;
    view.resize(kSeenWidth + 4, kSeenHeight + 4);
    ASSERT_EQ(view.contentsRect().size(), QSize(kSeenWidth, kSeenHeight));
    FullComposition full(station.surfaces());
    QImage shown(kSeenWidth, kSeenHeight, QImage::Format_RGB32); // what the view shows

    std::string road[2] = {".", "."}; // each train as shown, one letter per change
    int passesBetweenFrames = 0;
    int framesComposingNothing = 0;
    int framesComposingPart = 0;
    for (int second = 0; second < 74; ++second) {
        drive.clock.advanceSeconds(second == 0 ? 0 : 1);
        tickClock(station.model(), drive.clock.now());
        for (int pass = 0; pass < kPassesPerSecond; ++pass) {
            drive.ticks.advance(1000 / kPassesPerSecond);
            const std::optional<std::vector<PixelRect>> changed = station.pass();
            for (int t = 1; t <= 2; ++t)
                if (const char shown = shownTrain(station, t); shown != road[t - 1].back())
                    road[t - 1] += shown;
            if (!changed) {
                ++passesBetweenFrames;
                continue;
            }
            view.showFrame(station.surfaces().picture1[0], *changed);
            framesComposingNothing += changed->empty();
            framesComposingPart += !changed->empty() && changed->front().right < kSeenWidth;

            const Surface& expected = full.frame(station.model(), station.surfaces());
            view.render(&shown, {}, view.contentsRect());
            ASSERT_EQ(firstDifference(station.surfaces().picture1[0], expected, shown), "")
                << "second " << second << " pass " << pass;
        }
    }
    // Both trains came in, stood with their doors open, closed them and left, while two of
    // every five passes composed nothing and most frames nothing or only a train's rows.
    EXPECT_EQ(road[0], ".COC.");
    EXPECT_EQ(road[1], ".COC.");
    EXPECT_NEAR(passesBetweenFrames, 74 * kPassesPerSecond * 2 / 5, 1);
    EXPECT_GT(framesComposingNothing, 500);
    EXPECT_GT(framesComposingPart, 600);
}

// 終点駅 and 乗換駅 have the same scene but for their backgrounds. After the change from one to
// the other at 10:19:46, while both stations' 10:20 trains stand at the platform, the view and
// the back buffer show the full composition of 乗換駅's scene, on its own background.
TEST(SceneRoadEndToEnd, AStationChangeShowsTheNewStationsScene) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 10, 19, 45));
    Quorral2& window = program.window();
    program.runSeconds(1);
    ASSERT_EQ(sceneViewImage(window).pixelColor(10, 10), storedColour(kGround));

    program.changeStation("F.CSV");
    program.runSeconds(1);

    Station& station = window.station();
    FullComposition full(station.surfaces());
    const Surface& expected = full.frame(station.model(), station.surfaces());
    const QImage shown = sceneViewImage(window).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(firstDifference(station.surfaces().picture1[0], expected, shown), "");
    EXPECT_EQ(shown.pixelColor(10, 10), storedColour(kTransferGround));
    EXPECT_EQ(shown.pixelColor(ProgramDrive::kStopX, 70), storedColour(kOpenDoors));
}

} // namespace
