/*
 * Defines the demo train fleet and turns it into sprite pictures. demoFleet builds the list once,
 * on its first call, and returns the same vector after that. fleetTrain searches that list by
 * picture name. trainPictures paints each train twice, doors closed and then doors open, and masks
 * each painting.
 */
#include "tools/demo_fleet.h"

#include "tools/demo_files.h"
#include "tools/demo_painting.h"

#include "platform/failure.h"

namespace {

// Fills a TrainLook field by field. Any field not set here, such as the window colour, keeps
// TrainLook's default.
TrainLook look(int cars, QColor body, QColor stripe, int doorsPerCar, bool streamlined = false) {
    TrainLook l;
    l.cars = cars;
    l.body = body;
    l.stripe = stripe;
    l.doorsPerCar = doorsPerCar;
    l.streamlined = streamlined;
    return l;
}

} // namespace

const std::vector<FleetTrain>& demoFleet() {
    // A function-local static, so the references that fleetTrain returns stay valid for the whole
    // run.
    static const std::vector<FleetTrain> fleet = {
        {"電車2両", 380, look(2, QColor(236, 236, 232), QColor(230, 120, 30), 2)},
        {"電車4両", 700, look(4, QColor(214, 218, 222), QColor(40, 150, 80), 3)},
        {"快速6両", 1200, look(6, QColor(240, 236, 222), QColor(226, 96, 24), 3)},
        {"急行7両", 1400, look(7, QColor(236, 226, 200), QColor(176, 30, 40), 2)},
        {"特急8両", 1600,
         look(8, QColor(246, 246, 248), QColor(20, 60, 170), 1, /*streamlined=*/true)},
    };
    return fleet;
}

const FleetTrain& fleetTrain(std::string_view imageName) {
    // A linear search: on a duplicate name, the first entry wins.
    for (const auto& train : demoFleet())
        if (train.imageName == imageName)
            return train;
    throw Failure("no demo train is named " + std::string(imageName));
}

std::vector<std::pair<std::string, QImage>> trainPictures() {
    std::vector<std::pair<std::string, QImage>> pictures;
    for (const auto& train : demoFleet())
        for (bool open : {false, true}) {
            // The picture starts out transparent, so maskedSprite's alpha test treats everything
            // outside the train as scene.
            QImage sprite = blankPicture(train.width, kTrainHeight);
            QPainter painter(&sprite);
            drawTrainSide(painter, QRectF(0, 0, train.width, kTrainHeight), train.look, open);
            // The painter is ended so the drawing is complete before the picture is masked. Five
            // trains give ten pictures, with each closed picture just before its open one.
            painter.end();
            pictures.emplace_back(train.imageName + (open ? "開" : ""), maskedSprite(sprite));
        }
    return pictures;
}
