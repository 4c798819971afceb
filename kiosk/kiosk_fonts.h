#pragma once

#include <QFont>

// The kiosk windows' Japanese fonts, drawn with IPA Gothic.
QFont japaneseFont(double pointSize);
