#pragma once
// The project file panel of a test program: drive, folder and the test's project databases in it,
// with "Open" (switch the program to the chosen project) and "Delete".
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QModelIndex;
class QTreeView;
class QTreeWidget;

namespace gv {

class ProjectFilePanel : public QWidget {
    Q_OBJECT
public:
    // pattern: the test's file pattern, e.g. "TRIAXIAL*.mdb", or several joined by ";" ("COMPACTS*.mdb;COMPACTM*.mdb"),
    // matched without regard to case.
    ProjectFilePanel(const QString &pattern, QWidget *parent = nullptr);

    // The project the program has open: it is never deleted from here, and the panel first opens at its folder.
    void setOpenProject(const QString &path) { m_openProject = path; }
    // Where the panel first opens: the open project's folder, else the program folder's "Sample", else the
    // process's current folder.
    QString startFolder() const;
    // The folder whose project files are listed.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    // Lists the folder's project files again.
    void ListProjectFiles();
    // "Open": writes "FileRecent.txt" in the program folder and asks the program to load it, once `beforeOpen`
    // (when set) agrees: the program may ask to save its changes first.
    void OpenProjectFile();
    void setBeforeOpen(std::function<bool()> beforeOpen) { m_beforeOpen = std::move(beforeOpen); }
    // "Delete": asks, then deletes the selected file (never the open project) and lists again.
    void DeleteProjectFile();

    QTreeWidget *list() const { return m_list; }
    QTreeView *folders() const { return m_dirs; }

    // The patterns of a pattern text: its parts between ";", blanks around them removed, empty parts dropped.
    static QStringList patterns(const QString &pattern);

    // Size text of a file: whole thousands of bytes, with a leading blank, and " KB" (65536 -> " 65 KB").
    static QString sizeText(qint64 bytes);

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // "Open" wrote the path into "FileRecent.txt": the program reloads its main form.
    void projectOpened(const QString &path);

private:
    QString selectedPath() const;
    void ensureBrowsers();
    // Widens the folder column to the folders `first` to `last` of `parent`, when they are in view.
    void widenFolderColumn(const QModelIndex &parent, int first, int last);
    QString m_pattern;
    QString m_folder;
    std::function<bool()> m_beforeOpen;
    bool m_folderChosen = false; // a folder was set before the panel was first shown
    QString m_openProject;
    QComboBox *m_drives;
    QFileSystemModel *m_dirModel;
    QTreeView *m_dirs;
    QTreeWidget *m_list;
};

} // namespace gv
