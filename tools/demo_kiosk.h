#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

// The kiosk of the demo drive: for each kind, kiosk files of a title and twenty entries and
// the pictures they name.
struct DemoKioskKind {
    std::string fileFolder;    // the kind's kiosk file folder, in the system's own form
    std::string pictureFolder; // its kiosk picture folder
    std::vector<std::pair<std::string, std::string>> files; // name, encoded contents
    std::vector<std::pair<std::string, QImage>> pictures;   // base name, picture
};

std::vector<DemoKioskKind> demoKiosk();
