#include "boards/board_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole systemColourRole(std::uint32_t index) {
    switch (index) {
    case 0x03: // inactive title bar
        return QPalette::Mid;
    case 0x05: // window background, the normal cell colour
        return QPalette::Base;
    case 0x06: // window frame
    case 0x08: // window text
        return QPalette::Text;
    case 0x0A: // active border
        return QPalette::Midlight;
    default: // 0x0F, button face
        return QPalette::Button;
    }
}

} // namespace

QColor boardColour(std::uint32_t colour) {
    if (colour & 0x80000000u)
        return QGuiApplication::palette().color(systemColourRole(colour & 0xFFu));
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
