#include "platform/system_colour.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace {
// The palette role standing for each system colour index 0x00 .. 0x18.
constexpr std::array<QPalette::ColorRole, 0x19> systemRoles = {
    QPalette::Button,          // 0x00 scroll bar
    QPalette::Dark,            // 0x01 desktop
    QPalette::Highlight,       // 0x02 active caption
    QPalette::Mid,             // 0x03 inactive caption
    QPalette::Window,          // 0x04 menu
    QPalette::Base,            // 0x05 window background
    QPalette::Shadow,          // 0x06 window frame
    QPalette::WindowText,      // 0x07 menu text
    QPalette::Text,            // 0x08 window text
    QPalette::HighlightedText, // 0x09 caption text
    QPalette::Midlight,        // 0x0A active border
    QPalette::Window,          // 0x0B inactive border
    QPalette::Mid,             // 0x0C application workspace
    QPalette::Highlight,       // 0x0D highlight
    QPalette::HighlightedText, // 0x0E highlighted text
    QPalette::Button,          // 0x0F button face
    QPalette::Dark,            // 0x10 button shadow
    QPalette::Mid,             // 0x11 grey text
    QPalette::ButtonText,      // 0x12 button text
    QPalette::WindowText,      // 0x13 inactive caption text
    QPalette::Light,           // 0x14 3-D highlight
    QPalette::Shadow,          // 0x15 dark 3-D shadow
    QPalette::Midlight,        // 0x16 3-D light
    QPalette::ToolTipText,     // 0x17 tool-tip text
    QPalette::ToolTipBase,     // 0x18 tool-tip background
};
} // namespace

QColor resolveColour(std::uint32_t value) {
    if (value & 0x80000000u) {
        std::uint32_t index = value & 0xFFu;
        return QApplication::palette().color(index < systemRoles.size() ? systemRoles[index]
                                                                        : QPalette::Window);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
