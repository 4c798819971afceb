/*
 * Builds the main window of one station in twips converted to pixels: a fixed client area with the
 * header boxes, both clocks, the boards, the scene view and the menus. Two timers drive it: TMC
 * reads the clock every 300 ms and pushes the face to the clock widgets and the date boxes, while
 * the loop driver calls runPass, which shows the scene frame only when the station's pass returns
 * changed areas. loadStation stops the driver, runs the station's start-up, refills the headers
 * and starts the driver again. Menu and timer handlers run their work inside endOnFailure.
 */
#include "window/quorral2.h"

#include "boards/boards_view.h"
#include "core/clock_face.h"
#include "kiosk/kiosk_menu.h"
#include "platform/fatal_error.h"
#include "platform/system_colour.h"
#include "platform/twips.h"
#include "window/analog_clock.h"
#include "window/digital_clock.h"
#include "window/program_end.h"
#include "window/scene_view.h"
#include "window/window_fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

namespace {
// The client area's fixed size in twips, turned into pixels when the client widget is built.
constexpr int kClientWidth = 15270; // twips
constexpr int kClientHeight = 10470;
constexpr std::uint32_t kWindowColour = 0x404040;
constexpr std::uint32_t kHeaderTextColour = 0x80000000; // the system's scroll-bar colour
constexpr std::uint32_t kTopLineColour = 0x80000014;    // the system's 3-D highlight
// Interval of the TMC clock timer, which runs whether or not the loop driver is running.
constexpr int kClockPeriodMs = 300;

// Text5(0) .. Text5(6): place in twips and alignment; Text5(2) is the footer.
struct HeaderBox {
    TwipsRect place;
    Qt::Alignment alignment;
};
// Indexed as the Text5 boxes are named; index 2 becomes a multi-line footer, so its alignment is
// not used.
const std::array<HeaderBox, 7> kText5 = {{
    {{720, 1080, 406, 390}, Qt::AlignCenter},
    {{1200, 1080, 4500, 390}, Qt::AlignCenter},
    {{2520, 6870, 10845, 600}, Qt::AlignLeft},
    {{12960, 240, 885, 390}, Qt::AlignCenter},
    {{10680, 240, 1965, 390}, Qt::AlignCenter},
    {{8640, 1080, 4500, 390}, Qt::AlignCenter},
    {{8160, 1080, 406, 390}, Qt::AlignCenter},
}};

// Changes one role on a copy of the widget's palette and sets that copy back.
void paint(QWidget* widget, QPalette::ColorRole role, std::uint32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, resolveColour(colour));
    widget->setPalette(palette);
}

// Header boxes take the window colour as their field background and the system scroll-bar colour
// as their text.
void paintHeaderBox(QWidget* box) {
    paint(box, QPalette::Base, kWindowColour);
    paint(box, QPalette::Text, kHeaderTextColour);
}

// A frameless one-line box; the given horizontal alignment always gets vertical centring added.
QLineEdit* headerLine(QWidget* parent, const QString& name, const TwipsRect& place,
                      Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(toPixels(place));
    box->setFrame(false);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setFont(headerFont());
    paintHeaderBox(box);
    return box;
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

void showLine(QLineEdit* box, const QString& text) {
    // A line box keeps a margin of 2 pixels on each side.
    box->setFont(fittingFont(headerFont(), text, box->contentsRect().width() - 4));
    box->setText(text);
}

// Frames a second of the screen that shows `widget`.
int framesPerSecond(const QWidget& widget) {
    // The screen can be absent or report a rate of 0; either case falls back to kFramesPerSecond.
    // A rate of 59.94 rounds to 60.
    const QScreen* screen = widget.screen();
    const int rate = screen != nullptr ? qRound(screen->refreshRate()) : 0;
    return rate > 0 ? rate : kFramesPerSecond;
}
} // namespace

// The driver's entry callback asks for the screen's frame rate at every entry, so after a modal
// window or a station change the scene pacing follows the screen the window is on at that moment.
Quorral2::Quorral2(StationServices services, std::function<void()> showChooser)
    : station_(services), showChooser_(std::move(showChooser)),
      driver_(
          services.ticks, [this] { station_.enterMainLoop(framesPerSecond(*this)); },
          [this] { runPass(); }) {
    setObjectName("Quorral2");
    client_ = new QWidget(this);
    client_->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    client_->setAutoFillBackground(true);
    paint(client_, QPalette::Window, kWindowColour);
    setCentralWidget(client_);

    auto* line1 = new QWidget(client_);
    line1->setObjectName("Line1");
    // Line1 is one pixel high and runs from 600 twips left of the client area to 15750 twips, past
    // the client width of 15270.
    line1->setGeometry(twipsToPixels(-600), 0, twipsToPixels(15750 + 600), 1);
    line1->setAutoFillBackground(true);
    paint(line1, QPalette::Window, kTopLineColour);

    buildHeader(client_);
    boards_ = std::make_unique<BoardsView>(client_, station_.cells(), station_.scroll());
    sceneView_ = new SceneView(client_);
    sceneView_->setObjectName("Picture6");
    sceneView_->setGeometry(toPixels({720, 7500, 14055, 2805}));
    buildMenus();
    // With a fixed size constraint, the window takes the client area plus the menu bar and cannot
    // be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    tmc_.setObjectName("TMC");
    tmc_.setInterval(kClockPeriodMs);
    // Each clock tick runs inside endOnFailure, as the loop passes do.
    connect(&tmc_, &QTimer::timeout, this, [this] { endOnFailure([this] { tmcTick(); }); });
    tmc_.start();
}

Quorral2::~Quorral2() = default;

void Quorral2::buildHeader(QWidget* client) {
    text4_ = headerLine(client, "Text4", {720, 240, 4815, 375}, Qt::AlignLeft);

    analog_ = new AnalogClock(client);
    analog_->setObjectName("Picture57");
    analog_->setGeometry(toPixels({6360, 120, 1425, 1395}));

    digital_ = new DigitalClock(client);
    digital_->setGeometry(toPixels({8520, 240, 1425, 690}));

    // Names the boxes Text5_0 to Text5_6, in the order of kText5.
    for (int i = 0; i < int(kText5.size()); ++i) {
        const QString name = QStringLiteral("Text5_%1").arg(i);
        // The footer has no frame and no vertical scroll bar, so text beyond its height is not
        // reachable.
        if (i == 2) {
            auto* footer = new QPlainTextEdit(client);
            footer->setObjectName(name);
            footer->setGeometry(toPixels(kText5[i].place));
            footer->setFrameShape(QFrame::NoFrame);
            footer->setFont(footerFont());
            footer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            paintHeaderBox(footer);
            text5_[i] = footer;
        } else {
            text5_[i] = headerLine(client, name, kText5[i].place, kText5[i].alignment);
        }
    }

    // Label2 lies right of the client area: it takes the time text but is not seen.
    label2_ = new QLabel(client);
    label2_->setObjectName("Label2");
    // At 21120 twips Label2 starts past the client width of 15270.
    label2_->setGeometry(toPixels({21120, 240, 615, 375}));
}

void Quorral2::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル"));
    file->setObjectName("IDMFille");
    QAction* change = file->addAction(QStringLiteral("乗り換え"));
    change->setObjectName("IDMNew");
    connect(change, &QAction::triggered, this, [this] { showChooser_(); });
    QAction* exit = file->addAction(QStringLiteral("終了"));
    exit->setObjectName("IDMExit");
    connect(exit, &QAction::triggered, this, [] { endProgram(); });

    QMenu* shop = bar->addMenu(QStringLiteral("売店"));
    shop->setObjectName("saleshop");
    QAction* ekiben = shop->addAction(QStringLiteral("駅弁"));
    ekiben->setObjectName("ekiben");
    QMenu* magazine = shop->addMenu(QStringLiteral("雑誌"));
    magazine->setObjectName("magazine");
    QAction* trainM = magazine->addAction(QStringLiteral("列車"));
    trainM->setObjectName("trainM");
    QAction* trabel = magazine->addAction(QStringLiteral("旅"));
    trabel->setObjectName("trabel");
    QAction* staf = bar->addAction(QStringLiteral("製作協力"));
    staf->setObjectName("staf");
    // The kiosk choosers open inside endOnFailure; the staff roll opens without it.
    const Drive& drive = station_.services().drive;
    connect(ekiben, &QAction::triggered, this,
            [&drive] { endOnFailure([&] { openEkibenChooser(drive); }); });
    connect(trainM, &QAction::triggered, this,
            [&drive] { endOnFailure([&] { openTrainMagazineChooser(drive); }); });
    connect(trabel, &QAction::triggered, this,
            [&drive] { endOnFailure([&] { openTravelMagazineChooser(drive); }); });
    connect(staf, &QAction::triggered, this, [] { openStaffRoll(); });
}

void Quorral2::loadStation(const std::filesystem::path& fileName) {
    // From here on the old loop makes no further pass; the sequence ends in a fresh one.
    driver_.stop();
    const QRect scene = sceneView_->contentsRect();
    // The scene is sized from the view's inner area, which excludes its sunken border.
    station_.startUp(fileName, scene.height(), scene.width());
    showHeaders();
    setWindowTitle(qText(station_.model().stationName));
    // Only the first load sizes the window and centres it on the primary screen; a later station
    // change leaves it where it is.
    if (!shownOnce_) {
        shownOnce_ = true;
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    // Started after show(), the driver makes its first pass at once, ahead of any pending window
    // event.
    driver_.start();
}

void Quorral2::showHeaders() {
    const HeaderTexts& headers = station_.headers();
    showLine(text4_, qText(headers.text4));
    for (int i = 0; i < int(text5_.size()); ++i) {
        // qobject_cast tells the line boxes from the footer, which is the only plain-text box.
        if (auto* line = qobject_cast<QLineEdit*>(text5_[i]))
            showLine(line, qText(headers.text5[i]));
        else
            static_cast<QPlainTextEdit*>(text5_[i])->setPlainText(qText(headers.text5[i]));
    }
}

void Quorral2::showCalendarDate() {
    // A change of calendar date alters only the weekday box 3 and the date box 4, so only they are
    // refilled and refitted.
    for (int box : {3, 4})
        showLine(static_cast<QLineEdit*>(text5_[box]), qText(station_.headers().text5[box]));
}

void Quorral2::tmcTick() {
    const ClockReading now = station_.services().clock.now();
    const ClockFace face = tickClock(station_.model(), now);
    // Label2 takes the time text even though it lies outside the visible client area.
    label2_->setText(qText(face.timeText));
    digital_->showTime(qText(face.hourDigits), qText(face.minuteDigits), qText(face.secondDigits));
    analog_->showHands(face.hands);
    // followCalendar returns true only when the date differs from the one shown, so the date boxes
    // are refitted once per change of date.
    if (station_.followCalendar(now))
        showCalendarDate();
}

void Quorral2::runPass() {
    endOnFailure([this] {
        // When the station's stop flag is set, the driver keeps calling but the pass does nothing.
        if (!station_.loopRuns())
            return;
        // The station returns nothing when no scene frame is due; the first of the picture1
        // surfaces is the frame that is shown.
        if (const std::optional<std::vector<PixelRect>> changed = station_.pass())
            sceneView_->showFrame(station_.surfaces().picture1[0], *changed);
    });
}

void Quorral2::closeEvent(QCloseEvent*) {
    // Closing the window goes straight to endProgram, without the usual handling of the close
    // event.
    endProgram();
}
