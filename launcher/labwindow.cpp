#include "launcher/labwindow.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/form/formbuild.h"
#include "frame/project/projectheader.h"
#include "frame/project/projectlock.h"
#include "frame/project/writeguard.h"
#include "launcher/brandeditor.h"
#include "launcher/catalog.h"
#include "launcher/filemanager.h"
#include "launcher/folderlists.h"
#include "launcher/highlight.h"
#include "launcher/inputbox.h"
#include "launcher/projectfiles.h"
#include "launcher/supportfolders.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QHeaderView>
#include <QTreeWidget>

namespace gv {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kSelectTest = QStringLiteral("Please select a test in the tree first.");
const QString kSelectFile = QStringLiteral("Please select a project file in the list first.");
const QString kCantUpdate = QStringLiteral("Can't update this file.");
const QString kInvestigationTitle = QStringLiteral("Title of Soil Investigation");
constexpr int kKeyRole = Qt::UserRole;

// The three small pictures of the tree: 1 a test or group under a root, 2 a test in a group, 3 a root.
QIcon treeIcon(int number)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colors[] = {QColor(0, 128, 0), QColor(0, 96, 192), QColor(160, 96, 0)};
    p.setBrush(colors[number - 1]);
    p.setPen(Qt::black);
    if (number == 3)
        p.drawRect(2, 3, 12, 10);
    else if (number == 1)
        p.drawEllipse(3, 3, 10, 10);
    else
        p.drawPolygon(QPolygon({QPoint(3, 3), QPoint(13, 8), QPoint(3, 13)}));
    return QIcon(pixmap);
}

// The suite's mark: shown until a test is clicked with the hint to choose one, and without the hint when a
// chosen test's picture cannot be read.
QPixmap defaultPicture(bool withHint = true)
{
    QPixmap pixmap(329, 209);
    pixmap.fill(QColor(236, 244, 236));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 0), 3));
    p.drawRect(6, 6, 317, 197);
    p.setBrush(QColor(0, 96, 48));
    p.drawEllipse(QPointF(164.5, 90), 45, 45);
    p.setPen(Qt::white);
    p.drawText(QRectF(119.5, 45, 90, 90), Qt::AlignCenter, QStringLiteral("Graventa"));
    p.setPen(QColor(0, 96, 0));
    if (withHint)
        p.drawText(QRectF(0, 150, 329, 30), Qt::AlignCenter, QStringLiteral("Choose a test in the tree"));
    return pixmap;
}

QString trailing(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Draws a tree node on one line: the node texts never wrap, so no line breaking (costly for Thai) is done.
class SingleLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics metrics(option.font);
        return QSize(metrics.horizontalAdvance(index.data().toString()) + 28, std::max(metrics.height(), 16) + 4);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        const QRect icon(opt.rect.left() + 2, opt.rect.top() + (opt.rect.height() - 16) / 2, 16, 16);
        opt.icon.paint(painter, icon);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        const int baseline = opt.rect.top() + (opt.rect.height() + metrics.ascent() - metrics.descent()) / 2;
        painter->drawText(QPoint(icon.right() + 6, baseline), opt.text);
        painter->restore();
    }
};

} // namespace

LabListWindow::LabListWindow(QWidget *parent)
    : QWidget(parent),
      m_tree(new QTreeWidget),
      m_labName(new QTextEdit(this)),
      m_title(nullptr),
      m_date(nullptr),
      m_picture(nullptr),
      m_fileFrame(nullptr),
      m_drives(nullptr),
      m_dirs(nullptr),
      m_files(nullptr),
      m_path(nullptr),
      m_manager(nullptr),
      m_highlight(new ButtonHighlighter(this)),
      m_folderWatch(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("frmLabList"));
    setWindowTitle(QStringLiteral("Information"));
    setMinimumSize(twipsRect(0, 0, 12300, 9800).size());
    buildTree();
    buildPanel();
    buildFileFrame();
    buildButtons();
    m_highlight->addResetArea(this);
    m_highlight->addResetArea(m_fileFrame);
    m_date->setDate(QDate::currentDate());
    notePanelShown();
    // The list follows its folder: a file another program adds, renames or deletes shows as it is.
    connect(m_folderWatch, &QFileSystemWatcher::directoryChanged, this, [this] { followFolder(); });
}

LabListWindow::~LabListWindow() = default;

void LabListWindow::buildTree()
{
    QGroupBox *frame = placeFrame(this, QStringLiteral("Laboratory Selection"), 120, 120, 5400, 5300);
    m_tree->setParent(frame);
    m_tree->setObjectName(QStringLiteral("tvwLab"));
    m_tree->setGeometry(twipsRect(120, 300, 5160, 4880));
    m_tree->setHeaderHidden(true);
    // The column is as wide as the widest shown node, so a long test name scrolls sideways instead of being cut.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setUniformRowHeights(true);
    m_tree->setItemDelegate(new SingleLineDelegate(m_tree));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    const QIcon icons[] = {treeIcon(1), treeIcon(2), treeIcon(3)};
    QHash<QString, QTreeWidgetItem *> items;
    auto add = [&](const QString &key, const QString &parent, const QString &text) {
        QTreeWidgetItem *item;
        int picture = 3;
        if (parent.isEmpty()) {
            item = new QTreeWidgetItem(m_tree);
        } else {
            QTreeWidgetItem *up = items.value(parent);
            item = new QTreeWidgetItem(up);
            picture = up->parent() ? 2 : 1;
        }
        item->setText(0, text);
        item->setData(0, kKeyRole, key);
        item->setIcon(0, icons[picture - 1]);
        items.insert(key, item);
    };
    const QList<TreeGroup> &groups = treeGroups();
    add(groups[0].key, QString(), groups[0].thaiText);
    add(groups[1].key, QString(), groups[1].thaiText);
    // Tests in catalogue order; a group node is added just before its first test.
    for (const TestEntry &t : testCatalog()) {
        if (!items.contains(t.parent))
            for (const TreeGroup &g : groups)
                if (g.key == t.parent)
                    add(g.key, g.parent, g.thaiText);
        add(t.key, t.parent, t.thaiName);
    }
    // New items start collapsed: the window opens with only the two laboratories showing.
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { nodeClick(item->data(0, kKeyRole).toString()); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit fileMenuRequested(m_tree->viewport()->mapToGlobal(pos)); });
}

void LabListWindow::buildPanel()
{
    m_labName->setObjectName(QStringLiteral("txtLabName"));
    m_labName->setGeometry(twipsRect(5700, 120, 6400, 760));
    m_labName->setFrameShape(QFrame::NoFrame);
    m_labName->setAcceptRichText(false);
    m_labName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bold = m_labName->font();
    bold.setBold(true);
    m_labName->setFont(bold);
    setColors(m_labName, palette().color(QPalette::Window), bgr(0x00FF0000));
    setLabName(QStringLiteral("Program copying folder in your computer ........\n"));

    m_title = placeFrame(this, QString(), 5700, 900, 6400, 4400);
    m_title->setObjectName(QStringLiteral("frmTitle"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    QFont plain = titleFont;
    plain.setBold(false);
    const struct {
        const char *box, *label, *caption;
    } rows[] = {{"txtProject", "Text1", "Project Name"}, {"txtSoil", "Text9", "Soil Sample"},
                {"txtLocation", "Text2", "Location"},    {"txtSample", "Text11", "Sample No."},
                {"txtBoring", "Text3", "Boring No."},    {"txtTest", "Text4", "Tested by"},
                {"txtCheck", "Text5", "Checked by"},     {"txtDepth", "Text6", "Depth (m)"}};
    QLabel *dateLabel = placeLabel(m_title, QStringLiteral("Date of Test"), 240, 360, 1900);
    dateLabel->setFont(plain);
    m_date = placeDateBox(m_title, QStringLiteral("DTPDate"));
    m_date->setFont(plain);
    m_date->setGeometry(twipsRect(2200, 330, 3900, 330));
    int y = 780;
    for (const auto &r : rows) {
        QLabel *label = placeLabel(m_title, QString::fromLatin1(r.caption), 240, y + 30, 1900);
        label->setObjectName(QString::fromLatin1(r.label));
        label->setFont(plain);
        QLineEdit *edit = placeBox(m_title, QString::fromLatin1(r.box), 2200, y, 3900, 330);
        edit->setFont(plain);
        edit->installEventFilter(this);
        m_chain << edit;
        y += 420;
    }
    fitBoxesToColumns(HeadLayout::SoilHeadLayout);

    QGroupBox *pictureFrame = placeFrame(this, QString(), 120, 5520, 5400, 3500);
    m_picture = new QLabel(pictureFrame);
    m_picture->setObjectName(QStringLiteral("imgPicture"));
    m_picture->setGeometry(twipsRect(232, 240, 4935, 3135));
    m_picture->setScaledContents(true);
    m_picture->setPixmap(defaultPicture());
}

void LabListWindow::buildFileFrame()
{
    m_fileFrame = placeFrame(this, QStringLiteral("List of Data"), 5700, 5400, 6400, 3620);
    m_fileFrame->setObjectName(QStringLiteral("Frame1"));
    m_drives = new DriveList(m_fileFrame);
    m_drives->setObjectName(QStringLiteral("drvDrive"));
    m_drives->setGeometry(twipsRect(120, 300, 3000, 315));
    m_dirs = new FolderList(m_fileFrame);
    m_dirs->setObjectName(QStringLiteral("dirDirectory"));
    m_dirs->setGeometry(twipsRect(120, 700, 3000, 2780));
    m_files = new FileList(m_fileFrame);
    m_files->setObjectName(QStringLiteral("filFile"));
    m_files->setGeometry(twipsRect(3240, 300, 3040, 2340));
    m_files->setPattern(QStringLiteral("*.mdb"));
    m_path = placeBox(m_fileFrame, QStringLiteral("txtPath"), 3240, 2720, 3040, 315);
    m_path->setReadOnly(true);
    setColors(m_path, QColor(212, 208, 200));
    QPushButton *file =
        placeButton(m_fileFrame, QStringLiteral("cmdFile"), QStringLiteral("File"), 5080, 3100, 1200, 400);
    connect(file, &QPushButton::clicked, this, &LabListWindow::createProject);
    connect(m_drives, &DriveList::driveChosen, this, [this](const QString &root) { m_dirs->setPath(root); });
    connect(m_dirs, &FolderList::changed, this, &LabListWindow::directoryChanged);
    connect(m_files, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { fileClick(item->text()); });
}

void LabListWindow::buildButtons()
{
    const struct {
        const char *name, *caption;
        const char16_t *tip;
        void (LabListWindow::*handler)();
    } buttons[] = {{"cmdSave", "Save", u"บันทึกข้อมูล", &LabListWindow::saveHeader},
                   {"cmdEdit", "Edit", u"แก้ไขข้อมูล", &LabListWindow::editHeader},
                   {"cmdDelete", "Delete", u"ลบข้อมูล", &LabListWindow::deleteProject},
                   {"cmdNext", "Next", u"ดำเนินการต่อไป", &LabListWindow::startProgram}};
    int x = 5700;
    for (const auto &b : buttons) {
        QPushButton *button =
            placeButton(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), x, 9140, 1500, 495);
        button->setToolTip(QString::fromUtf16(b.tip));
        connect(button, &QPushButton::clicked, this, b.handler);
        m_highlight->addButton(button);
        x += 1630;
    }
    button(QStringLiteral("cmdSave"))->setEnabled(false);
}

ProjectFileManager *LabListWindow::fileManager()
{
    if (!m_manager) {
        m_manager = new ProjectFileManager(this);
        m_manager->setGeometry(rect());
        connect(m_manager, &ProjectFileManager::closedPanel, this,
                [this] { box(QStringLiteral("txtProject"))->setFocus(); });
        connect(m_manager, &ProjectFileManager::projectRenamed, this, &LabListWindow::followRename);
        connect(m_manager, &ProjectFileManager::filesChanged, this, [this] {
            m_files->refresh();
            selectListed(m_path->text());
        });
    }
    return m_manager;
}

void LabListWindow::followRename(const QString &oldPath, const QString &newPath)
{
    for (QString *path : {&m_createdPath, &m_pickedPath, &m_loadedPath})
        if (*path == oldPath)
            *path = newPath;
    // The panel renamed the file this window read: the new name holds it whole.
    if (m_read.path() == oldPath)
        noteRead(newPath);
    if (m_path->text() == oldPath)
        m_path->setText(newPath);
    followFolder();
}

void LabListWindow::followFolder()
{
    m_files->refresh();
    selectListed(m_path->text());
}

void LabListWindow::noteRead(const QString &path)
{
    m_read.hold(path);
}

bool LabListWindow::holdsHeaderOf(const QString &path, const TestEntry *test)
{
    if (!test)
        return true;
    Database db;
    // Asked on the user's write: a file another program holds is left to the write's quick check to say.
    db.setBusyWait(kUserWriteBusyWait);
    if (!db.open(path, Database::Access::ReadOnly))
        return heldLocked(db.lastError());
    const QStringList have = db.tableColumns(QStringLiteral("HEAD"));
    for (const HeadColumn &column : headColumns(test->layout))
        if (!have.contains(column.name, Qt::CaseInsensitive))
            return false;
    return true;
}

bool LabListWindow::fileAsRead(const QString &path, bool deleting)
{
    const QString shown = QFileInfo(path).fileName();
    const QString title = deleting ? kWarning : kCantUpdate;
    const QString nothing = deleting ? QStringLiteral("deleted") : QStringLiteral("written into it");
    SinceRead since = path == m_read.path() ? m_read.since() : SinceRead::Replaced;
    // Another test's project copied over the file in place keeps its name and inode: its header lacks the columns of
    // the file's own test, and it is refused as a file put in its place.
    if (since == SinceRead::Changed && !holdsHeaderOf(path, projectTest()))
        since = SinceRead::Replaced;
    switch (since) {
    case SinceRead::Unchanged:
        return true;
    case SinceRead::Gone:
        followFolder();
        Messages::show(this, title,
                       QStringLiteral("The project file \"%1\" is no longer there: another program renamed or deleted "
                                      "it. Nothing was %2.")
                           .arg(shown, deleting ? nothing : QStringLiteral("saved")),
                       Messages::Icon::Information);
        return false;
    case SinceRead::Replaced:
        followFolder();
        Messages::show(this, title,
                       QStringLiteral("The project file \"%1\" was replaced by another file since this window read "
                                      "it: nothing was %2. Click it in the list to read the file now there.")
                           .arg(shown, nothing),
                       Messages::Icon::Information);
        return false;
    case SinceRead::Changed:
        break;
    }
    const QString choices =
        deleting ? QStringLiteral("Yes: delete it as it is now.\nNo: keep it and show what it holds now.\n")
                 : QStringLiteral("Yes: save what this window holds over it.\nNo: keep what the file holds and show it "
                                  "here (what you typed is dropped).\n");
    const Messages::Answer answer = Messages::show(
        this, QStringLiteral("Main"),
        QStringLiteral("The project file \"%1\" was changed by another program since this window read it.\n%2"
                       "Cancel: do neither for now.")
            .arg(shown, choices),
        Messages::Icon::Question, Messages::Buttons::YesNoCancel);
    if (answer == Messages::Answer::No) {
        const bool created = path == m_createdPath;
        const QString picked = m_pickedPath;
        loadProject(path);
        m_pickedPath = picked;
        // A header row another program wrote into the project just made leaves "Save" nothing to insert.
        if (created && m_loadedPath == path) {
            m_createdPath.clear();
            button(QStringLiteral("cmdSave"))->setEnabled(false);
        }
    }
    return answer == Messages::Answer::Yes;
}

QString LabListWindow::failureText(const QString &engineText, const QString &shown) const
{
    const auto wide = tooWideColumn(engineText);
    if (!wide)
        return plainFailure(engineText, shown);
    // The columns the boxes fill, by the label beside each box.
    static const QHash<QString, const char *> labelOf = {
        {QStringLiteral("project_name"), "Text1"},    {QStringLiteral("project_soil"), "Text9"},
        {QStringLiteral("project_wtable"), "Text9"},  {QStringLiteral("project_location"), "Text2"},
        {QStringLiteral("project_sample"), "Text11"}, {QStringLiteral("project_job"), "Text11"},
        {QStringLiteral("project_boring"), "Text3"},  {QStringLiteral("project_test"), "Text4"},
        {QStringLiteral("project_check"), "Text5"},   {QStringLiteral("project_depth"), "Text6"}};
    const QString column = wide->first.toLower();
    QString what;
    if (const char *name = labelOf.value(column))
        what = QStringLiteral("The box \"%1\" holds").arg(label(QString::fromLatin1(name))->text());
    else if (column == QStringLiteral("project_labname"))
        what = QStringLiteral("The name of the test holds");
    else
        what = QStringLiteral("The general data holds");
    return QStringLiteral("%1 more than the %2 characters the project file \"%3\" keeps for it: shorten it, then "
                          "try again. Nothing was saved.")
        .arg(what)
        .arg(wide->second)
        .arg(shown);
}

void LabListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_manager)
        m_manager->setGeometry(rect());
}

QTreeWidgetItem *LabListWindow::node(const QString &key) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    return nullptr;
}

QLineEdit *LabListWindow::box(const QString &name) const
{
    return m_title->findChild<QLineEdit *>(name);
}
QLabel *LabListWindow::label(const QString &name) const
{
    return m_title->findChild<QLabel *>(name);
}
QPushButton *LabListWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}
QString LabListWindow::labName() const
{
    return m_labName->toPlainText();
}
QString LabListWindow::pathText() const
{
    return m_path->text();
}

void LabListWindow::setLabName(const QString &text)
{
    m_labName->setPlainText(text);
    QTextCursor cursor(m_labName->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

void LabListWindow::setPathText(const QString &text)
{
    // "Save" belongs to the file "File" created: any other path in the box disables it.
    if (text != m_createdPath)
        button(QStringLiteral("cmdSave"))->setEnabled(false);
    m_path->setText(text);
}

void LabListWindow::warn(const QString &text, Messages::Icon icon)
{
    Messages::show(this, kWarning, text, icon);
}

void LabListWindow::clearGeneralData()
{
    for (QLineEdit *e : m_chain)
        e->clear();
    notePanelShown();
}

void LabListWindow::fitBoxesToColumns(HeadLayout layout)
{
    const bool investigation = layout == HeadLayout::InvestigationHeadLayout;
    const QPair<const char *, QString> boxes[] = {
        {"txtProject", QStringLiteral("project_name")},
        {"txtSoil", investigation ? QStringLiteral("project_wtable") : QStringLiteral("project_soil")},
        {"txtLocation", QStringLiteral("project_location")},
        {"txtSample", investigation ? QStringLiteral("project_job") : QStringLiteral("project_sample")},
        {"txtBoring", QStringLiteral("project_boring")},
        {"txtTest", QStringLiteral("project_test")},
        {"txtCheck", QStringLiteral("project_check")},
        {"txtDepth", QStringLiteral("project_depth")}};
    const auto widthIn = [](HeadLayout in, const QString &column) {
        for (const HeadColumn &c : headColumns(in))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return c.width;
        return 0;
    };
    // A box whose column the layout lacks is disabled: it keeps the width the soil layout gives it.
    for (const auto &[name, column] : boxes) {
        const int width = widthIn(layout, column);
        fitBoxToColumn(box(QString::fromLatin1(name)), width > 0 ? width : widthIn(HeadLayout::SoilHeadLayout, column));
    }
}

QStringList LabListWindow::panelValues() const
{
    QStringList values = boxTexts(m_chain);
    values << storedDate(m_date->date());
    return values;
}

void LabListWindow::notePanelShown()
{
    m_panelShown = panelValues();
}

bool LabListWindow::projectShown() const
{
    const QString path = m_path->text();
    return !path.isEmpty() &&
           ((path == m_createdPath && button(QStringLiteral("cmdSave"))->isEnabled()) || path == m_loadedPath);
}

bool LabListWindow::confirmDropTyping(const QString &going)
{
    // Typing into a panel that shows no project (a folder in the path box) is in no file: never dropped unasked.
    if (projectShown() || panelValues() == m_panelShown)
        return true;
    if (Messages::show(this, QStringLiteral("Main"),
                       QStringLiteral("The general data you typed is not saved in any project file.\nYes: keep it "
                                      "on the panel.\nNo: drop it and %1.")
                           .arg(going),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::No)
        return false;
    notePanelShown();
    return true;
}

void LabListWindow::setSoilBoxesEnabled(bool on)
{
    for (const char *name : {"txtSoil", "txtSample", "txtBoring", "txtDepth"}) {
        QLineEdit *e = box(QString::fromLatin1(name));
        e->setEnabled(on);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, on ? palette().color(QPalette::Base) : bgr(0x00C0C0C0));
        p.setColor(QPalette::Disabled, QPalette::Base, on ? palette().color(QPalette::Base) : bgr(0x00C0C0C0));
        e->setPalette(p);
    }
}

void LabListWindow::showPicture(const QString &code)
{
    m_pictureFile = picturePath(ProgramFolder(), code);
    const QPixmap pixmap(m_pictureFile);
    m_picture->setPixmap(pixmap.isNull() ? defaultPicture(false) : pixmap);
}

void LabListWindow::nodeClick(const QString &key)
{
    QTreeWidgetItem *n = node(key);
    if (!n)
        return;
    // Typing not yet saved is asked about first; Cancel leaves the chosen node and the panel as they were.
    if (!confirmUnsavedGeneralData() || !confirmDropTyping(QStringLiteral("empty the panel"))) {
        m_tree->setCurrentItem(node(m_nodeKey));
        return;
    }
    m_nodeKey = key;
    const QString soilKey = QStringLiteral("soil"), materialKey = QStringLiteral("material");
    QTreeWidgetItem *soilRoot = m_tree->topLevelItem(0), *materialRoot = m_tree->topLevelItem(1);
    if (key == materialKey)
        soilRoot->setExpanded(false);
    else if (key == soilKey)
        materialRoot->setExpanded(false);
    m_date->setDate(QDate::currentDate());
    clearGeneralData();
    // The panel follows the laboratory of the node itself, whatever else the tree shows open.
    const TestEntry *test = testByKey(key);
    setSoilBoxesEnabled(laboratoryOf(key) == soilKey);
    fitBoxesToColumns(test ? test->layout : HeadLayout::SoilHeadLayout);
    const bool investigation = key == QStringLiteral("si");
    label(QStringLiteral("Text9"))->setText(investigation ? QStringLiteral("Job No.") : QStringLiteral("Soil Sample"));
    label(QStringLiteral("Text11"))
        ->setText(investigation ? QStringLiteral("Water Table") : QStringLiteral("Sample No."));
    m_title->setTitle(test ? test->title : QString());
    if (test)
        showPicture(test->picture);
    setLabName(n->parent() ? n->text(0) : QString());
    box(QStringLiteral("txtProject"))->setFocus();
    listFolder();
}

void LabListWindow::directoryChanged()
{
    // The project shown is left: typing not yet saved is asked about, and Cancel goes back to its folder.
    if (!confirmUnsavedGeneralData()) {
        m_dirs->showPath(m_files->path());
        return;
    }
    listFolder();
}

void LabListWindow::listFolder()
{
    m_files->setPattern(filePatternFor(labName()));
    m_files->setPath(m_dirs->path());
    if (const QStringList watched = m_folderWatch->directories(); !watched.isEmpty())
        m_folderWatch->removePaths(watched);
    if (QFileInfo(m_dirs->path()).isDir())
        m_folderWatch->addPath(m_dirs->path());
    setPathText(m_dirs->path());
}

void LabListWindow::selectListed(const QString &path)
{
    const QFileInfo info(path);
    QListWidgetItem *at = nullptr;
    if (!path.isEmpty() && trailing(m_files->path()) + info.fileName() == path)
        for (QListWidgetItem *item : m_files->findItems(info.fileName(), Qt::MatchExactly))
            at = item;
    m_files->setCurrentItem(at);
    if (!at)
        m_files->clearSelection();
}

const TestEntry *LabListWindow::projectTest() const
{
    const QFileInfo file(m_path->text());
    if (file.isFile())
        if (const TestEntry *test = testOfFile(file.fileName()))
            return test;
    return testByThaiName(labName());
}

void LabListWindow::fileClick(const QString &fileName)
{
    if (!m_files->names().contains(fileName))
        return;
    // Typing not yet saved is asked about first; Cancel keeps the project shown, and its file highlighted.
    if (!confirmUnsavedGeneralData() || !confirmDropTyping(QStringLiteral("show the project \"%1\"").arg(fileName))) {
        selectListed(m_path->text());
        return;
    }
    loadProject(trailing(m_dirs->path()) + fileName);
}

bool LabListWindow::loadProject(const QString &path, bool quiet)
{
    const QString fileName = QFileInfo(path).fileName();
    // The file is read before anything changes: a file that is no project is said once and never picked, so the
    // panel stays on the project (or folder) it showed.
    const auto refuse = [&](const QString &why) {
        if (!quiet)
            warn(why, Messages::Icon::Information);
        selectListed(m_path->text());
        return false;
    };
    Database db;
    if (const QString why = openProjectFile(db, path, fileName); !why.isEmpty())
        return refuse(why);
    // The state the header is read in: a write by another program from here on is one this window has not seen.
    const FileState state = fileStateOf(path);
    const auto header = readHeader(db);
    const QString error = db.lastError();
    db.close();
    const TestEntry *fileTest = testOfFile(fileName);
    if (!header) {
        if (heldLocked(error))
            return refuse(inUseNow(fileName, QStringLiteral("click it in the list")));
        if (!error.contains(QLatin1String("no header row")))
            return refuse(plainFailure(error, fileName));
        // Made by "File" and never saved: it is picked, for "Edit" to give it its general data.
        setPathText(path);
        m_pickedPath = path;
        m_read.hold(path, state);
        m_loadedPath.clear();
        m_loadedColumns.clear();
        if (fileTest)
            setLabName(fileTest->thaiName);
        if (!quiet)
            warn(plainFailure(error, fileName), Messages::Icon::Information);
        return true;
    }
    // The file's own test decides which columns it has; a name without a known prefix goes by the panel.
    const bool soil = fileTest ? laboratoryOf(fileTest->key) == QStringLiteral("soil")
                               : box(QStringLiteral("txtSample"))->isEnabled();
    const bool investigation =
        fileTest ? fileTest->key == QStringLiteral("si") : m_title->title() == kInvestigationTitle;
    QList<QPair<QString, QString>> fill{{QString(), QStringLiteral("project_LabName")},
                                        {QStringLiteral("txtProject"), QStringLiteral("project_name")},
                                        {QString(), QStringLiteral("project_date")},
                                        {QStringLiteral("txtLocation"), QStringLiteral("project_location")},
                                        {QStringLiteral("txtTest"), QStringLiteral("project_test")},
                                        {QStringLiteral("txtCheck"), QStringLiteral("project_check")}};
    if (soil)
        fill << QPair<QString, QString>{QStringLiteral("txtSoil"), investigation ? QStringLiteral("project_wtable")
                                                                                 : QStringLiteral("project_soil")}
             << QPair<QString, QString>{QStringLiteral("txtSample"), investigation ? QStringLiteral("project_job")
                                                                                   : QStringLiteral("project_sample")}
             << QPair<QString, QString>{QStringLiteral("txtBoring"), QStringLiteral("project_boring")}
             << QPair<QString, QString>{QStringLiteral("txtDepth"), QStringLiteral("project_depth")};
    // A header without the columns of the file's test (another test's file, or none of this suite) is not shown.
    for (const auto &[boxName, column] : fill)
        if (!header->has(column))
            return refuse(QStringLiteral("The project \"%1\" has no column %2 in its header, so it cannot be shown: "
                                         "pick another project.")
                              .arg(fileName, column));
    setPathText(path);
    m_pickedPath = path;
    m_read.hold(path, state);
    selectListed(path);
    if (fileTest)
        fitBoxesToColumns(fileTest->layout);
    const QDate date = parseDate(header->value(QStringLiteral("project_date")).trimmed());
    // A blank stored test name shows the test of the file's prefix.
    const QString storedTest = header->value(QStringLiteral("project_LabName")).trimmed();
    setLabName(storedTest.isEmpty() && fileTest ? fileTest->thaiName : storedTest);
    if (date.isValid())
        m_date->setDate(date);
    // The boxes show the stored values as they are: a later "Edit" writes back what the file held.
    m_loadedPath = path;
    m_loadedColumns.clear();
    for (const auto &[boxName, column] : fill)
        if (!boxName.isEmpty()) {
            box(boxName)->setText(header->value(column));
            m_loadedColumns.insert(column.toLower(), {box(boxName)->text(), header->value(column)});
        }
    m_loadedColumns.insert(QStringLiteral("project_date"),
                           {storedDate(m_date->date()), header->value(QStringLiteral("project_date"))});
    notePanelShown();
    if (!date.isValid() && !quiet)
        warn(QStringLiteral("The date of test \"%1\" in the project \"%2\" is not a date: choose the date, then "
                            "press \"Edit\".")
                 .arg(header->value(QStringLiteral("project_date")), fileName),
             Messages::Icon::Information);
    return true;
}

void LabListWindow::createProject()
{
    if (m_path->text().trimmed().isEmpty()) {
        warn(QStringLiteral("Please select a folder in the list first."), Messages::Icon::Information);
        return;
    }
    // A file without the test's prefix and HEAD is never created.
    const TestEntry *test = testByThaiName(labName());
    if (!test) {
        warn(kSelectTest, Messages::Icon::Information);
        return;
    }
    const QString name = InputBox::ask(this, QStringLiteral("Type the name of the new project file."),
                                       QStringLiteral("Input File Name"));
    if (name.isEmpty())
        return;
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0))) {
        warn(QStringLiteral("The name \"%1\" may not contain a folder: type the name of the file alone.").arg(name),
             Messages::Icon::Information);
        return;
    }
    const QFileInfo current(m_path->text().trimmed());
    const QString folder = current.isFile() ? current.path() : m_path->text();
    // A date left as a loaded project had it is that project's: the new one starts today.
    const bool loadedDate = m_path->text() == m_loadedPath &&
                            storedDate(m_date->date()) == m_loadedColumns.value(QStringLiteral("project_date")).first;
    const QString path = projectDatabasePath(folder, test->prefix, name);
    // A name the disk cannot hold is refused as typed; the path box keeps the file it had.
    if (const QString tooLong = nameTooLong(path, name); !tooLong.isEmpty()) {
        warn(tooLong, Messages::Icon::Information);
        return;
    }
    const QString error = createProjectDatabase(path, test->layout);
    if (!error.isEmpty()) {
        // Nothing was made: the path box keeps the file it had, never one this window did not read.
        warn(
            QFileInfo::exists(path)
                ? QStringLiteral("The file \"%1\" already exists: choose another name.").arg(QFileInfo(path).fileName())
                : plainFailure(error, QFileInfo(path).fileName()),
            Messages::Icon::Critical);
        return;
    }
    setPathText(path);
    noteRead(path);
    m_createdPath = path;
    m_createdKey = test->key;
    m_pickedPath = path;
    button(QStringLiteral("cmdSave"))->setEnabled(true);
    if (loadedDate)
        m_date->setDate(QDate::currentDate());
    m_createdDate = m_date->date();
    // The new file is listed at once.
    m_files->refresh();
    selectListed(path);
}

void LabListWindow::saveHeader()
{
    if (m_createdPath.isEmpty() || m_path->text() != m_createdPath) {
        warn(QStringLiteral("Please create the project file with \"File\" first."), Messages::Icon::Information);
        return;
    }
    const TestEntry *test = testByThaiName(labName());
    if (!test || test->key != m_createdKey) {
        warn(kSelectTest, Messages::Icon::Information);
        return;
    }
    ProjectLock lock;
    if (lock.acquire(m_createdPath) == ProjectLock::Result::HeldElsewhere) {
        warn(lock.error() + QStringLiteral("\nIt cannot be changed while it is open."), Messages::Icon::Information);
        return;
    }
    const QString shown = QFileInfo(m_createdPath).fileName();
    // Only into the file "File" made, as it made it.
    if (!fileAsRead(m_createdPath))
        return;
    Database db;
    const UserOpen opened = openForUserWrite(db, m_createdPath);
    if (opened == UserOpen::Failed) {
        warn(plainFailure(db.lastError(), shown), Messages::Icon::Critical);
        return;
    }
    if (opened == UserOpen::Held) {
        warn(QStringLiteral("The project file \"%1\" is in use by another program: try Save again in a moment. "
                            "Nothing was saved.")
                 .arg(shown),
             Messages::Icon::Information);
        return;
    }
    // The check and the insert are one transaction: the file gets exactly one header row, or none.
    bool hadRow = false;
    const bool saved = db.inTransaction([&] {
        const auto rows = db.query(QStringLiteral("SELECT COUNT(*) FROM HEAD"));
        if (!rows)
            return false;
        hadRow = rows->values.value(0).value(0) != u"0";
        return !hadRow && insertHeader(db, test->layout, headerFromBoxes(headerBoxes()));
    });
    if (hadRow) {
        warn(QStringLiteral("The project already has its header row: change it with \"Edit\"."),
             Messages::Icon::Information);
        return;
    }
    if (!saved) {
        warn(failureText(db.lastError(), shown), Messages::Icon::Critical);
        return;
    }
    db.close();
    m_files->refresh();
    m_createdPath.clear();
    button(QStringLiteral("cmdSave"))->setEnabled(false);
    m_written = true;
    // Read back as a loaded project: typing after the save is known as unsaved.
    const QString picked = m_pickedPath;
    loadProject(m_path->text());
    m_pickedPath = picked;
    selectListed(m_path->text());
}

HeaderBoxes LabListWindow::headerBoxes() const
{
    return {box(QStringLiteral("txtSample"))->text(),
            box(QStringLiteral("txtBoring"))->text(),
            labName(),
            box(QStringLiteral("txtProject"))->text(),
            storedDate(m_date->date()),
            box(QStringLiteral("txtSoil"))->text(),
            box(QStringLiteral("txtLocation"))->text(),
            box(QStringLiteral("txtTest"))->text(),
            box(QStringLiteral("txtCheck"))->text(),
            box(QStringLiteral("txtDepth"))->text()};
}

void LabListWindow::editHeader()
{
    const QString path = m_path->text();
    // A project this window read that another program renamed or deleted is said by its name.
    if (!path.isEmpty() && path == m_read.path() && !QFileInfo::exists(path)) {
        fileAsRead(path);
        return;
    }
    // Held while the header is written: a program that has the project open would put its own values back.
    ProjectLock lock;
    if (lock.acquire(path) == ProjectLock::Result::HeldElsewhere) {
        warn(lock.error() + QStringLiteral("\nIt cannot be changed while it is open."), Messages::Icon::Information);
        return;
    }
    // Only a project file is written: a folder in the path box asks for one.
    if (!QFileInfo(path).isFile()) {
        Messages::show(this, kCantUpdate, kSelectFile, Messages::Icon::Information);
        return;
    }
    const QString shown = QFileInfo(path).fileName();
    Database db;
    const UserOpen opened = openForUserWrite(db, path);
    if (opened == UserOpen::Failed) {
        Messages::show(this, kCantUpdate, plainFailure(db.lastError(), shown), Messages::Icon::Information);
        return;
    }
    // A file another program is writing is said at once, rather than after the engine's wait ends in a refusal.
    if (opened == UserOpen::Held) {
        Messages::show(this, kCantUpdate,
                       QStringLiteral("The project file \"%1\" is in use by another program: try Edit again in a "
                                      "moment. Nothing was saved.")
                           .arg(shown),
                       Messages::Icon::Information);
        return;
    }
    // Only the file this window read, unchanged since, unless the user chooses to write over another's change.
    if (!fileAsRead(path))
        return;
    // The columns are those of the project's own test; a file of no known test goes by the panel.
    const TestEntry *test = projectTest();
    const HeadLayout layout = test                                            ? test->layout
                              : box(QStringLiteral("txtSample"))->isEnabled() ? HeadLayout::SoilHeadLayout
                                                                              : HeadLayout::MaterialHeadLayout;
    ProjectHeaderRecord record = headerFromBoxes(headerBoxes());
    if (m_path->text() == m_loadedPath)
        for (auto it = m_loadedColumns.cbegin(); it != m_loadedColumns.cend(); ++it)
            if (record.value(it.key()) == it->first)
                record.setValue(it.key(), it->second);
    // A project without its header row gets one: the general data is never dropped.
    m_written = db.inTransaction([&] { return saveGeneralData(db, layout, record); });
    if (!m_written) {
        Messages::show(this, kCantUpdate, failureText(db.lastError(), shown), Messages::Icon::Information);
        return;
    }
    db.close();
    noteRead(path);
    if (m_path->text() == m_createdPath) {
        m_createdPath.clear();
        button(QStringLiteral("cmdSave"))->setEnabled(false);
    }
    // What the file holds now is what the boxes show.
    if (m_path->text() == m_loadedPath) {
        for (auto it = m_loadedColumns.begin(); it != m_loadedColumns.end(); ++it)
            *it = {record.value(it.key()), record.value(it.key())};
        notePanelShown();
    } else {
        const QString picked = m_pickedPath;
        loadProject(m_path->text());
        m_pickedPath = picked;
    }
}

void LabListWindow::deleteProject()
{
    const QString path = m_path->text();
    // Only the project picked in the list (or just created) is deleted, never a folder or a typed path.
    if (!path.isEmpty() && path == m_pickedPath && path == m_read.path() && !QFileInfo::exists(path)) {
        fileAsRead(path, true);
        return;
    }
    if (path.isEmpty() || path != m_pickedPath || !QFileInfo(path).isFile()) {
        warn(kSelectFile, Messages::Icon::Information);
        return;
    }
    // Held until the file is gone, so no program opens it meanwhile.
    ProjectLock lock;
    if (lock.acquire(path) == ProjectLock::Result::HeldElsewhere) {
        warn(lock.error() + QStringLiteral("\nIt cannot be deleted while it is open."), Messages::Icon::Information);
        return;
    }
    // Only the file this window read: a file another program changed asks once, in place of the plain question.
    const bool changed = path == m_read.path() && m_read.since() == SinceRead::Changed;
    if (!fileAsRead(path, true))
        return;
    // A program reading or writing the file would go on in a file no longer listed: said at once, nothing deleted.
    if (Database db; openForUserWrite(db, path) == UserOpen::Held) {
        warn(QStringLiteral("The project file \"%1\" is in use by another program: try Delete again in a moment. "
                            "Nothing was deleted.")
                 .arg(QFileInfo(path).fileName()),
             Messages::Icon::Information);
        return;
    }
    if (!changed &&
        Messages::show(this, QStringLiteral("Delete"), QStringLiteral("Delete the project file \"%1\"?").arg(path),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    QFile file(path);
    if (!file.remove()) {
        Messages::show(this, QStringLiteral("Error"),
                       QStringLiteral("The project file \"%1\" cannot be deleted: check that you may change its "
                                      "folder, then try again.")
                           .arg(QFileInfo(path).fileName()),
                       Messages::Icon::Information);
        return;
    }
    m_pickedPath.clear();
    m_read.release();
    if (m_createdPath == path)
        m_createdPath.clear();
    setPathText(QString());
    m_date->setDate(QDate::currentDate());
    clearGeneralData();
    m_files->refresh();
}

bool LabListWindow::unsavedGeneralData() const
{
    const QString path = m_path->text();
    if (path.isEmpty())
        return false;
    const ProjectHeaderRecord record = headerFromBoxes(headerBoxes());
    // A project just made whose header row is not saved, with something typed; or a loaded one whose boxes changed.
    if (path == m_createdPath && button(QStringLiteral("cmdSave"))->isEnabled()) {
        for (const char *name :
             {"txtProject", "txtSoil", "txtLocation", "txtSample", "txtBoring", "txtTest", "txtCheck", "txtDepth"})
            if (QLineEdit *b = box(QString::fromLatin1(name)); b && !b->text().trimmed().isEmpty())
                return true;
        // A date typed counts as a change as any other box does.
        return m_date->date() != m_createdDate;
    }
    if (path == m_loadedPath)
        for (auto it = m_loadedColumns.cbegin(); it != m_loadedColumns.cend(); ++it)
            if (record.value(it.key()) != it->first)
                return true;
    return false;
}

void LabListWindow::rereadHeader()
{
    // A header a program saved since shows here; what the user typed and has not saved is never overwritten.
    const QString path = m_path->text();
    followFolder();
    if (path.isEmpty() || unsavedGeneralData() || !QFileInfo(path).isFile())
        return;
    const QString name = QFileInfo(path).fileName();
    if (trailing(m_dirs->path()) + name != path || !m_files->names().contains(name))
        return;
    const bool created = path == m_createdPath && button(QStringLiteral("cmdSave"))->isEnabled();
    // A file another program holds is left unread within the short wait: the panel keeps what it shows.
    Database db;
    db.setBusyWait(kUserWriteBusyWait);
    if (!OpenProjectDatabase(db, path))
        return;
    const auto header = readHeader(db);
    db.close();
    if (!header)
        return;
    // Read quietly: a box would activate the window again, and so read the project again.
    const QString picked = m_pickedPath;
    if (!loadProject(path, true))
        return;
    m_pickedPath = picked;
    // A header row a program wrote into the project just made: there is nothing left for "Save" to insert.
    if (created) {
        m_createdPath.clear();
        button(QStringLiteral("cmdSave"))->setEnabled(false);
    }
}

bool LabListWindow::confirmUnsavedGeneralData()
{
    const QString path = m_path->text();
    const bool created = path == m_createdPath && button(QStringLiteral("cmdSave"))->isEnabled();
    const bool unsaved = unsavedGeneralData();
    if (!unsaved)
        return true;
    switch (Messages::show(this, QStringLiteral("Main"),
                           QStringLiteral("Save the changes to %1?").arg(QFileInfo(path).fileName()),
                           Messages::Icon::Question, Messages::Buttons::YesNoCancel)) {
    case Messages::Answer::Yes:
        m_written = false;
        if (created)
            saveHeader();
        else
            editHeader();
        return m_written;
    case Messages::Answer::No:
        // Left unsaved by the user's choice: not asked about again as typing.
        notePanelShown();
        return true;
    default:
        return false;
    }
}

bool LabListWindow::giveHeaderRow(const TestEntry &test, bool *inUse)
{
    *inUse = false;
    const QString path = m_path->text();
    if (!QFileInfo(path).isFile())
        return false;
    // A project a program holds is the program's to complete.
    ProjectLock lock;
    if (lock.acquire(path) == ProjectLock::Result::HeldElsewhere)
        return false;
    // A file this window read as it stands is still known as read once the row is in.
    const bool asRead = path == m_read.path() && m_read.since() == SinceRead::Unchanged;
    // The user waits on "Next": a file another program holds is said within the short wait, not the engine's.
    Database db;
    db.setBusyWait(kUserWriteBusyWait);
    if (!OpenProjectDatabase(db, path) || !hasHeaderTable(db)) {
        *inUse = heldLocked(db.lastError());
        return false;
    }
    const auto rows = db.query(QStringLiteral("SELECT COUNT(*) FROM HEAD"));
    if (!rows) {
        *inUse = heldLocked(db.lastError());
        return false;
    }
    if (rows->values.value(0).value(0) != u"0")
        return false;
    // The row is written only into a file no other program reads or writes now.
    if (db.busyElsewhere()) {
        *inUse = true;
        return false;
    }
    bool inserted = false;
    db.inTransaction([&] {
        const auto rows = db.query(QStringLiteral("SELECT COUNT(*) FROM HEAD"));
        if (!rows || rows->values.value(0).value(0) != u"0")
            return false;
        HeaderBoxes blank;
        blank.labName = test.thaiName;
        blank.date = storedDate(QDate::currentDate());
        inserted = insertHeader(db, test.layout, headerFromBoxes(blank));
        return inserted;
    });
    db.close();
    if (inserted && asRead)
        noteRead(path);
    if (inserted && path == m_createdPath) {
        m_createdPath.clear();
        button(QStringLiteral("cmdSave"))->setEnabled(false);
    }
    return inserted;
}

void LabListWindow::startProgram()
{
    const TestEntry *test = projectTest();
    if (!test) {
        warn(kSelectTest, Messages::Icon::Information);
        return;
    }
    if (!confirmUnsavedGeneralData())
        return;
    // The program is handed a project file, never an empty line or a folder.
    if (!QFileInfo(m_path->text()).isFile()) {
        warn(QStringLiteral("Save the project first."), Messages::Icon::Information);
        return;
    }
    const QString folder = ProgramFolder();
    const QString program = folder + programFileName(test->program);
    // "FileRecent.txt" is written only for a program that is there to read it.
    if (!QFileInfo(program).isFile()) {
        warn(QStringLiteral("The program \"%1\" is not installed in the folder \"%2\".")
                 .arg(programFileName(test->program), folder),
             Messages::Icon::Information);
        return;
    }
    // The program opens a project with its header row: one never saved gets a blank one, and the user a note.
    // A project another program holds so that it cannot be read (or given its row) now is said at once: the program
    // would wait for it with no window.
    bool inUse = false;
    const bool given = giveHeaderRow(*test, &inUse);
    if (inUse) {
        warn(inUseNow(QFileInfo(m_path->text()).fileName(), QStringLiteral("try Next")) +
                 QStringLiteral(" The program was not started."),
             Messages::Icon::Information);
        return;
    }
    if (given)
        Messages::show(this, QStringLiteral("Main"),
                       QStringLiteral("The general data of %1 is not saved. Please type it in the program.")
                           .arg(QFileInfo(m_path->text()).fileName()),
                       Messages::Icon::Information);
    QFile recent(recentProjectFile(folder));
    const bool hadRecent = recent.exists();
    QByteArray previous;
    if (hadRecent && recent.open(QIODevice::ReadOnly)) {
        previous = recent.readAll();
        recent.close();
    }
    const QString error = writeRecentProject(folder, m_path->text());
    if (!error.isEmpty()) {
        warn(error, Messages::Icon::Information);
        return;
    }
    if (!QProcess::startDetached(program, {}, folder)) {
        // The hand-over is undone: the file says again what it said before.
        if (hadRecent && recent.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            recent.write(previous);
            recent.close();
        } else if (!hadRecent) {
            QFile::remove(recentProjectFile(folder));
        }
        warn(QStringLiteral("The program \"%1\" cannot be started.").arg(program), Messages::Icon::Information);
    }
}

void LabListWindow::newProject()
{
    if (!confirmUnsavedGeneralData() || !confirmDropTyping(QStringLiteral("empty the panel")))
        return;
    setPathText(QString());
    m_date->setDate(QDate::currentDate());
    clearGeneralData();
    box(QStringLiteral("txtProject"))->setFocus();
}

bool LabListWindow::activate(bool keepChoice)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool failed = false;
    for (const SupportFolder &f : supportFolders()) {
        if (!findFolderNoCase(ProgramFolder(), f.name).isEmpty())
            continue;
        if (!m_driveRoots)
            m_driveRoots = driveRoots();
        const CopyOutcome outcome = ensureSupportFolder(ProgramFolder(), f.name, *m_driveRoots);
        if (outcome == CopyOutcome::Failed) {
            failed = true;
            break;
        }
        if (outcome == CopyOutcome::NotFound) {
            QApplication::restoreOverrideCursor();
            Messages::show(this, f.missingTitle, QStringLiteral("Please insert the installation disk."),
                           Messages::Icon::Critical);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    QApplication::restoreOverrideCursor();
    const QString sample = failed ? QString() : findFolderNoCase(ProgramFolder(), QStringLiteral("Sample"));
    if (sample.isEmpty()) {
        Messages::show(this, QStringLiteral("Error Install"),
                       QStringLiteral("The program cannot be used because its installation is not complete: install "
                                      "it again."),
                       Messages::Icon::Information);
        emit installationIncomplete();
        return false;
    }
    // The brand list every test program reads is created empty the first time.
    if (!QFileInfo::exists(brandDatabasePath(ProgramFolder())))
        if (const QString error = ensureBrandDatabase(ProgramFolder()); !error.isEmpty())
            warn(brandListFailure(error, QDir::toNativeSeparators(brandDatabasePath(ProgramFolder()))),
                 Messages::Icon::Information);
    if (keepChoice)
        return true;
    setLabName(QString());
    m_nodeKey.clear();
    m_dirs->setPath(sample, true);
    box(QStringLiteral("txtProject"))->setFocus();
    return true;
}

void LabListWindow::showFileManager(ProjectFileManager::Mode mode)
{
    fileManager()->showMode(mode, m_dirs->path());
}

bool LabListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const qsizetype at = m_chain.indexOf(qobject_cast<QLineEdit *>(watched));
        if (at >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter moves down the general-data boxes, passing over disabled ones, back to the project name.
            qsizetype next = at;
            do
                next = (next + 1) % m_chain.size();
            while (!m_chain[next]->isEnabled() && next != at);
            m_chain[next]->setFocus();
            m_chain[next]->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gv
