/*
 * Builds the digital clock as a filled widget with three centred digit labels for hour, minute and
 * second and two fixed colon labels, all placed in twips; showTime only replaces the three digit
 * texts.
 */
#include "window/digital_clock.h"

#include "platform/system_colour.h"
#include "platform/twips.h"
#include "window/window_fonts.h"

namespace {
constexpr std::uint32_t kFrameColour = 0x404040;
constexpr std::uint32_t kDigitColour = 0xC0C0C0;
constexpr std::uint32_t kColonColour = 0xE0E0E0;

// Converts the twips place to pixels and sets the text colour through the label's own palette,
// leaving the parent's palette as it is.
QLabel* clockLabel(QWidget* parent, const char* name, const TwipsRect& place, std::uint32_t text,
                   const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(toPixels(place));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, resolveColour(text));
    label->setPalette(palette);
    return label;
}
} // namespace

DigitalClock::DigitalClock(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture38");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, resolveColour(kFrameColour));
    setPalette(palette);
    // The digit labels start at 0, 480 and 960 twips and are each 375 wide, leaving a 105-twip gap
    // between neighbours.
    hour_ = clockLabel(this, "AcumeJiLabel", {0, 120, 375, 405}, kDigitColour, clockDigitFont());
    minute_ =
        clockLabel(this, "AcumeFunLabel", {480, 120, 375, 405}, kDigitColour, clockDigitFont());
    second_ =
        clockLabel(this, "AcumeByoLabel", {960, 120, 375, 405}, kDigitColour, clockDigitFont());
    // The colons come last so that they lie over the digit labels they overlap.
    clockLabel(this, "Label1", {240, 120, 375, 375}, kColonColour, clockColonFont())->setText(":");
    // Label1 spans 240 to 615 twips, across the hour label's end at 375 and the minute label's
    // start at 480; Label6 spans 780 to 1035, across the minute and second labels.
    clockLabel(this, "Label6", {780, 120, 255, 315}, kColonColour, clockColonFont())->setText(":");
}

void DigitalClock::showTime(const QString& hour, const QString& minute, const QString& second) {
    hour_->setText(hour);
    minute_->setText(minute);
    second_->setText(second);
}
