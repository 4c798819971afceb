/*
 * resolveColour reads a value with a clear top byte as 0x00BBGGRR, so 0x000080FF gives red 255,
 * green 128 and blue 0, and it reads each listed 0x8000000N value as a role of the application's
 * palette, such as 0x80000005 as Base.
 */
#include "platform/system_colour.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(ResolveColour, PlainValuesAreBlueGreenRedAndSystemValuesPaletteRoles) {
    const QPalette palette = QApplication::palette();
    struct Case {
        std::uint32_t value;
        QColor expected;
    };
    for (const Case& c :
         {Case{0x000080FF, QColor(255, 128, 0)}, Case{0x00400000, QColor(0, 0, 64)},
          Case{0x00FFFFFF, QColor(255, 255, 255)}, Case{0x80000005, palette.color(QPalette::Base)},
          Case{0x80000008, palette.color(QPalette::Text)},
          Case{0x8000000F, palette.color(QPalette::Button)},
          Case{0x80000014, palette.color(QPalette::Light)},
          Case{0x80000015, palette.color(QPalette::Shadow)},
          Case{0x80000018, palette.color(QPalette::ToolTipBase)}})
        EXPECT_EQ(resolveColour(c.value), c.expected) << std::hex << c.value;
}

} // namespace
