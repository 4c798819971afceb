// Draws and writes the demo drive and the program's built-in pictures.
// Usage: make_demo_drive <drive folder> <resource folder>

#include "tools/demo_drive.h"
#include "tools/demo_resources.h"

#include "platform/failure.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <drive folder> <resource folder>\n", argv[0]);
        return 2;
    }
    // Text is drawn without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        writeProgramResources(argv[2]);
        writeDemoDrive(argv[1]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "make_demo_drive: %s\n", failure.what());
        return 1;
    }
    return 0;
}
