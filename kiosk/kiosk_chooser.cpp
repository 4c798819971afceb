/*
 * Builds the chooser dialog from the kind's layout. It places a picture at the origin, a coloured
 * title label, the drive, folder and file lists and two buttons, each sized from the layout and
 * chained for focus in the layout's order. A folder or drive change lists the newly opened
 * folder's files, then pins the lists back to the kiosk folder. 選択 hides the dialog and hands the
 * selected name to the callback.
 */
#include "kiosk/kiosk_chooser.h"

#include "kiosk/chooser_lists.h"
#include "kiosk/focus_order.h"
#include "kiosk/kiosk_fonts.h"
#include "platform/fatal_error.h"
#include "platform/system_colour.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// The label fills its own background so that the layout's back and text colours, resolved by
// resolveColour, show.
QLabel* titleLabel(const ChooserLayout& layout, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(layout.title.data(), layout.title.size()), parent);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(japaneseFont(15.75));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, resolveColour(layout.labelBack));
    palette.setColor(QPalette::WindowText, resolveColour(layout.labelText));
    label->setPalette(palette);
    return label;
}
} // namespace

KioskChooser::KioskChooser(KioskKind kind, const Drive& drive, ShowViewer showViewer)
    : QDialog(nullptr), kioskFolder_(drive.folder(kioskKindInfo(kind).fileFolder)),
      programDrive_(drive.root()), showViewer_(std::move(showViewer)) {
    const ChooserLayout& layout = kioskKindInfo(kind).chooser;
    setWindowTitle(QString::fromUtf8(layout.title.data(), layout.title.size()));
    setFixedSize(twipsToPixels(layout.clientWidth), twipsToPixels(layout.clientHeight));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setPixmap(
        QPixmap(QString::fromUtf8(layout.pictureResource.data(), layout.pictureResource.size())));
    picture->move(0, 0);
    picture->adjustSize();

    QLabel* label = titleLabel(layout, this);
    label->setGeometry(toPixels(layout.label));

    driveList_ = new DriveList(programDrive_, this);
    driveList_->setObjectName("Drive1");
    driveList_->setGeometry(toPixels(layout.driveList));

    folderList_ = new FolderList(programDrive_, this);
    folderList_->setObjectName("Dir1");
    folderList_->setGeometry(toPixels(layout.folderList));

    fileList_ = new FileList(this);
    fileList_->setObjectName("選択");
    fileList_->setGeometry(toPixels(layout.fileList));

    auto* chooseButton = new QPushButton("選択", this);
    chooseButton->setObjectName("Command1");
    chooseButton->setGeometry(toPixels(layout.choose));

    auto* quitButton = new QPushButton("終了", this);
    quitButton->setObjectName("Command2");
    quitButton->setGeometry(toPixels(layout.quit));

    // chainFocus indexes this array by the control enum's values, so the controls must stand in
    // that enum's order.
    chainFocus(layout.focusOrder, {driveList_, folderList_, fileList_, chooseButton, quitButton});

    connect(folderList_, &FolderList::folderChanged, this, &KioskChooser::folderChanged);
    connect(driveList_, &DriveList::driveChanged, this, &KioskChooser::driveChanged);
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &KioskChooser::choose);
    connect(chooseButton, &QPushButton::clicked, this, &KioskChooser::choose);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::hide);

    // Runs last, after the connections, so that its folderChanged fills the file list. A missing
    // kiosk folder throws Failure out of the constructor.
    folderList_->setFolder(kioskFolder_);
}

std::filesystem::path KioskChooser::selectedName() const {
    return fileList_->selectedName();
}

// Opening folder X lists X's files, then pinning the folder list back announces again. The nested
// call lists the kiosk folder's files, and its own pin returns at once because the folder is
// already the kiosk folder.
void KioskChooser::folderChanged() {
    endOnFailure([&] {
        fileList_->setFolder(folderList_->folder());
        folderList_->setFolder(kioskFolder_);
    });
}

// Opening a drive's root re-enters folderChanged, which leaves both lists on the kiosk folder.
// Pinning the drive list back then announces, and the nested call repeats this from the program
// drive's root. A drive root that is no folder ends the program through endOnFailure.
void KioskChooser::driveChanged() {
    endOnFailure([&] {
        folderList_->setFolder(driveList_->drive());
        driveList_->setDrive(programDrive_);
    });
}

void KioskChooser::choose() {
    // With nothing selected (an empty folder, too) the button does nothing.
    const std::filesystem::path name = selectedName();
    if (name.empty())
        return;
    // Hidden before the callback, so the viewer comes up with the chooser already out of the way
    // and exec has returned.
    hide();
    showViewer_(name);
}

// The flag tells the owning Kiosk, once exec returns, to discard this chooser instead of keeping
// it hidden.
void KioskChooser::closeEvent(QCloseEvent* event) {
    closedByCloseBox_ = true;
    QDialog::closeEvent(event);
}

void KioskChooser::keyPressEvent(QKeyEvent* event) {
    // The chooser has no cancel button: Escape does not hide it.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}
