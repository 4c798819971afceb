#include "kiosk/system_colour.h"

#include <QApplication>
#include <QPalette>

namespace {
QPalette::ColorRole paletteRole(std::uint32_t index) {
    switch (index) {
    case 0x00: // scroll bar
    case 0x0F: // button face
        return QPalette::Button;
    case 0x05: // window background
        return QPalette::Base;
    case 0x08: // window text
        return QPalette::Text;
    case 0x0A: // active border
        return QPalette::Midlight;
    case 0x0B: // inactive border
        return QPalette::Window;
    case 0x0C: // application workspace
        return QPalette::Mid;
    case 0x15: // dark 3-D shadow
        return QPalette::Shadow;
    case 0x16: // 3-D light
        return QPalette::Light;
    case 0x18: // tool-tip background
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}
} // namespace

QColor resolveColour(std::uint32_t value) {
    if (value & 0x80000000u)
        return QApplication::palette().color(paletteRole(value & 0xFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
