#pragma once
// The drive, folder and file lists of the launcher's panels: plain synchronous lists over the file system.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace gv {

// The mounted volumes; choosing one emits driveChosen with its root.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    // Fills the list with the drive roots (done when the list first opens, so a start-up never waits on volumes).
    void fill(const QStringList &roots);
    void showPopup() override;

signals:
    void driveChosen(const QString &root);

private:
    bool m_filled = false;
};

// The subfolders of the current folder, with ".." first; a double click (or Enter) opens one.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    QString path() const { return m_path; }
    // Shows the folder; emits changed when the path differs from the shown one (or force is set).
    void setPath(const QString &path, bool force = false);
    // Shows the folder without reporting a change (where the list first opens).
    void showPath(const QString &path);
    // Opens the entry of the list by its text ("..", or a subfolder name).
    void openEntry(const QString &entry);

signals:
    void changed(const QString &path);

private:
    void refill();
    QString m_path;
};

// The files of a folder that match a pattern, without regard to case, by name.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    QString path() const { return m_path; }
    void setPath(const QString &path);
    // Reads the folder again.
    void refresh();
    // The names listed, in order.
    QStringList names() const;

private:
    QString m_pattern = QStringLiteral("*.*");
    QString m_path;
};

} // namespace gv
