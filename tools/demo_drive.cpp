#include "tools/demo_drive.h"

void writeDemoDrive(const std::filesystem::path& driveRoot) {
    std::filesystem::create_directories(driveRoot / "Program Files" / "Quorral2");
}
