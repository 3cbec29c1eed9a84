#include "frame/project/filepanel.h"

#include "frame/project/connections.h"
#include "frame/project/projectlock.h"
#include "frame/project/writeguard.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

namespace gv {

namespace {
constexpr int kTwipsPerPixel = 15;
QRect twips(int x, int y, int w, int h)
{
    return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}
const QString kSelectFirst = QStringLiteral("Please select database file before.");
} // namespace

ProjectFilePanel::ProjectFilePanel(const QString &pattern, QWidget *parent)
    : QWidget(parent),
      m_pattern(pattern),
      m_drives(new QComboBox(this)),
      m_dirModel(nullptr),
      m_dirs(new QTreeView(this)),
      m_list(new QTreeWidget(this))
{
    m_drives->setObjectName(QStringLiteral("drvDrive"));
    m_dirs->setObjectName(QStringLiteral("dirDir"));
    m_list->setObjectName(QStringLiteral("lvwList"));
    m_drives->setGeometry(twips(360, 360, 2175, 315));
    m_dirs->setGeometry(twips(360, 840, 2175, 3690));
    m_list->setGeometry(twips(2640, 360, 5175, 4215));

    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Size of File"), QStringLiteral("Modified")});
    m_list->setColumnWidth(0, 3000 / kTwipsPerPixel);
    m_list->setColumnWidth(1, 1000 / kTwipsPerPixel);
    m_list->setColumnWidth(2, 1100 / kTwipsPerPixel);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *open = new QPushButton(QStringLiteral("Open"), this);
    open->setObjectName(QStringLiteral("cmdOpen"));
    open->setGeometry(twips(8040, 3720, 1215, 375));
    auto *del = new QPushButton(QStringLiteral("Delete"), this);
    del->setObjectName(QStringLiteral("cmdDel"));
    del->setGeometry(twips(8040, 4200, 1215, 375));

    connect(open, &QPushButton::clicked, this, &ProjectFilePanel::OpenProjectFile);
    connect(del, &QPushButton::clicked, this, &ProjectFilePanel::DeleteProjectFile);

    m_folder = QDir::currentPath();
}

QString ProjectFilePanel::startFolder() const
{
    if (!m_openProject.isEmpty()) {
        const QFileInfo project(m_openProject);
        if (project.absoluteDir().exists())
            return project.absolutePath();
    }
    // The sample projects' folder, whatever the case of its name.
    const QDir program(ProgramFolder());
    for (const QString &name : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QStringLiteral("Sample"), Qt::CaseInsensitive) == 0)
            return program.absoluteFilePath(name);
    return QDir::currentPath();
}

void ProjectFilePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensureBrowsers();
}

void ProjectFilePanel::ensureBrowsers()
{
    // Drives and folders are read when the panel is first shown, so the program starts without waiting for them.
    if (m_dirModel)
        return;
    m_dirModel = new QFileSystemModel(this);
    // The mounted volumes, "/" first; a volume that is not ready is passed over.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    m_drives->addItems(roots);

    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QStringLiteral("/"));
    m_dirs->setModel(m_dirModel);
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_dirs->hideColumn(c);
    m_dirs->setHeaderHidden(true);
    // Deep folders keep their whole names: the column grows with them and the list scrolls across. It grows by the
    // folders as they come into view, measured once each: fitting it to every folder shown on every change of the
    // model (a large folder open, its entries read in the background) would slow every press of the form.
    m_dirs->header()->setStretchLastSection(false);
    m_dirs->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_dirs->setTextElideMode(Qt::ElideNone);
    connect(m_dirModel, &QFileSystemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) { widenFolderColumn(parent, first, last); });
    connect(m_dirs, &QTreeView::expanded, this,
            [this](const QModelIndex &folder) { widenFolderColumn(folder, 0, m_dirModel->rowCount(folder) - 1); });

    // The drive that holds the start folder is the one shown.
    if (!m_folderChosen)
        m_folder = startFolder();
    QString drive = roots.first();
    for (const QString &root : roots)
        if ((m_folder == root || m_folder.startsWith(withTrailingSlash(root))) && root.size() > drive.size())
            drive = root;
    m_drives->setCurrentText(drive);
    connect(m_drives, &QComboBox::currentTextChanged, this, [this](const QString &root) { setFolder(root); });
    connect(m_dirs, &QTreeView::activated, this,
            [this](const QModelIndex &index) { setFolder(m_dirModel->filePath(index)); });
    // Setting the start folder is a change of folder: its files are listed.
    setFolder(m_folder);
}

void ProjectFilePanel::widenFolderColumn(const QModelIndex &parent, int first, int last)
{
    // Rows of a folder not expanded are out of view: measured when it is.
    if (parent.isValid() && parent != m_dirs->rootIndex() && !m_dirs->isExpanded(parent))
        return;
    int level = 0;
    for (QModelIndex up = parent; up.isValid() && up != m_dirs->rootIndex(); up = up.parent())
        ++level;
    const int indent = (level + (m_dirs->rootIsDecorated() ? 1 : 0)) * m_dirs->indentation();
    int widest = m_dirs->columnWidth(0);
    for (int row = first; row <= last; ++row)
        widest = std::max(widest, indent + m_dirs->sizeHintForIndex(m_dirModel->index(row, 0, parent)).width());
    if (widest > m_dirs->columnWidth(0))
        m_dirs->setColumnWidth(0, widest);
}

void ProjectFilePanel::setFolder(const QString &folder)
{
    m_folder = folder;
    m_folderChosen = true;
    if (m_dirModel) {
        // The folder shown open, its parents expanded down to it and scrolled into view.
        const QModelIndex index = m_dirModel->index(folder);
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            m_dirs->expand(up);
        m_dirs->setCurrentIndex(index);
        m_dirs->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    ListProjectFiles();
}

QStringList ProjectFilePanel::patterns(const QString &pattern)
{
    QStringList list;
    for (const QString &part : pattern.split(u';'))
        if (!part.trimmed().isEmpty())
            list << part.trimmed();
    return list;
}

QString ProjectFilePanel::sizeText(qint64 bytes)
{
    return Str(double(bytes / 1000)) + QStringLiteral(" KB");
}

void ProjectFilePanel::ListProjectFiles()
{
    m_list->clear();
    QDir dir(m_folder);
    dir.setNameFilters(patterns(m_pattern));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList(); // name filters match without regard to case by default
    const QString folderText = withTrailingSlash(m_folder);
    for (const QString &name : names) {
        const QFileInfo info(folderText + name);
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, folderText + name);
        item->setText(1, sizeText(info.size()));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, Format(info.lastModified().date(), u"d/MM/yyyy"));
    }
}

QString ProjectFilePanel::selectedPath() const
{
    const auto items = m_list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
}

void ProjectFilePanel::OpenProjectFile()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        Messages::show(this, QStringLiteral("Warning"), kSelectFirst, Messages::Icon::Exclamation);
        return;
    }
    if (m_beforeOpen && !m_beforeOpen())
        return;
    const QString error = writeRecentProject(ProgramFolder(), path);
    if (!error.isEmpty()) {
        Messages::show(this, QStringLiteral("Warning"), error, Messages::Icon::Critical);
        return;
    }
    emit projectOpened(path);
}

void ProjectFilePanel::DeleteProjectFile()
{
    const QString path = selectedPath();
    if (path.isEmpty()) {
        Messages::show(this, QStringLiteral("Warning"), kSelectFirst, Messages::Icon::Exclamation);
        return;
    }
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(m_openProject).absoluteFilePath()) {
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("\"%1\" is the project open in this program and cannot be deleted.").arg(path),
                       Messages::Icon::Exclamation);
        return;
    }
    // Held until the file is gone, so no program opens it meanwhile.
    ProjectLock lock;
    if (lock.acquire(path) == ProjectLock::Result::HeldElsewhere) {
        Messages::show(this, QStringLiteral("Warning"), lock.error() + QStringLiteral("\nIt cannot be deleted."),
                       Messages::Icon::Exclamation);
        return;
    }
    // A program reading or writing the file would go on in a file no longer listed: said at once, nothing deleted.
    if (Database db; openForUserWrite(db, path) == UserOpen::Held) {
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The project file \"%1\" is in use by another program: try Delete again in a "
                                      "moment. Nothing was deleted.")
                           .arg(QFileInfo(path).fileName()),
                       Messages::Icon::Exclamation);
        return;
    }
    if (Messages::show(this, QStringLiteral("Delete"), QStringLiteral("Delete the file \"%1\"?").arg(path),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    QFile file(path);
    if (!file.remove())
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("\"%1\" cannot be deleted: %2").arg(path, file.errorString()),
                       Messages::Icon::Critical);
    ListProjectFiles();
}

} // namespace gv
