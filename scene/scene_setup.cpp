/*
 * Loads a station's overlay, background and layer pictures from the picture folder into the
 * Picture1 surfaces, builds the closed- and open-door picture paths of every train type of both
 * timetables, and puts every train sprite back at its entry position.
 */
#include "scene/scene_setup.h"

#include "platform/picture_file.h"

#include <algorithm>
#include <string>

namespace {

std::filesystem::path picturePath(const Drive& drive, const std::string& fileName) {
    return Drive::resolve(drive.folder(folders::pictures), fileName);
}

Surface loadNamedPicture(const Drive& drive, const std::string& name) {
    return loadPicture(picturePath(drive, name + ".bmp"));
}

} // namespace

void setUpSceneSurfaces(const StationModel& model, SceneSurfaces& surfaces, const Drive& drive,
                        int sceneHeight) {
    // A negative sceneHeight is held to 0, giving a back buffer with no rows.
    surfaces.picture1[0] =
        Surface(kBackBufferWidth, std::max(0, sceneHeight), toPixel(kBackBufferColour));
    surfaces.composed.reset();   // the new buffer shows no frame, and the next pass composes all
    surfaces.still.reset();      // the scene pictures are new
    surfaces.trainPictures = {}; // every train picture given from now on is a new one
    surfaces.picture1[1] = loadNamedPicture(drive, model.scene.overlayImage);
    surfaces.picture1[2] = loadNamedPicture(drive, model.scene.backgroundImage);
}

void loadSceneLayers(const StationModel& model, SceneSurfaces& surfaces, const Drive& drive) {
    for (int n = 1; n <= kSceneLayers; ++n)
        surfaces.picture1[layerSurface(n)] =
            loadNamedPicture(drive, model.scene.layers[n].imageName);
}

void buildTrainImagePaths(StationModel& model, const Drive& drive) {
    for (int t = 1; t <= 2; ++t) {
        for (TrainType& type : model.timetable(t).trainTypes) {
            type.closedImagePath = picturePath(drive, type.imageName + ".bmp").string();
            // Only path names are made here; the open-door name is the closed one's with a suffix
            // before the extension.
            type.openImagePath = picturePath(drive, type.imageName + "開.bmp").string();
        }
    }
}

// Every type of both timetables is reset, whether a slot uses it or not; an entryDistance of 30
// gives spriteX -30.
void resetSpritePositions(StationModel& model) {
    for (int t = 1; t <= 2; ++t)
        for (TrainType& type : model.timetable(t).trainTypes)
            type.spriteX = -type.entryDistance;
}
