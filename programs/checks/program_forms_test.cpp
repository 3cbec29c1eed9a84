// What every program's form does alike, walked over the program list as the user does it: the window's title, the
// toolbar's tooltips, its help button opening the program's own help page (and its print button doing nothing, or
// the same), and a project opened and saved unchanged with the toolbar's save button keeping every table as it
// was, through a reload and a second save.
#include "frame/form/handclicks.h"
#include "frame/form/helpwindow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/checks/fixturetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programtesting.h"
#include "programs/registry.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>
#include <gtest/gtest.h>

// Texts in the test's messages as they read.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace gv {
namespace {

// Every table of a project, each row's values in rowid order: what a save must leave as it found.
QMap<QString, QList<QStringList>> contents(const QString &path)
{
    QMap<QString, QList<QStringList>> all;
    Database db;
    if (!db.open(path))
        return all;
    const std::optional<Rows> tables =
        db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    for (const QStringList &t : tables ? tables->values : QList<QStringList>{}) {
        const std::optional<Rows> rows =
            db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.value(0)));
        all.insert(t.value(0), rows ? rows->values : QList<QStringList>{});
    }
    return all;
}

// The same text, or the same number written another way ("20" shown as "20.0000").
bool sameValue(const QString &a, const QString &b)
{
    const std::optional<double> x = strictNumber(a), y = strictNumber(b);
    return a == b || (x && y && *x == *y);
}

class ProgramForms : public ::testing::TestWithParam<FixtureCase> {
protected:
    void SetUp() override
    {
        m_previous = ProgramFolder();
        setProgramFolder(m_programFolder.path());
        m_path = projectDatabasePath(m_data.path(), GetParam().program.prefix, QStringLiteral("Forms"));
        ASSERT_TRUE(GetParam().make(withTrailingSlash(m_programFolder.path()), m_path));
        m_form = GetParam().program.makeForm();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        m_form->Form_Load();
        ASSERT_EQ(m_form->projectPath(), m_path);
    }
    void TearDown() override { setProgramFolder(m_previous); }

    QTemporaryDir m_programFolder, m_data;
    QString m_previous, m_path;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
};

// The visible windows, the form's and any it opened.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

TEST_P(ProgramForms, TitleToolbarTipsAndHelpButton)
{
    const std::optional<FormFacts> &facts = GetParam().program.checks.form;
    ASSERT_TRUE(facts) << statesNo(GetParam().program.name, "form facts");
    EXPECT_EQ(m_form->windowTitle(), facts->title);
    for (int i = 0; i < 4; ++i) {
        auto *button = m_form->findChild<QToolButton *>(QStringLiteral("tblMenuButton%1").arg(i + 1));
        ASSERT_TRUE(button) << "button " << i + 1;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(facts->tips[i])) << "button " << i + 1;
    }
    const QString page = QStringLiteral("TextEdition/%1HelpText/%1HelpTextInput.htm").arg(facts->help);

    // The print button: the help page where the program shows it there, else nothing at all.
    const QList<QWidget *> before = shownWindows();
    const auto stored = contents(m_path);
    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton3"));
    QApplication::processEvents();
    EXPECT_EQ(m_boxes.count(), 0) << m_boxes.last().text.toStdString();
    if (facts->printShowsHelp) {
        auto *help = m_form->findChild<HelpWindow *>();
        ASSERT_TRUE(help);
        EXPECT_TRUE(help->page().endsWith(page)) << help->page().toStdString();
    } else {
        EXPECT_FALSE(m_form->findChild<HelpWindow *>());
        EXPECT_EQ(shownWindows(), before);
        EXPECT_EQ(contents(m_path), stored);
    }

    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton1"));
    auto *help = m_form->findChild<HelpWindow *>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->page().endsWith(page)) << help->page().toStdString();
    EXPECT_EQ(m_boxes.count(), 0) << m_boxes.last().text.toStdString();
}

TEST_P(ProgramForms, SavedUnchangedTheProjectKeepsWhatItHolds)
{
    // Saved as opened: every value stays (a number may come back in the form the program shows it); a result the
    // project left blank may be filled by the calculation the save runs first.
    const auto opened = contents(m_path);
    ASSERT_FALSE(opened.isEmpty());
    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
    QApplication::processEvents();
    EXPECT_FALSE(m_form->hasChanges());
    const auto saved = contents(m_path);
    ASSERT_EQ(saved.keys(), opened.keys());
    for (const QString &table : opened.keys()) {
        const QList<QStringList> before = opened.value(table), after = saved.value(table);
        ASSERT_EQ(after.size(), before.size()) << table.toStdString();
        for (int r = 0; r < before.size(); ++r)
            for (int c = 0; c < before[r].size(); ++c)
                if (!before[r][c].isEmpty() && !sameValue(after[r].value(c), before[r][c]))
                    ADD_FAILURE() << table.toStdString() << " row " << r + 1 << " column " << c + 1 << ": "
                                  << before[r][c].toStdString() << " saved as " << after[r].value(c).toStdString();
    }
    // Reloaded and saved again: not a character changes.
    m_form->Form_Load();
    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
    QApplication::processEvents();
    EXPECT_FALSE(m_form->hasChanges());
    EXPECT_EQ(contents(m_path), saved);
    EXPECT_EQ(m_boxes.count(), 0) << m_boxes.last().text.toStdString();
}

// The buttons of the form that show results: its graphs first, then its previews.
QList<QPushButton *> showButtons(TestForm &form)
{
    QList<QPushButton *> graphs, previews;
    form.ensureAllPages();
    for (QPushButton *b : form.findChildren<QPushButton *>()) {
        const QString caption = b->text().remove(u'&');
        if (caption.contains(QLatin1String("Graph")))
            graphs << b;
        else if (caption.contains(QLatin1String("Preview")))
            previews << b;
    }
    return graphs + previews;
}

TEST_P(ProgramForms, PreviewingAnUnchangedProjectLeavesNothingToSave)
{
    // On the fixture and on a project just made, its graphs plotted and its previews shown: what they work out is no
    // change of the user's, so closing the window asks nothing and the file stays as it was.
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "a new project" : "the fixture");
        if (fresh) {
            m_form.reset();
            const QString path = projectDatabasePath(m_data.path(), GetParam().program.prefix, QStringLiteral("New"));
            HeaderBoxes head;
            head.project = QStringLiteral("Bridge foundation");
            head.date = QStringLiteral("07/03/2026");
            ASSERT_TRUE(makeHeaderedProject(path, head, GetParam().program.layout));
            ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
            m_form = GetParam().program.makeForm();
            m_form->show();
            QApplication::setActiveWindow(m_form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
            m_form->Form_Load();
            m_path = path;
        }
        const auto opened = contents(m_path);
        const QList<QPushButton *> shows = showButtons(*m_form);
        ASSERT_FALSE(shows.isEmpty());
        for (QPushButton *show : shows) {
            if (!show->isEnabled())
                continue;
            handClickShown(show);
            QApplication::processEvents();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != m_form.get() && w->isVisible())
                    w->close();
            QApplication::processEvents();
        }
        m_boxes.clear();
        EXPECT_TRUE(m_form->close());
        QApplication::processEvents();
        for (const Messages::Box &box : m_boxes.boxes())
            ADD_FAILURE() << "closing asked: " << box.text.toStdString();
        EXPECT_EQ(contents(m_path), opened);
    }
}

std::vector<FixtureCase> usualFixtures()
{
    std::vector<FixtureCase> cases;
    for (const FixtureCase &c : fixtureCases())
        if (c.fixture == Fixture::Usual)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramForms, ::testing::ValuesIn(usualFixtures()), fixtureCaseName);

} // namespace
} // namespace gv
