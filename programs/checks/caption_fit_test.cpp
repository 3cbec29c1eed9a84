// Every caption of every form fits its place: each program of the program list, loaded offscreen on its fixture
// project with every tab page shown in turn, and the launcher's windows. Labels, buttons, options, frame captions,
// tabs and the caption cells of grids are measured with the font they are drawn in, across and down; a failure
// names the window, the widget and the missing pixels. The "Input Data" buttons lie inside their tab pages.
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/generaldata.h"
#include "frame/graphs/picturebox.h"
#include "launcher/brandeditor.h"
#include "launcher/filemanager.h"
#include "launcher/labwindow.h"
#include "launcher/mainwindow.h"
#include "launcher/testfolder.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/checks/fixturetesting.h"
#include "programs/checks/formlinttesting.h"
#include "programs/checks/pagelint.h"
#include "programs/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <vector>

namespace gv {
namespace {

// A caption that a form itself makes wider than its control; the check passes it over.
struct Exception {
    const char *window;
    const char *text; // the caption, as set
    const char *reason;
};

// The brand list's columns start 100 twips wide and widen only to the brands' names and logo paths, so with no
// brand (or short ones) its headings are wider than their columns.
const std::vector<Exception> kExceptions = {
    {"Main brand editor", "Name", "the brand list's name column is only as wide as the brands' names"},
    {"Main brand editor", "Address", "the brand list's path column is only as wide as the logo paths"},
};

bool excepted(const QString &window, const QString &text)
{
    for (const Exception &e : kExceptions)
        if (window == QLatin1String(e.window) && text == QString::fromUtf8(e.text))
            return true;
    return false;
}

// Size of a caption in `font`, line by line, with the font's Thai fallback measured as drawn.
QSizeF textSize(const QFont &font, const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    double width = 0, height = 0;
    for (const QString &line : plain.split(u'\n')) {
        QTextLayout layout(line.isEmpty() ? QStringLiteral(" ") : line, font);
        layout.beginLayout();
        QTextLine l = layout.createLine();
        l.setLineWidth(1e6);
        layout.endLayout();
        width = qMax(width, l.naturalTextWidth());
        height += l.height();
    }
    return {width, height};
}

// The caption as shown: an ampersand marks the access key and is not drawn.
QString withoutMnemonic(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

class CaptionCheck {
public:
    explicit CaptionCheck(const QString &window) : m_window(window) {}

    // Checks every visible widget under root once; call again after showing another page.
    void check(QWidget *root)
    {
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *w : widgets) {
            if (!w->isVisible() || m_seen.contains(w))
                continue;
            m_seen.insert(w);
            if (auto *label = qobject_cast<QLabel *>(w))
                checkLabel(label);
            else if (auto *grid = qobject_cast<ReadingsGrid *>(w))
                checkGrid(grid);
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                checkFrame(box);
            else if (auto *bar = qobject_cast<QTabBar *>(w))
                checkTabs(bar);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                checkButton(button);
        }
    }

    const QStringList &failures() const { return m_failures; }
    int checked() const { return m_checked; }

private:
    void fit(const QWidget *w, const QString &what, const QString &text, QSizeF need, QSize room)
    {
        ++m_checked;
        const int across = qCeil(need.width() - room.width() - 0.01);
        const int down = qCeil(need.height() - room.height() - 0.01);
        if ((across <= 0 && down <= 0) || excepted(m_window, text))
            return;
        QStringList missing;
        if (across > 0)
            missing << QStringLiteral("%1 px across").arg(across);
        if (down > 0)
            missing << QStringLiteral("%1 px down").arg(down);
        m_failures << QStringLiteral("%1: %2%3 \"%4\" misses %5")
                          .arg(m_window, describe(w), what, text, missing.join(QStringLiteral(", ")));
    }

    void checkLabel(QLabel *label)
    {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return;
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A wrapped caption must fit down at the label's width.
            const QRect used =
                label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
            fit(label, QString(), label->text(), QSizeF(0, used.height()), room.size());
            return;
        }
        fit(label, QString(), label->text(), textSize(label->font(), label->text()), room.size());
    }

    void checkButton(QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        QSize room;
        if (qobject_cast<QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (!qobject_cast<QPushButton *>(button))
            return;
        room = button->style()->subElementRect(element, &opt, button).size();
        fit(button, QString(), button->text(), textSize(button->font(), withoutMnemonic(button->text())), room);
    }

    void checkFrame(QGroupBox *box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        // The caption starts where the style puts it and must end inside the frame.
        const QSizeF need = textSize(box->font(), withoutMnemonic(box->title()));
        fit(box, QStringLiteral(" caption"), box->title(), need,
            QSize(box->width() - label.left(), qMax(label.height(), qCeil(need.height()))));
    }

    void checkTabs(QTabBar *bar)
    {
        const QWidget *holder = bar->parentWidget();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            const QSizeF need = textSize(bar->font(), withoutMnemonic(bar->tabText(i)));
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            // The tab holds its caption, and the row of tabs ends inside the tab control.
            const int right = bar->mapTo(holder, tab.topRight()).x();
            fit(bar, QStringLiteral(" tab"), bar->tabText(i), need + QSizeF(padding, 0),
                QSize(qMin(tab.width(), tab.width() - (right - holder->width() + 1)), tab.height()));
        }
    }

    // Fixed cells and grey caption cells (the light grey of captions or the grid's fixed colour) hold captions.
    void checkGrid(ReadingsGrid *grid)
    {
        static const QColor captionGrey(0xE0, 0xE0, 0xE0);
        // The grid draws a cell's text 3 px in from either side and 1 px from the top and the bottom line.
        constexpr int padX = 3, padY = 1;
        for (int r = 0; r < grid->rows(); ++r) {
            for (int c = 0; c < grid->cols(); ++c) {
                const GridRange range = grid->mergedRange(r, c);
                if (range.row != r || range.col != c)
                    continue; // a merged caption is checked at its first cell
                const QString text = grid->textMatrix(r, c);
                const bool fixed = r < grid->fixedRows() || c < grid->fixedCols();
                const QColor back = grid->cellBackColor(r, c);
                if (text.trimmed().isEmpty() || !(fixed || back == captionGrey || back == grid->backColorFixed()))
                    continue;
                const QRect cell = grid->cellGeometry(r, c).united(grid->cellGeometry(range.lastRow, range.lastCol));
                fit(grid, QStringLiteral(" cell (%1, %2)").arg(r).arg(c), text, textSize(grid->font(), text),
                    QSize(cell.width() - 2 * padX - 1, cell.height() - 2 * padY - 1));
            }
        }
    }

    QString m_window;
    QSet<QWidget *> m_seen;
    QStringList m_failures;
    int m_checked = 0;
};

std::string report(const CaptionCheck &check)
{
    return check.failures().join(u'\n').toStdString();
}

// A program's main form, shown and loaded on its fixture project (or its large fixture).
class ProgramForm {
public:
    explicit ProgramForm(const ProgramEntry &p) : ProgramForm(FixtureCase{p, Fixture::Usual}) {}
    explicit ProgramForm(const FixtureCase &c)
    {
        const ProgramEntry &p = c.program;
        setProgramFolder(m_folder.path());
        m_ok = c.make(ProgramFolder(), QDir(m_data.path()).filePath(p.prefix + QStringLiteral("Fit.mdb")));
        m_form = p.makeForm();
        m_form->show();
        m_form->Form_Load();
        QApplication::processEvents();
    }
    bool ok() const { return m_ok; }
    TestForm &form() { return *m_form; }

private:
    MessageCapture m_quiet;
    QTemporaryDir m_folder, m_data;
    bool m_ok = false;
    std::unique_ptr<TestForm> m_form;
};

class ProgramCaptions : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(ProgramCaptions, EveryCaptionOfTheFormFitsItsPlace)
{
    ProgramForm program(GetParam());
    ASSERT_TRUE(program.ok());
    CaptionCheck check(GetParam().name);
    checkAllPages(check, &program.form());
    EXPECT_GT(check.checked(), 20);
    EXPECT_TRUE(check.failures().isEmpty()) << report(check);
}

// Each "Input Data" button is wholly inside its tab page and every frame between, so none of it is cut off: with
// the form's own tab strip and with a strip made much taller, since the pages follow whatever height it takes. A
// button beside the tab control lies inside its frames and the form.
TEST_P(ProgramCaptions, InputDataButtonsLieInsideTheirTabPages)
{
    ProgramForm program(GetParam());
    ASSERT_TRUE(program.ok());
    auto *tabs = program.form().findChild<QTabWidget *>(QStringLiteral("SSTData"));
    ASSERT_NE(tabs, nullptr);
    for (const double stripPoints : {0.0, 14.0}) {
        if (stripPoints > 0) {
            QFont taller = tabs->tabBar()->font();
            taller.setPointSizeF(stripPoints);
            tabs->tabBar()->setFont(taller);
        }
        int found = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget *page = tabs->widget(i);
            for (QPushButton *button : page->findChildren<QPushButton *>()) {
                if (button->text() != QLatin1String("Input Data"))
                    continue;
                ++found;
                for (QWidget *holder = button->parentWidget();; holder = holder->parentWidget()) {
                    const QRect rect(button->mapTo(holder, QPoint(0, 0)), button->size());
                    EXPECT_TRUE(holder->rect().contains(rect))
                        << GetParam().name.toStdString() << " strip " << tabs->tabBar()->height() << " px, page " << i
                        << ": " << describe(button).toStdString() << " at y " << rect.y() << ".." << rect.bottom()
                        << " of " << describe(holder).toStdString() << ", " << holder->height() << " px high";
                    if (holder == page)
                        break;
                }
            }
        }
        // A form may hold its "Input Data" buttons beside the tab control: each lies wholly inside every frame
        // around it and the form's own surface.
        for (QPushButton *button : program.form().findChildren<QPushButton *>()) {
            if (button->text() != QLatin1String("Input Data") || tabs->isAncestorOf(button))
                continue;
            ++found;
            for (QWidget *holder = button->parentWidget(); holder; holder = holder->parentWidget()) {
                const QRect rect(button->mapTo(holder, QPoint(0, 0)), button->size());
                EXPECT_TRUE(holder->rect().contains(rect))
                    << GetParam().name.toStdString() << ": " << describe(button).toStdString() << " at y " << rect.y()
                    << ".." << rect.bottom() << " of " << describe(holder).toStdString() << ", " << holder->height()
                    << " px high";
                if (holder == program.form().centralWidget())
                    break;
            }
        }
        EXPECT_GT(found, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramCaptions, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

class ProgramValues : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ProgramValues, EveryValueShowsWholeAndNoGraphLabelsOverlap)
{
    const ProgramEntry &p = GetParam().program;
    ASSERT_TRUE(p.makeLargeFixture) << p.name.toStdString() << " has no large fixture";
    ProgramForm program(GetParam());
    ASSERT_TRUE(program.ok());
    program.form().ensureAllPages();
    p.computeResults(program.form());
    QApplication::processEvents();
    ValueCheck check(p.name);
    // Values a slip of the hand makes absurd may be cut in their cells; the graphs stay readable for any values.
    if (GetParam().fixture != Fixture::Slip)
        checkAllPages(check, &program.form());
    check.checkPictures(&program.form());
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramValues, ::testing::ValuesIn(fixtureCases(true)), fixtureCaseName);

// The launcher's windows: the main window, the laboratory window, the project file manager in each of its modes
// and the brand list editor.
TEST(LauncherCaptions, EveryCaptionOfTheLauncherFitsItsPlace)
{
    TestProgramFolder folder;
    MessageCapture quiet;
    QStringList failures;
    {
        MainWindow w;
        w.show();
        CaptionCheck check(QStringLiteral("Main"));
        checkAllPages(check, &w);
        failures << check.failures();
    }
    {
        LabListWindow w;
        w.activate();
        w.show();
        CaptionCheck check(QStringLiteral("Main laboratory window"));
        checkAllPages(check, &w);
        failures << check.failures();
    }
    for (ProjectFileManager::Mode mode :
         {ProjectFileManager::Mode::Rename, ProjectFileManager::Mode::SaveAs, ProjectFileManager::Mode::Delete}) {
        ProjectFileManager w;
        w.showMode(mode);
        w.show();
        CaptionCheck check(QStringLiteral("Main file manager"));
        checkAllPages(check, &w);
        failures << check.failures();
    }
    {
        BrandListWindow w;
        w.show();
        CaptionCheck check(QStringLiteral("Main brand editor"));
        checkAllPages(check, &w);
        failures << check.failures();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// A test name wider than the laboratory tree scrolls sideways into view instead of being cut at the tree's edge.
TEST(LauncherCaptions, LongTestNamesInTheLaboratoryTreeScrollSideways)
{
    TestProgramFolder folder;
    MessageCapture quiet;
    LabListWindow w;
    w.activate();
    w.show();
    auto *tree = w.findChild<QTreeWidget *>(QStringLiteral("tvwLab"));
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    QApplication::processEvents();
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect shown = tree->visualItemRect(*it);
        widest = qMax(widest, shown.left() + tree->fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    ASSERT_GT(widest, tree->viewport()->width()) << "the catalogue has no name wider than the tree";
    // Scrolled fully right, the end of the widest name is inside the viewport.
    EXPECT_GE(tree->horizontalScrollBar()->maximum() + tree->viewport()->width(), widest);
}

} // namespace
} // namespace gv
