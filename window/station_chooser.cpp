/*
 * Builds the station chooser: a picture, a title and two buttons placed once from twips
 * rectangles, plus drive, folder and file lists that load() makes anew. Picking a drive or folder
 * passes it down to the next list, then puts the changed list back on the program drive or station
 * folder, so the lists stay pinned there. Boarding hides the chooser, creates the main window on
 * first use and loads the selected station into it. That window's callback shows the chooser
 * again, and a chooser closed with its close box is rebuilt first.
 */
#include "window/station_chooser.h"

#include "kiosk/chooser_lists.h"
#include "platform/fatal_error.h"
#include "platform/system_colour.h"
#include "platform/twips.h"
#include "window/program_end.h"
#include "window/quorral2.h"
#include "window/window_fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kTitleBack = 0xE0E0E0;

// Creates a named child button at a twips rectangle converted to pixels; Qt's parenting makes
// `parent` own and delete it.
QPushButton* button(QWidget* parent, const char* name, const char* caption,
                    const TwipsRect& place) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(toPixels(place));
    b->setAutoDefault(false);
    return b;
}
} // namespace

// The fixed controls are built here once; load() runs last, so the tab order can link its new
// lists to buttons that already exist.
ZorvaneStartup::ZorvaneStartup(StationServices services)
    : services_(services), stationFolder_(services.drive.folder(folders::stations)) {
    setObjectName("Zorvane起動");
    setWindowTitle(QStringLiteral("Quorral2"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, resolveColour(kButtonFace));
    setPalette(palette);

    auto* picture = new QLabel(this);
    // adjustSize gives the label the pixmap's own size, drawn from the top-left corner.
    picture->setPixmap(QPixmap(QStringLiteral(":/resources/station_chooser.bmp")));
    picture->move(0, 0);
    picture->adjustSize();

    auto* title = new QLabel(QStringLiteral("駅選択"), this);
    title->setObjectName("Label1");
    title->setGeometry(toPixels({6480, 0, 1050, 375}));
    title->setFont(chooserTitleFont());
    title->setAutoFillBackground(true);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::Window, resolveColour(kTitleBack));
    title->setPalette(titlePalette);

    boardButton_ = button(this, "Command1", "乗車", {6480, 3120, 975, 375});
    endButton_ = button(this, "Command2", "終了", {7560, 3120, 975, 375});
    connect(boardButton_, &QPushButton::clicked, this, &ZorvaneStartup::board);
    // The end button ends the program directly, without going through closeEvent.
    connect(endButton_, &QPushButton::clicked, this, [] { endProgram(); });

    load();
}

ZorvaneStartup::~ZorvaneStartup() = default;

std::filesystem::path ZorvaneStartup::selectedName() const {
    return fileList_->selectedName();
}

void ZorvaneStartup::load() {
    // Sized and centred on every load, so a rebuilt chooser returns to its design place; with no
    // primary screen it is sized but not moved.
    resize(twipsToPixels(8580), twipsToPixels(3525));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The lists are all the chooser keeps between uses, so new lists make a new chooser.
    delete driveList_;
    // On the first load these are null, and deleting null does nothing.
    delete folderList_;
    delete fileList_;
    const std::filesystem::path programDrive = services_.drive.root();
    driveList_ = new DriveList(programDrive, this);
    driveList_->setObjectName("Drive1");
    driveList_->setGeometry(toPixels({6480, 360, 2055, 300}));
    folderList_ = new FolderList(programDrive, this);
    folderList_->setObjectName("Dir1");
    folderList_->setGeometry(toPixels({6480, 720, 2055, 930}));
    fileList_ = new FileList(this);
    fileList_->setObjectName("選択");
    fileList_->setGeometry(toPixels({6480, 1680, 2055, 1350}));

    // Tab order runs file list, board button, folder list, end button, drive list.
    setTabOrder(fileList_, boardButton_);
    setTabOrder(boardButton_, folderList_);
    setTabOrder(folderList_, endButton_);
    setTabOrder(endButton_, driveList_);
    fileList_->setFocus();

    connect(folderList_, &FolderList::folderChanged, this, &ZorvaneStartup::folderChanged);
    connect(driveList_, &DriveList::driveChanged, this, &ZorvaneStartup::driveChanged);
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &ZorvaneStartup::board);

    // Runs after the connections, so any signal it raises reaches folderChanged.
    folderList_->setFolder(stationFolder_);
}

void ZorvaneStartup::folderChanged() {
    endOnFailure([&] {
        // The file list takes the folder the user picked; the folder list then returns to the
        // station folder.
        fileList_->setFolder(folderList_->folder());
        folderList_->setFolder(stationFolder_);
    });
}

void ZorvaneStartup::driveChanged() {
    endOnFailure([&] {
        // The folder list takes the picked drive; the drive list then returns to the program
        // drive.
        folderList_->setFolder(driveList_->drive());
        driveList_->setDrive(services_.drive.root());
    });
}

void ZorvaneStartup::board() {
    // A stray click with nothing selected must not end a display that runs all day.
    if (selectedName().empty())
        return;
    // Hidden before loading, so the chooser is out of view while the station loads.
    hide();
    endOnFailure([&] {
        folderList_->setFolder(stationFolder_);
        // Created only on the first boarding; later boardings reuse the same main window.
        if (!main_)
            main_ = std::make_unique<Quorral2>(services_, [this] { showForStationChange(); });
        main_->loadStation(selectedName());
    });
}

void ZorvaneStartup::showForStationChange() {
    // Only a chooser closed with its close box rebuilds its lists, so an open one keeps its
    // selection.
    if (closed_) {
        closed_ = false;
        endOnFailure([this] { load(); });
    }
    show();
    raise();
    activateWindow();
}

void ZorvaneStartup::closeEvent(QCloseEvent* event) {
    // With no station running no window remains, so the program ends.
    if (!main_)
        endProgram();
    // Marks the chooser for rebuilding at the next station change; the base handler then accepts
    // the close.
    closed_ = true;
    QWidget::closeEvent(event);
}
