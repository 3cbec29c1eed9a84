/*
 * Fills drive, folder and file lists straight from the file system, on the calling thread. In
 * FolderList both ways of showing a folder store m_path first and then call refill, which reads
 * it; only setPath reports the change, after the entries are in place. FileList keeps a folder and
 * a pattern, and setting either one reads the folder again.
 */
#include "launcher/folderlists.h"

#include "frame/project/projectheader.h"
#include "launcher/projectfiles.h"
#include "launcher/supportfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace gv {

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    addItem(QStringLiteral("/"));
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveList::fill(const QStringList &roots)
{
    // Set even for an empty root list, so showPopup does not look for the drives again.
    m_filled = true;
    const QSignalBlocker block(this);
    clear();
    addItems(roots);
}

void DriveList::showPopup()
{
    if (!m_filled)
        fill(driveRoots());
    QComboBox::showPopup();
}

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    // text() returns a copy, which openEntry needs: refill deletes the item while the entry is
    // being opened.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { openEntry(item->text()); });
}

void FolderList::setPath(const QString &path, bool force)
{
    // Cleaned so that "/data/a/../b" and "/data/b" compare equal and do not count as a change.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const bool differs = clean != m_path;
    m_path = clean;
    refill();
    if (differs || force)
        emit changed(m_path);
}

void FolderList::showPath(const QString &path)
{
    m_path = QDir::cleanPath(QDir(path).absolutePath());
    refill();
}

void FolderList::openEntry(const QString &entry)
{
    if (entry == QStringLiteral("..")) {
        QDir dir(m_path);
        if (dir.cdUp())
            setPath(dir.absolutePath());
        return;
    }
    const QString target = QDir(m_path).filePath(entry);
    if (QFileInfo(target).isDir())
        setPath(target);
}

void FolderList::refill()
{
    clear();
    QDir dir(m_path);
    if (!dir.isRoot())
        addItem(QStringLiteral(".."));
    addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

FileList::FileList(QWidget *parent) : QListWidget(parent) {}

void FileList::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileList::setPath(const QString &path)
{
    m_path = path;
    refresh();
}

void FileList::refresh()
{
    clear();
    // An empty path would make QDir read the program's working directory.
    if (m_path.isEmpty())
        return;
    // What a creation or a copy killed mid-way left in the folder goes whenever the folder is listed.
    removeLeftTemporaries(m_path);
    QDir dir(m_path);
    // Without QDir::CaseSensitive the name filter matches without regard to case.
    dir.setNameFilters({m_pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

QStringList FileList::names() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

} // namespace gv
