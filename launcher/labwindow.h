#pragma once
// The laboratory window of the launcher: the tree of tests, the chosen test's general-data panel and picture,
// the list of its project databases, and the commands that create, save, edit, delete and hand a project
// over to the test's program.
#include "frame/project/projectheader.h"
#include "launcher/filemanager.h"
#include "launcher/projectfiles.h"
#include "platform/messages.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QDateEdit;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace gv {

class ButtonHighlighter;
class DriveList;
class FileList;
class FolderList;
struct TestEntry;

class LabListWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the tree (both laboratories collapsed), sets the date to today and the management list to "*.mdb".
    explicit LabListWindow(QWidget *parent = nullptr);
    ~LabListWindow() override;

    // A click on the tree node of this key ("soil", "ps", "tx", ...): unsaved typing is asked about first, then
    // the panel takes the layout of the node's laboratory, emptied, date today.
    void nodeClick(const QString &key);
    // The folder list changed: unsaved typing is asked about first (Cancel goes back to the folder listed), then
    // lists the chosen test's databases of the folder and shows the folder.
    void directoryChanged();
    // A click on a listed project file: unsaved typing is asked about first, then its path into the path box and
    // its header into the panel.
    void fileClick(const QString &fileName);
    // "File": asks for a name and creates the chosen test's project database with its empty HEAD.
    void createProject();
    // "Save": inserts the header row into the project just created by "File".
    void saveHeader();
    // "Edit": rewrites the general data of the project in the path box (writes its header row when it has none).
    void editHeader();
    // "Delete": asks, then deletes the project picked in the list or just created.
    void deleteProject();
    // "Next": writes "FileRecent.txt" and starts the program of the project's test (by its file's prefix, else the
    // chosen test) from the program folder. A project still without its header row gets one, and a note.
    void startProgram();
    // Before "Next" or closing: general data typed and not yet saved into the project asks "Save the changes to
    // <project file>?" (Yes saves and goes on, No goes on, Cancel stays). True when the caller may go on.
    bool confirmUnsavedGeneralData();
    // Before the panel is emptied or shows another project: what was typed into a panel showing no project asks
    // Yes (keep it, the caller stops) or No (drop it and `going`, the caller goes on). True when the caller may go on.
    bool confirmDropTyping(const QString &going);
    // True when general data is typed and not yet saved into the project shown.
    bool unsavedGeneralData() const;
    // Reads the shown project's header again (a program may have saved it), unless typing is not yet saved.
    void rereadHeader();
    // "New Project": after asking about unsaved typing, empties the path box and the general-data panel, date today.
    void newProject();
    // Activation: copies missing support folders, creates an empty brand list when there is none, forgets the
    // chosen test and opens the "Sample" folder. A return to the window (keepChoice, as from the brand list) only
    // checks the installation: the chosen test, the folder, the typed data and a new project stay as they were.
    // False (after the "Error Install" box) when the installation is not complete.
    bool activate(bool keepChoice = false);
    // The file management panel in a mode; the first time it opens on the folder this window lists.
    void showFileManager(ProjectFileManager::Mode mode);

    // Drive roots searched for missing support folders (the mounted volumes unless set).
    void setDriveRoots(const QStringList &roots) { m_driveRoots = roots; }

    QString labName() const;
    void setLabName(const QString &text);
    QString pathText() const;
    QTreeWidget *tree() const { return m_tree; }
    QTreeWidgetItem *node(const QString &key) const;
    QGroupBox *titleFrame() const { return m_title; }
    QLineEdit *box(const QString &name) const;
    QLabel *label(const QString &name) const;
    QDateEdit *dateBox() const { return m_date; }
    QLabel *picture() const { return m_picture; }
    QString pictureFile() const { return m_pictureFile; }
    FolderList *folderList() const { return m_dirs; }
    FileList *fileList() const { return m_files; }
    QPushButton *button(const QString &name) const;
    // The file management panel, built when first asked for.
    ProjectFileManager *fileManager();

signals:
    // A right click in the tree: the File menu opens here.
    void fileMenuRequested(const QPoint &globalPos);
    // The installation is not complete: the launcher ends.
    void installationIncomplete();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The general-data boxes as the header row is built from them.
    HeaderBoxes headerBoxes() const;
    void buildTree();
    void buildPanel();
    void buildFileFrame();
    void buildButtons();
    void setPathText(const QString &text);
    // Lists the chosen test's databases of the folder list's folder and puts the folder in the path box.
    void listFolder();
    // Reads a project's header into the panel, without asking. A file that is no project of its test is said
    // (unless quiet) and left unpicked: the panel stays as it was. False then.
    bool loadProject(const QString &path, bool quiet = false);
    // A project renamed in the file panel: the list, the path box and what it picked follow the new name.
    void followRename(const QString &oldPath, const QString &newPath);
    // The file list reads its folder again (another program may have added, renamed or deleted a file), the file
    // of the path box highlighted when still listed.
    void followFolder();
    // This window read (or wrote) the file of this path as it stands now.
    void noteRead(const QString &path);
    // What "Save", "Edit" and "Delete" do first: true when the file of the path is the one this window read,
    // unchanged since, or the user chose to act on it as it is now. A file gone or replaced by another is refused in
    // a sentence naming it; a file another program changed asks Yes (act on it) / No (show it as it is now) /
    // Cancel. `deleting` words the question and the refusals for "Delete".
    bool fileAsRead(const QString &path, bool deleting = false);
    // True when the project file holds a header with every column of its test's layout (always, for no known test).
    static bool holdsHeaderOf(const QString &path, const TestEntry *test);
    // The engine's failure on the project `shown` in a sentence; a value too wide for its column names the box by
    // its label as the panel shows it.
    QString failureText(const QString &engineText, const QString &shown) const;
    // Highlights the file of this path in the list when listed, else nothing.
    void selectListed(const QString &path);
    // The test of the project in the path box by its file's prefix; the chosen test when no file says.
    const TestEntry *projectTest() const;
    // A project file still without its header row gets one with the test's name and today's date.
    // True when a row was written; `inUse` when another program holds the file so that it could not be read, or
    // written where it needed its row.
    bool giveHeaderRow(const TestEntry &test, bool *inUse);
    // Empties the general-data boxes: what the panel now shows is what typing is told from.
    void clearGeneralData();
    // Each general-data box takes at most the characters its column keeps in a header of the layout.
    void fitBoxesToColumns(HeadLayout layout);
    // The eight boxes' texts and the date as stored, in order.
    QStringList panelValues() const;
    // What the panel shows now was put there by the program (emptied, loaded) or left so by the user's choice.
    void notePanelShown();
    // True when the path box holds a project just made by "File" or one loaded into the panel.
    bool projectShown() const;
    void setSoilBoxesEnabled(bool on);
    void showPicture(const QString &code);
    // A box titled "Warning".
    void warn(const QString &text, Messages::Icon icon);

    QTreeWidget *m_tree;
    QTextEdit *m_labName;
    QGroupBox *m_title;
    QDateEdit *m_date;
    QLabel *m_picture;
    QString m_pictureFile;
    QGroupBox *m_fileFrame;
    DriveList *m_drives;
    FolderList *m_dirs;
    FileList *m_files;
    QLineEdit *m_path;
    ProjectFileManager *m_manager;
    ButtonHighlighter *m_highlight;
    QList<QLineEdit *> m_chain;
    std::optional<QStringList> m_driveRoots;
    QString m_nodeKey;     // the tree node last chosen
    QString m_createdPath; // the file that "File" created and "Save" may fill
    QString m_createdKey;  // the test it was created for
    QString m_pickedPath;  // the project picked in the list or just created: the only one "Delete" removes
    // The header the last file click loaded, by HEAD column: the text it showed and the text the file held.
    // "Edit" writes the held text for what the user left as shown, so nothing unedited changes.
    QString m_loadedPath;
    bool m_written = false; // the last "Save" or "Edit" wrote the header
    QHash<QString, QPair<QString, QString>> m_loadedColumns;
    QDate m_createdDate;      // the date shown when the project just made was created
    QStringList m_panelShown; // the panel as the program last put it, for typing into a panel showing no project
    // The project file this window last read or wrote, and its state then: nothing is written into it, nor is it
    // deleted, once another program changed or replaced it, unless the user says so.
    HeldFile m_read;
    QFileSystemWatcher *m_folderWatch;
};

} // namespace gv
