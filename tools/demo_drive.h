#pragma once

#include <filesystem>

// Writes the demo drive under `driveRoot` ("Program Files/Quorral2/..."): stations, their
// pictures and sounds, kiosk files and kiosk pictures. What an earlier run left in
// "Program Files/Quorral2" is removed first.
void writeDemoDrive(const std::filesystem::path& driveRoot);
