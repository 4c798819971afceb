#pragma once

#include <QColor>
#include <cstdint>

// A colour in the windows' own form: 0x00BBGGRR, or 0x800000nn for the system colour of
// index nn, which stands for the matching role of the application's palette.
QColor resolveColour(std::uint32_t value);
