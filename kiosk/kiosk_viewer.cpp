/*
 * Builds a kiosk page viewer from the kind's ViewerLayout, converting its twips rectangles to
 * pixels. load reads a file through takeKioskFile and shows entry 0. Each button click goes
 * through endOnFailure to turn, which advances the shared members with turnPage and then redraws
 * the picture and texts. The two pan bars move the picture label inside its frame, which clips it.
 * Paging state lives in the owner's members, so only the widgets go away with the window.
 */
#include "kiosk/kiosk_viewer.h"

#include "kiosk/focus_order.h"
#include "kiosk/kiosk_fonts.h"
#include "platform/fatal_error.h"
#include "platform/picture_file.h"
#include "platform/system_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {
constexpr std::uint32_t buttonFace = 0x8000000F;
constexpr std::uint32_t scrollBarGrey = 0x80000000;
constexpr std::uint32_t darkShadow = 0x80000015;
constexpr std::uint32_t lightShade = 0x80000016;
constexpr int panRange = 10000; // twips, whatever the picture's size
constexpr int panStep = 100;    // twips, from a bar's first change on

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Only the Base role and, when given, the Text role are changed, so every other palette colour
// stays the widget's own.
void setColours(QWidget* widget, std::uint32_t back, std::optional<std::uint32_t> textColour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, resolveColour(back));
    if (textColour)
        palette.setColor(QPalette::Text, resolveColour(*textColour));
    widget->setPalette(palette);
}

QLineEdit* captionBox(const char* name, const TwipsRect& place,
                      std::optional<std::uint32_t> textColour, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(toPixels(place));
    box->setFont(japaneseFont(12));
    // A caption passed no text colour keeps the palette's default text colour.
    setColours(box, scrollBarGrey, textColour);
    return box;
}

QScrollBar* panBar(const char* name, Qt::Orientation orientation, const TwipsRect& place,
                   QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setGeometry(toPixels(place));
    // A pan follows a released thumb, not a dragged one.
    bar->setTracking(false);
    // Both steps start at 1 twip. The first pan handler raises them to panStep, so the first arrow
    // click moves 1 twip and every later one 100.
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

QPushButton* pageButton(const char* name, const char* caption, const TwipsRect& place,
                        double pointSize, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setGeometry(toPixels(place));
    if (pointSize > 0)
        button->setFont(japaneseFont(pointSize));
    return button;
}

QPixmap toPixmap(const Surface& surface) {
    // The surface's pixels are Format_RGB32 already; the pixmap takes a copy of them.
    const QImage image(reinterpret_cast<const uchar*>(surface.pixels.data()), surface.width,
                       surface.height, qsizetype(surface.width) * 4, QImage::Format_RGB32);
    // The copy detaches the image from the surface's buffer before the surface goes out of scope.
    return QPixmap::fromImage(image.copy());
}
} // namespace

KioskViewer::KioskViewer(KioskKind kind, KioskViewerMembers& members,
                         std::filesystem::path pictureFolder)
    : PaperPanel(resolveColour(kioskKindInfo(kind).viewer.windowBack), nullptr), members_(members),
      pictureFolder_(std::move(pictureFolder)) {
    const ViewerLayout& layout = kioskKindInfo(kind).viewer;
    setWindowFlag(Qt::Window);
    setWindowTitle(QString::fromUtf8(layout.designCaption.data(), layout.designCaption.size()));
    setFixedSize(twipsToPixels(layout.clientWidth), twipsToPixels(layout.clientHeight));

    leftCaption_ = captionBox("Text2_0", layout.leftCaption, std::nullopt, this);
    rightCaption_ = captionBox("Text2_1", layout.rightCaption, layout.rightCaptionText, this);

    // The frame clips the picture label; panning moves the label to negative offsets inside it.
    auto* frame = new PaperPanel(resolveColour(buttonFace), this);
    frame->setObjectName("Picture1_0");
    frame->setGeometry(toPixels(layout.pageFrame));
    frame->setFocusPolicy(Qt::TabFocus);
    picture_ = new QLabel(frame);
    picture_->setObjectName("Picture1_1");
    // The label starts at the frame's origin, which matches both bars' starting value of 0.
    picture_->move(0, 0);
    picture_->setFocusPolicy(Qt::TabFocus);

    verticalPan_ = panBar("VScroll1", Qt::Vertical, layout.verticalPan, this);
    // The value is used directly as the picture's top in twips. The thumb starts at 0, the bottom
    // end, and moving it up shifts the picture up by as much as 10000 twips.
    verticalPan_->setRange(-panRange, 0);
    // The horizontal bar runs from 0 at its left end to -10000 at its right end; it holds the
    // negated offset so that its arrows and track behave as on any other bar.
    horizontalPan_ = panBar("HScroll1", Qt::Horizontal, layout.horizontalPan, this);
    horizontalPan_->setRange(0, panRange);
    // With tracking off, these fire for arrow and track clicks and for a released thumb, but not
    // during a drag.
    connect(verticalPan_, &QScrollBar::valueChanged, this, &KioskViewer::verticalPanned);
    connect(horizontalPan_, &QScrollBar::valueChanged, this, &KioskViewer::horizontalPanned);

    body_ = new QPlainTextEdit(this);
    body_->setObjectName("Text1");
    body_->setGeometry(toPixels(layout.body));
    body_->setFont(japaneseFont(14.25));
    body_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The body shows no scroll bars of its own; text beyond its height is not shown.
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus to the next control instead of inserting a tab character.
    body_->setTabChangesFocus(true);
    setColours(body_, darkShadow, lightShade);

    QPushButton* pre = pageButton("pre", "前に戻る", layout.pre, layout.buttonPointSize, this);
    QPushButton* next = pageButton("next", "次を選択", layout.next, layout.buttonPointSize, this);
    connect(pre, &QPushButton::clicked, this, &KioskViewer::preClick);
    connect(next, &QPushButton::clicked, this, &KioskViewer::nextClick);

    // The widgets are listed in ViewerControl order, the enum in which the layout's focusOrder is
    // written.
    chainFocus(layout.focusOrder, {leftCaption_, rightCaption_, frame, picture_, verticalPan_,
                                   horizontalPan_, body_, pre, next});

    // Centres the window on the available screen area; nothing moves when the widget has no
    // screen.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void KioskViewer::load(const std::filesystem::path& kioskFile) {
    // If the file cannot be read, readKioskFile throws before takeKioskFile runs, so the previous
    // title, entries and page index stay as they were.
    takeKioskFile(members_, readKioskFile(kioskFile));
    // Entry 0 is shown directly because takeKioskFile has already set pageIndex to 0.
    // members_.pagePicturePath stays empty until the first page turn.
    const KioskEntry& first = members_.kioskEntries[0];
    showTexts(first);
    setWindowTitle(text(members_.kioskTitle));
    // The picture is loaded last, so if it fails the texts and title already show entry 0.
    showPicture(pagePicturePath(pictureFolder_, first.pictureName));
}

void KioskViewer::nextClick() {
    endOnFailure([&] { turn(PageTurn::forward); });
}

void KioskViewer::preClick() {
    endOnFailure([&] { turn(PageTurn::back); });
}

void KioskViewer::turn(PageTurn pageTurn) {
    // The index and picture path are updated before the picture is loaded, so a failing load
    // leaves them pointing at the new page.
    const KioskEntry& entry = turnPage(members_, pageTurn, pictureFolder_);
    showPicture(members_.pagePicturePath);
    showTexts(entry);
}

void KioskViewer::showTexts(const KioskEntry& entry) {
    body_->setPlainText(text(entry.bodyText));
    leftCaption_->setText(text(entry.leftCaption));
    rightCaption_->setText(text(entry.rightCaption));
}

void KioskViewer::showPicture(const std::filesystem::path& file) {
    QPixmap pixmap = toPixmap(loadPicture(file));
    picture_->setPixmap(pixmap);
    // Sizing the label to the pixmap lets the frame clip it and lets the pans reveal its far
    // edges.
    picture_->resize(pixmap.size());
}

void KioskViewer::verticalPanned(int value) {
    // The bar value is twips, converted here; the picture's x is kept.
    picture_->move(picture_->x(), twipsToPixels(value));
    verticalPan_->setSingleStep(panStep);
    verticalPan_->setPageStep(panStep);
}

void KioskViewer::horizontalPanned(int value) {
    // The negated value turns the 0 to 10000 range into offsets of 0 to -10000 twips, moving the
    // picture left as the thumb moves right.
    picture_->move(twipsToPixels(-value), picture_->y());
    horizontalPan_->setSingleStep(panStep);
    horizontalPan_->setPageStep(panStep);
}
