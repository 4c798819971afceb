#pragma once

#include "kiosk/kiosk_kind.h"
#include "kiosk/kiosk_pages.h"
#include "kiosk/paper_panel.h"

#include <filesystem>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

// A kiosk page viewer: a booklet of twenty pages with a picture, two captions and a body text.
// The window is modeless and discarded when closed; its members belong to its owner and
// outlive it.
class KioskViewer : public PaperPanel {
public:
    KioskViewer(KioskKind kind, KioskViewerMembers& members, std::filesystem::path pictureFolder);

    // The load step: reads the kiosk file into the members and shows entry 0. Throws Failure
    // naming the file when it cannot be read or entry 0's picture cannot be loaded.
    void load(const std::filesystem::path& kioskFile);

    // "次を選択" and "前に戻る". A page picture that cannot be loaded ends the program.
    void nextClick();
    void preClick();

private:
    void turn(PageTurn turn);
    void showTexts(const KioskEntry& entry);
    void showPicture(const std::filesystem::path& file);
    void verticalPanned(int value);
    void horizontalPanned(int value);

    KioskViewerMembers& members_;
    std::filesystem::path pictureFolder_;
    QLineEdit* leftCaption_;
    QLineEdit* rightCaption_;
    QPlainTextEdit* body_;
    QLabel* picture_;
    QScrollBar* verticalPan_;
    QScrollBar* horizontalPan_;
};
