#include "tests/support/temp_folder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <optional>

// Every test program runs headless: widgets on the offscreen platform, sound on the dummy driver.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // Without a session's runtime folder Qt makes one in the temporary folder and leaves it.
    std::optional<TempFolder> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime->path().native()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
