#pragma once

#include <QColor>

#include <cstdint>

// The colour a board widget shows for a stored colour: 0x00BBGGRR as it is, 0x800000nn as
// the palette role that stands for system colour nn.
QColor boardColour(std::uint32_t colour);
