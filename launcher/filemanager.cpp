/*
 * Runs the launcher's panel for renaming, copying and deleting project files. showMode enables one
 * action button, and that button then serves as the mode. ListProjectFiles fills the list and
 * records each file's state; a click leads through pickFile to setPicked, which holds that state.
 * An action compares the file with it in pickAsListed, asks the user, does its work and clears the
 * pick through afterOperation. In Save As mode a pick starts a second step, in which the pick
 * stays fixed while the user opens the target folder.
 */
#include "launcher/filemanager.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formbuild.h"
#include "frame/project/projectlock.h"
#include "frame/project/writeguard.h"
#include "launcher/folderlists.h"
#include "launcher/highlight.h"
#include "launcher/inputbox.h"
#include "launcher/projectfiles.h"
#include "launcher/supportfolders.h"
#include "platform/fonts.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace gv {

namespace {
const QString kWarning = QStringLiteral("Warning");
const QString kSelectBefore = QStringLiteral("Please select a project file in the list first.");
// Each row carries its file's full path under this role, as its text shows the name alone.
constexpr int kPathRole = Qt::UserRole;

// Ends a folder with exactly one added "/" where it has none, so that a file name can be appended:
// "/d" gives "/d/", and "/" stays as it is.
QString trailing(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
} // namespace

// Builds the panel once, hidden, with the panel as parent of its widgets, which Qt deletes along
// with it. showMode brings it up.
ProjectFileManager::ProjectFileManager(QWidget *parent)
    : QWidget(parent),
      m_drives(new DriveList(this)),
      m_dirs(new FolderList(this)),
      m_files(new FileList(this)),
      m_list(new QTreeWidget(this)),
      m_highlight(new ButtonHighlighter(this)),
      m_folderWatch(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("picDataFile"));
    setAutoFillBackground(true);
    // The panel's places were laid out for this face: in it the hints fit their panel.
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_drives->setObjectName(QStringLiteral("drvDrive1"));
    m_drives->setGeometry(twipsRect(240, 240, 3000, 315));
    m_dirs->setObjectName(QStringLiteral("dirDir"));
    m_dirs->setGeometry(twipsRect(240, 660, 3000, 4500));
    m_files->setObjectName(QStringLiteral("Fil1"));
    m_files->setPattern(QStringLiteral("*.mdb"));
    // Stays hidden: it only supplies the "*.mdb" names of a folder, and m_list shows them with
    // size and date.
    m_files->hide();
    m_list->setObjectName(QStringLiteral("lvwList"));
    m_list->setGeometry(twipsRect(3360, 240, 6100, 4920));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Size of File"), QStringLiteral("Modified")});
    // The three columns take 5800 of the list's 6100 twips.
    m_list->header()->resizeSection(0, 3000 / kTwipsPerPixel);
    m_list->header()->resizeSection(1, 1000 / kTwipsPerPixel);
    m_list->header()->resizeSection(2, 1800 / kTwipsPerPixel);
    connect(m_drives, &DriveList::driveChosen, this, [this](const QString &root) { m_dirs->setPath(root); });
    connect(m_dirs, &FolderList::changed, this, &ProjectFileManager::ListProjectFiles);
    // Needed beside the selection signal, because a click on the row already selected changes no
    // selection. A file still picked from Rename mode, for example, starts the save-as step when
    // it is clicked again in Save As mode.
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { pickFile(item ? item->data(0, kPathRole).toString() : QString()); });
    // The highlight moved by a click or a key is the pick; during the save-as step it goes back to the pick.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Rebuilding the list moves the selection too; taken as the user's doing, that would drop
        // or renew the pick.
        if (m_listing)
            return;
        if (saveAsStep()) {
            // Waits for the event loop, so that the view finishes its own selection change before
            // the highlight is put back. The step is asked for again because it may have ended
            // meanwhile.
            QTimer::singleShot(0, this, [this] {
                if (saveAsStep())
                    showPickInList();
            });
            return;
        }
        const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
        // With no row selected there is no pick either, so the buttons cannot act on a file that
        // is not highlighted.
        if (selected.isEmpty())
            setPicked(QString());
        else
            pickFile(selected.first()->data(0, kPathRole).toString());
    });
    // A hidden panel skips the change, since showMode lists the folder anew when the panel opens
    // again.
    connect(m_folderWatch, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (isVisible())
            ListProjectFiles();
    });

    m_rename = placeButton(this, QStringLiteral("cmdRename"), QStringLiteral("Rename"), 9600, 240, 1400, 495);
    m_saveAs = placeButton(this, QStringLiteral("cmdSaveAs"), QStringLiteral("Save As"), 9600, 840, 1400, 495);
    m_delete = placeButton(this, QStringLiteral("cmdDel"), QStringLiteral("Delete"), 9600, 1440, 1400, 495);
    m_close = placeButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"), 9600, 2040, 1400, 495);
    for (QPushButton *b : {m_rename, m_saveAs, m_delete, m_close})
        m_highlight->addButton(b);
    m_highlight->addResetArea(this);
    connect(m_rename, &QPushButton::clicked, this, &ProjectFileManager::renameFile);
    connect(m_saveAs, &QPushButton::clicked, this, &ProjectFileManager::saveAsFile);
    connect(m_delete, &QPushButton::clicked, this, &ProjectFileManager::deleteFile);
    connect(m_close, &QPushButton::clicked, this, &ProjectFileManager::closePanel);

    m_status = new QWidget(this);
    m_status->setObjectName(QStringLiteral("stbDescription"));
    m_status->setGeometry(twipsRect(240, 5280, 10760, 330));
    // Without tracking, Qt sends move events only while a mouse button is down.
    m_status->setMouseTracking(true);
    m_status->installEventFilter(this);
    m_hint = new QLabel(m_status);
    m_hint->setGeometry(twipsRect(0, 0, 4800, 330));
    m_hint->setFrameShape(QFrame::Panel);
    m_hint->setFrameShadow(QFrame::Sunken);
    m_picked = new QLabel(m_status);
    m_picked->setGeometry(twipsRect(4860, 0, 5900, 330));
    m_picked->setFrameShape(QFrame::Panel);
    m_picked->setFrameShadow(QFrame::Sunken);
    m_saveAsHint = new QLabel(QStringLiteral("Select the folder of the new project file, then click Save As."), this);
    m_saveAsHint->setObjectName(QStringLiteral("stbDespSaveAs"));
    m_saveAsHint->setGeometry(twipsRect(240, 5700, 4800, 330));
    m_saveAsHint->hide();
    m_saveAsBox = placeBox(this, QStringLiteral("txtSaveas"), 5100, 5700, 5900, 330);
    // Read-only, because saveAsFile takes the text as the target folder: it comes from the folder
    // list, not from typing.
    m_saveAsBox->setReadOnly(true);
    m_saveAsBox->hide();
    hide();
}

QPushButton *ProjectFileManager::button(const QString &name) const
{
    // Finds a button by its object name, such as "cmdRename"; null when there is none. The panel
    // keeps ownership.
    return findChild<QPushButton *>(name);
}
QString ProjectFileManager::pickedPath() const
{
    // The label itself is the store of the picked path: setPicked writes it, and an empty text
    // means that nothing is picked.
    return m_picked->text();
}
QString ProjectFileManager::hint() const
{
    return m_hint->text();
}
bool ProjectFileManager::saveAsStep() const
{
    // Asks for the label's own hidden flag. isVisible would also be false while the whole panel is
    // hidden, and ListProjectFiles needs the answer before showMode shows the panel.
    return !m_saveAsHint->isHidden();
}
QString ProjectFileManager::saveAsText() const
{
    return m_saveAsBox->text();
}
QString ProjectFileManager::tooltip() const
{
    return m_status->toolTip();
}

// "TRIAXIAL_Dam.mdb" gives "TRIAXIAL_", which renaming and copying put before the new name so that
// the file stays with its test. A name without "_" gives an empty prefix.
QString ProjectFileManager::prefixOf(const QString &fileName)
{
    const qsizetype underscore = fileName.indexOf(u'_');
    return underscore < 0 ? QString() : fileName.left(underscore + 1);
}

void ProjectFileManager::showMode(Mode mode, const QString &startFolder)
{
    // The folder list opens where it was left, else at the folder given, the sample projects or the program
    // folder; its files are listed as they are now.
    // The save-as step belongs to Save As: another mode acts on the file the list shows.
    if (mode != Mode::SaveAs) {
        // Ended before the list is filled below: while the step is on, ListProjectFiles keeps a
        // pick that the folder does not show.
        showSaveAsStep(false);
        m_saveAsBox->clear();
    }
    if (m_dirs->path().isEmpty()) {
        const QString sample = findFolderNoCase(ProgramFolder(), QStringLiteral("Sample"));
        // The start folder counts only if it exists; next comes "Sample", found in any letter
        // case, and last the program folder itself.
        m_dirs->setPath(!startFolder.isEmpty() && QFileInfo(startFolder).isDir() ? startFolder
                        : sample.isEmpty()                                       ? ProgramFolder()
                                                                                 : sample,
                        true);
    } else {
        ListProjectFiles();
    }
    show();
    raise();
    // One button is enabled at a time. pickFile and updateTooltip read the mode back from these
    // states, so they must be set for each mode.
    m_rename->setEnabled(mode == Mode::Rename);
    m_saveAs->setEnabled(mode == Mode::SaveAs);
    m_delete->setEnabled(mode == Mode::Delete);
    switch (mode) {
    case Mode::Rename:
        m_hint->setText(QStringLiteral("Select the project file, then click Rename."));
        break;
    case Mode::SaveAs:
        m_hint->setText(QStringLiteral("Select the project file to copy."));
        break;
    case Mode::Delete:
        m_hint->setText(QStringLiteral("Select the project file, then click Delete."));
        break;
    }
}

void ProjectFileManager::setFolder(const QString &folder)
{
    m_dirs->setPath(folder, true);
}

// Rebuilds the list from the folder list's present path and moves the disk watch there. A pick
// that is still listed keeps its highlight and also the file state it was picked with, so
// pickAsListed still notices a change made between the pick and this listing.
void ProjectFileManager::ListProjectFiles()
{
    // Set until the rows are complete, so that the selection handler ignores what clearing and
    // filling do.
    m_listing = true;
    m_list->clear();
    m_listedStates.clear();
    m_files->setPath(m_dirs->path());
    // One folder is watched at a time, so the former one goes first; the call is left out when
    // there is nothing to remove.
    if (const QStringList watched = m_folderWatch->directories(); !watched.isEmpty())
        m_folderWatch->removePaths(watched);
    // A folder may have vanished since it was chosen, and a path that does not exist cannot be
    // watched.
    if (QFileInfo(m_files->path()).isDir())
        m_folderWatch->addPath(m_files->path());
    const QString folder = trailing(m_files->path());
    bool pickListed = false;
    // The brand list is no project: it is neither renamed, copied nor deleted here.
    const QString brandList = QFileInfo(brandDatabasePath(ProgramFolder())).canonicalFilePath();
    for (const QString &name : m_files->names()) {
        const QFileInfo info(folder + name);
        if (!brandList.isEmpty() && info.canonicalFilePath() == brandList)
            continue;
        // The name is shown, so that two projects never read alike; the full path goes with it.
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, name);
        item->setData(0, kPathRole, folder + name);
        item->setToolTip(0, QDir::toNativeSeparators(folder + name));
        item->setText(1, ProjectFilePanel::sizeText(info.size()));
        item->setText(2, Format(info.lastModified(), u"dd/MM/yyyy hh:mm:ss"));
        // The state goes with the row: pickFile hands it to setPicked, and pickAsListed later
        // compares the file with it.
        m_listedStates.insert(folder + name, fileStateOf(folder + name));
        if (folder + name == pickedPath()) {
            m_list->setCurrentItem(item);
            pickListed = true;
        }
    }
    m_listing = false;
    // Outside the save-as step the pick is a file the list shows, or none.
    if (!saveAsStep() && !pickListed)
        setPicked(QString());
    // In the save-as step the folder on show is the target folder, so each listing writes it to
    // the box.
    if (saveAsStep())
        m_saveAsBox->setText(folder);
}

// Finds the row by its exact full path. An empty path gives null, as rows carry a full path.
QTreeWidgetItem *ProjectFileManager::itemOf(const QString &fullPath) const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(0, kPathRole).toString() == fullPath)
            return m_list->topLevelItem(i);
    return nullptr;
}

// Puts the highlight on the pick's row, or on none when the pick is empty or in another folder, as
// can happen in the save-as step.
void ProjectFileManager::showPickInList()
{
    QTreeWidgetItem *at = itemOf(pickedPath());
    // Blocked, because a selection change from here would come back to the handler and alter the
    // pick.
    const QSignalBlocker block(m_list);
    m_list->setCurrentItem(at);
    if (!at)
        m_list->clearSelection();
}

// Makes a listed file the pick. In Save As mode it also starts the step, after which further
// clicks leave the pick alone.
void ProjectFileManager::pickFile(const QString &fullPath)
{
    if (fullPath.isEmpty())
        return;
    // Choosing a row there may just be part of looking at the target folder, so the file to copy
    // must not change; only the highlight goes back.
    if (saveAsStep()) {
        showPickInList();
        return;
    }
    // Only a file the list shows can be picked, as the list showed it.
    QTreeWidgetItem *found = itemOf(fullPath);
    if (!found)
        return;
    // Uses the state from the listing, not the present one: a file replaced between listing and
    // click is then noticed before an action touches it.
    setPicked(fullPath, m_listedStates.value(fullPath));
    {
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(found);
    }
    // The enabled button tells that the panel is in Save As mode.
    if (m_saveAs->isEnabled())
        showSaveAsStep(true);
}

// The one place that writes the picked path, so that label and m_pickedFile change together.
// Without a state, the file is held as it stands at the call.
void ProjectFileManager::setPicked(const QString &path, const std::optional<FileState> &state)
{
    m_picked->setText(path);
    if (path.isEmpty())
        m_pickedFile.release();
    else
        m_pickedFile.hold(path, state);
}

// Returns true only when the picked file is still the one the list showed. Otherwise it refreshes
// the list, tells the user and returns false, and the caller must stop. The texts are the action's
// participle and its button, such as "renamed" and "Rename".
bool ProjectFileManager::pickAsListed(const QString &done, const QString &button)
{
    // Kept as a copy, since the relisting below may clear the pick. If m_pickedFile holds another
    // path, the file counts as replaced.
    const QString path = pickedPath();
    const SinceRead since = m_pickedFile.path() == path ? m_pickedFile.since() : SinceRead::Replaced;
    if (since == SinceRead::Unchanged)
        return true;
    const QString shown = QDir::toNativeSeparators(path);
    QString text;
    if (since == SinceRead::Gone) {
        text = QStringLiteral("The project file \"%1\" is no longer there: another program renamed or deleted it. "
                              "Nothing was %2.")
                   .arg(shown, done);
    } else {
        // All texts go in with one arg call, so a "%2" inside the path is not taken for a place to
        // fill.
        text = QStringLiteral("The project file \"%1\" was %2 since the list showed it: nothing was %3. The list "
                              "shows it as it is now: press %4 again to go on.")
                   .arg(shown,
                        since == SinceRead::Replaced ? QStringLiteral("replaced by another file")
                                                     : QStringLiteral("changed by another program"),
                        done, button);
    }
    ListProjectFiles();
    if (since == SinceRead::Gone) {
        // With the source gone there is nothing left to copy, so the save-as step ends as well.
        showSaveAsStep(false);
        m_saveAsBox->clear();
        setPicked(QString());
        showPickInList();
    } else {
        // The file there stays picked, as it stands now.
        setPicked(path);
    }
    Messages::show(this, kWarning, text, Messages::Icon::Information);
    return false;
}

// The hint's visibility is what saveAsStep reads, so this call starts or ends the step, not just
// its display.
void ProjectFileManager::showSaveAsStep(bool on)
{
    m_saveAsHint->setVisible(on);
    m_saveAsBox->setVisible(on);
}

void ProjectFileManager::updateTooltip()
{
    if (m_rename->isEnabled())
        m_status->setToolTip(QString::fromUtf16(u"เลือกไฟล์ที่ต้องการเปลี่ยนชื่อก่อน แล้วจึงคลิกปุ่ม Rename"));
    else if (m_saveAs->isEnabled())
        m_status->setToolTip(QString::fromUtf16(u"เลือกไฟล์เดิมที่ต้องการบันทึกเป็น"));
    else if (m_delete->isEnabled())
        m_status->setToolTip(QString::fromUtf16(u"เลือกไฟล์ที่ต้องการลบก่อน แล้วจึงคลิกปุ่ม Delete"));
}

bool ProjectFileManager::eventFilter(QObject *watched, QEvent *event)
{
    // The tip is chosen as the mouse moves over the bar, so it follows the mode without showMode
    // having to set it. The event then goes on as usual.
    if (watched == m_status && event->type() == QEvent::MouseMove)
        updateTooltip();
    return QWidget::eventFilter(watched, event);
}

// True means refused: the user has been told and the caller must return. The other refuse methods
// work the same way.
bool ProjectFileManager::refuseWithoutPick()
{
    if (!pickedPath().isEmpty())
        return false;
    Messages::show(this, kWarning, kSelectBefore, Messages::Icon::Information);
    return true;
}

// Returns an empty text both for an empty answer and for a refused one, so callers stop on empty
// without a message of their own. Besides folder parts, a null character is refused, since system
// calls would end the name there.
QString ProjectFileManager::askName(const QString &prompt, const QString &title)
{
    const QString answer = InputBox::ask(this, prompt, title);
    if (answer.isEmpty())
        return QString();
    // The new file stays in its folder: a name with a folder part is refused.
    if (answer.contains(u'/') || answer.contains(u'\\') || answer == QStringLiteral("..") ||
        answer.contains(QChar(0))) {
        Messages::show(
            this, kWarning,
            QStringLiteral("The name \"%1\" may not contain a folder: type the name of the file alone.").arg(answer),
            Messages::Icon::Information);
        return QString();
    }
    return answer;
}

// Takes the lock in the caller's object, so that it outlives this check and covers the caller's
// work. Only a lock held elsewhere refuses; another result lets the action go on.
bool ProjectFileManager::refuseLocked(ProjectLock &lock, const QString &path, const QString &done)
{
    if (lock.acquire(path) != ProjectLock::Result::HeldElsewhere)
        return false;
    Messages::show(this, kWarning, lock.error() + QStringLiteral("\nIt cannot be %1 while it is open.").arg(done),
                   Messages::Icon::Information);
    return true;
}

bool ProjectFileManager::refuseInUse(const QString &done, const QString &button)
{
    // A program reading or writing the file would go on in a file no longer under its name: said at once.
    Database db;
    // Opening the database for writing is the test. Only Held refuses, and the local Database is
    // gone before the caller touches the file.
    if (openForUserWrite(db, pickedPath()) != UserOpen::Held)
        return false;
    Messages::show(this, kWarning,
                   QStringLiteral("The project file \"%1\" is in use by another program: try %2 again in a moment. "
                                  "Nothing was %3.")
                       .arg(QDir::toNativeSeparators(pickedPath()), button, done),
                   Messages::Icon::Information);
    return true;
}

void ProjectFileManager::afterOperation()
{
    // Cleared first, so that the relisting does not look for a path that may no longer exist.
    setPicked(QString());
    m_files->refresh();
    ListProjectFiles();
    showPickInList();
}

// Checks run from pick to lock, state and use before the user is asked for a name, so nobody types
// one for a file that cannot be renamed. A refusal or a "No" leaves the file and the pick as they
// are.
void ProjectFileManager::renameFile()
{
    if (refuseWithoutPick())
        return;
    // Held until the file has its new name, so no program opens it meanwhile.
    ProjectLock lock;
    if (refuseLocked(lock, pickedPath(), QStringLiteral("renamed")))
        return;
    // Comes after the lock, so that what is compared is a file no other holder of the lock has
    // open.
    if (!pickAsListed(QStringLiteral("renamed"), QStringLiteral("Rename")))
        return;
    if (refuseInUse(QStringLiteral("renamed"), QStringLiteral("Rename")))
        return;
    const QString answer =
        askName(QStringLiteral("Type the new name of the project file."), QStringLiteral("Rename File"));
    if (answer.isEmpty())
        return;
    // Kept for the signal at the end, when afterOperation has cleared the pick.
    const QString old = pickedPath();
    const QFileInfo picked(old);
    // Folder and prefix stay: "/d/TRIAXIAL_Dam.mdb" with the answer "Weir" becomes
    // "/d/TRIAXIAL_Weir.mdb", still a file of the same test.
    const QString target = trailing(picked.path()) + prefixOf(picked.fileName()) + answer + QStringLiteral(".mdb");
    if (const QString tooLong = nameTooLong(target, answer); !tooLong.isEmpty()) {
        Messages::show(this, kWarning, tooLong, Messages::Icon::Information);
        return;
    }
    // Unlike Save As, renaming offers no replacement: an existing target ends it.
    if (QFileInfo::exists(target)) {
        Messages::show(this, kWarning,
                       QStringLiteral("The file \"%1\" already exists: choose another name.")
                           .arg(QDir::toNativeSeparators(target)),
                       Messages::Icon::Information);
        return;
    }
    if (Messages::show(this, QStringLiteral("Rename File"),
                       QStringLiteral("Rename \"%1\" to \"%2\"?").arg(picked.fileName(), QFileInfo(target).fileName()),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    // The new name gets the project whole, as the engine restores it; the old file goes only after.
    if (const QString error = renameProjectWhole(old, target); !error.isEmpty()) {
        Messages::show(this, kWarning, error, Messages::Icon::Information);
        return;
    }
    // Given up before the signal, so that its receivers find the lock released, the pick cleared
    // and the list renewed.
    lock.release();
    afterOperation();
    emit projectRenamed(old, target);
}

// Copies the picked file into the folder named in the box, under the source's prefix and a new
// name. Pick, folder and file state are checked before the name is asked for.
void ProjectFileManager::saveAsFile()
{
    if (pickedPath().isEmpty()) {
        Messages::show(this, kWarning, kSelectBefore, Messages::Icon::Information);
        return;
    }
    // The box is empty right after the pick and is filled by the next listing, as when the user
    // opens a folder.
    if (m_saveAsBox->text().isEmpty()) {
        Messages::show(this, kWarning,
                       QStringLiteral("Please select the folder of the new project file first: "
                                      "open it in the folder list."),
                       Messages::Icon::Information);
        return;
    }
    if (!pickAsListed(QStringLiteral("copied"), QStringLiteral("Save As")))
        return;
    const QString answer = askName(QStringLiteral("Type the name of the new project file."), QStringLiteral("Save As"));
    if (answer.isEmpty())
        return;
    const QFileInfo picked(pickedPath());
    const QString target =
        trailing(m_saveAsBox->text()) + prefixOf(picked.fileName()) + answer + QStringLiteral(".mdb");
    if (const QString tooLong = nameTooLong(target, answer); !tooLong.isEmpty()) {
        Messages::show(this, kWarning, tooLong, Messages::Icon::Information);
        return;
    }
    const QFileInfo to(target);
    ProjectLock lock; // held on a file being replaced until the copy has taken its place
    // Kept for the copy call, which is told whether it replaces a file the user agreed to lose.
    const bool replace = to.exists();
    if (replace) {
        // Compared by canonical path, so the same file is recognised through a link or another
        // spelling of its folder.
        if (to.canonicalFilePath() == picked.canonicalFilePath()) {
            Messages::show(this, kWarning,
                           QStringLiteral("The project \"%1\" cannot be copied onto itself: type another name.")
                               .arg(QDir::toNativeSeparators(target)),
                           Messages::Icon::Information);
            return;
        }
        // Locked before the question, so that the lock already covers the time the user takes to
        // answer.
        if (refuseLocked(lock, target, QStringLiteral("replaced")))
            return;
        if (Messages::show(
                this, QStringLiteral("Save As"),
                QStringLiteral("The file \"%1\" already exists. Replace it?").arg(QDir::toNativeSeparators(target)),
                Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
            return;
    }
    m_saveAsBox->setText(target);
    // The copy is the project whole, as the engine restores it, and takes the target's name in one step.
    if (const QString error = copyProjectWhole(pickedPath(), target, replace); !error.isEmpty()) {
        Messages::show(this, kWarning, error, Messages::Icon::Information);
        return;
    }
    afterOperation();
    // After afterOperation, not before: its relisting fills the box again while the step is still
    // on.
    m_saveAsBox->clear();
    showSaveAsStep(false);
    emit filesChanged();
}

// Goes through the same checks as renameFile, in the same order, and removes the file only after a
// "Yes".
void ProjectFileManager::deleteFile()
{
    if (refuseWithoutPick())
        return;
    ProjectLock lock;
    if (refuseLocked(lock, pickedPath(), QStringLiteral("deleted")))
        return;
    if (!pickAsListed(QStringLiteral("deleted"), QStringLiteral("Delete")))
        return;
    if (refuseInUse(QStringLiteral("deleted"), QStringLiteral("Delete")))
        return;
    const QString shown = QDir::toNativeSeparators(pickedPath());
    if (Messages::show(this, QStringLiteral("Delete"), QStringLiteral("Delete the file \"%1\"?").arg(shown),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    // On failure the pick and the list stay, so the user can press Delete again.
    if (!QFile::remove(pickedPath())) {
        Messages::show(this, kWarning,
                       QStringLiteral("The file \"%1\" cannot be deleted: check that you may change its folder, "
                                      "then try again.")
                           .arg(shown),
                       Messages::Icon::Information);
        return;
    }
    afterOperation();
    emit filesChanged();
}

// Leaves no pick and no save-as step behind, but the folder list keeps its path, so the next
// showMode opens in the same folder.
void ProjectFileManager::closePanel()
{
    hide();
    setPicked(QString());
    m_saveAsBox->clear();
    showSaveAsStep(false);
    // Comes after the pick is cleared, and so takes the highlight off; otherwise a row would look
    // picked when nothing is.
    showPickInList();
    emit closedPanel();
}

} // namespace gv
