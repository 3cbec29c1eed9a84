#pragma once
// The project file management panel of the launcher: every database file of a folder, with Rename,
// Save As (copy under a new name, possibly into another folder) and Delete, each asking before it acts.
#include "launcher/projectfiles.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace gv {

class ButtonHighlighter;
class DriveList;
class FileList;
class FolderList;
class ProjectLock;

class ProjectFileManager : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Rename, SaveAs, Delete };

    explicit ProjectFileManager(QWidget *parent = nullptr);

    // Shows the panel with the mode's button enabled and its hint, its folder's files listed anew; the pick stays
    // while its file is listed, and the save-as step only for Save As. The first time it opens on startFolder (else
    // the sample projects, else the program folder).
    void showMode(Mode mode, const QString &startFolder = QString());
    // Lists every ".mdb" file of the folder (name, size, modified; the full path in its tooltip) but the brand list,
    // and feeds the save-as destination. Outside the save-as step a pick no longer listed is dropped. The list
    // follows its folder: run again whenever a file of it is added, renamed or deleted.
    void ListProjectFiles();
    // Opens a folder in the folder list (as the user does), which lists its files.
    void setFolder(const QString &folder);
    // A click on the list item of this full path: the highlighted file is the one picked. During the save-as step
    // the pick stays, and the highlight goes back to it.
    void pickFile(const QString &fullPath);
    // "Rename": asks for the new name, confirms, gives the project whole the new name within the folder, keeping
    // the test's prefix; a project that is a symbolic link is renamed as the link.
    void renameFile();
    // "Save As": asks for the new name, copies the project whole into the chosen folder; replacing a file is
    // confirmed first.
    void saveAsFile();
    // "Delete": confirms, then deletes the picked file.
    void deleteFile();
    // "Close": hides the panel and ends the pick and the save-as step.
    void closePanel();

    QString pickedPath() const;
    QString hint() const;
    bool saveAsStep() const;
    QString saveAsText() const;
    QTreeWidget *list() const { return m_list; }
    FolderList *folders() const { return m_dirs; }
    QPushButton *button(const QString &name) const;
    // The tooltip of the status bar for the mode (what a mouse move over it sets).
    void updateTooltip();
    QString tooltip() const;

    // The prefix of a project file name: up to and including its first "_" ("WATER_site1.mdb" -> "WATER_").
    static QString prefixOf(const QString &fileName);

signals:
    // The panel was closed: the focus goes back to the project name box.
    void closedPanel();
    // A project file was renamed: every list and box that named it follows.
    void projectRenamed(const QString &oldPath, const QString &newPath);
    // A project file was copied or deleted: the lists are read again.
    void filesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refuseWithoutPick();
    // True when the picked file is the one the list showed when it was picked, unchanged since. Otherwise says so in
    // a sentence naming it (nothing was `done`), lists the folder again and false: a file still there is picked as
    // it stands now, for `button` to be pressed again.
    bool pickAsListed(const QString &done, const QString &button);
    // The list item of this full path; none when it is not listed.
    QTreeWidgetItem *itemOf(const QString &fullPath) const;
    // The highlight shows the pick (none when the pick is not listed).
    void showPickInList();
    // Takes the lock of the project for the operation; true (after a box naming it) when a program has it open.
    bool refuseLocked(ProjectLock &lock, const QString &path, const QString &done);
    // The new name the user typed, checked to be a bare file name; empty when cancelled or refused.
    QString askName(const QString &prompt, const QString &title);
    // True (after a box naming the file) when another program reads or writes the picked file now.
    bool refuseInUse(const QString &done, const QString &button);
    void afterOperation();
    void setPicked(const QString &path, const std::optional<FileState> &state = std::nullopt);
    void showSaveAsStep(bool on);

    DriveList *m_drives;
    FolderList *m_dirs;
    FileList *m_files;
    QTreeWidget *m_list;
    QPushButton *m_rename;
    QPushButton *m_saveAs;
    QPushButton *m_delete;
    QPushButton *m_close;
    QWidget *m_status;
    QLabel *m_hint;
    QLabel *m_picked;
    QLabel *m_saveAsHint;
    QLineEdit *m_saveAsBox;
    ButtonHighlighter *m_highlight;
    QFileSystemWatcher *m_folderWatch;
    QHash<QString, FileState> m_listedStates; // the state of each listed file when it was listed, by full path
    HeldFile m_pickedFile;                    // the picked file, as the list showed it
    bool m_listing = false;                   // the list is being filled: its highlight moves are no picks
};

} // namespace gv
