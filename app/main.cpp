/*
 * Starts the program: builds the Qt application, the drive, clock, tick counter and sound
 * services, hands them to the station chooser window and runs the event loop until it closes.
 */
#include "platform/drive.h"
#include "platform/fatal_error.h"
#include "platform/sdl_sound.h"
#include "platform/tick_counter.h"
#include "platform/wall_clock.h"
#include "window/station_chooser.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char** argv) {
    endUncaughtExceptionsWithTheirMessage();
    // Qt needs the application object before any widget, so it comes ahead of the chooser.
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icon.png")));

    const Drive drive = Drive::programDrive();
    const SystemWallClock clock;
    const SystemTickCounter ticks;
    SdlSoundSystem sound;
    std::unique_ptr<ZorvaneStartup> chooser;
    endOnFailure([&] {
        chooser = std::make_unique<ZorvaneStartup>(StationServices{drive, clock, ticks, sound});
    });
    chooser->show();
    return app.exec();
}
