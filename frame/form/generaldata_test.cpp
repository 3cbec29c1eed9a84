// The general-data panel: built from its layout, filled from HEAD and read back in the stored form.
#include "frame/form/generaldata.h"
#include "frame/form/formbuild.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(GeneralDataPanel, ShowsTheHeaderAndGivesItBack)
{
    GeneralDataPanel panel(soilGeneralLayout(), 120, 840, 11775, 1455, nullptr);
    ProjectHeaderRecord head; // values that fit their columns ("sample 'x'" fills text(10))
    const char *columns[] = {"project_name",   "project_soil", "project_location", "project_sample",
                             "project_boring", "project_test", "project_check",    "project_depth"};
    for (const char *c : columns)
        head.setValue(QString::fromLatin1(c).toUpper(), QStringLiteral("%1 'x'").arg(QString::fromLatin1(c + 8)));
    head.setValue(QStringLiteral("Project_Date"), QStringLiteral("3/7/2025"));
    EXPECT_TRUE(panel.showHeader(head));
    EXPECT_EQ(panel.date()->date(), QDate(2025, 7, 3));
    EXPECT_EQ(panel.project()->text(), "name 'x'");
    EXPECT_EQ(panel.depth()->text(), "depth 'x'");

    const ProjectHeaderRecord back = panel.generalData();
    for (const char *c : columns)
        EXPECT_EQ(back.value(QString::fromLatin1(c)), head.value(QString::fromLatin1(c))) << c;
    EXPECT_EQ(back.value(QStringLiteral("project_date")), "03/07/2025");

    panel.clear();
    EXPECT_TRUE(panel.soil()->text().isEmpty());
    EXPECT_EQ(panel.date()->date(), QDate::currentDate());
}

// A value longer than its box shows its beginning, whatever box holds it.
TEST(GeneralDataPanel, AValueLongerThanItsBoxShowsItsStart)
{
    GeneralDataPanel panel(soilGeneralLayout(), 120, 840, 11775, 1455, nullptr);
    panel.show();
    ProjectHeaderRecord head;
    for (const char *c : {"project_name", "project_soil", "project_location", "project_sample", "project_boring",
                          "project_test", "project_check", "project_depth"})
        head.setValue(QString::fromLatin1(c), QStringLiteral("Begins here and runs on far past what the box can show"));
    panel.showHeader(head);
    for (QLineEdit *box : panel.findChildren<QLineEdit *>()) {
        if (box->text().isEmpty() || qobject_cast<QDateEdit *>(box->parentWidget()))
            continue;
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
}

TEST(GeneralDataPanel, ADateThatIsNoDateShowsToday)
{
    GeneralDataPanel panel(soilGeneralLayout(), 0, 0, 11775, 1455, nullptr);
    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_date"), QStringLiteral("31/02/2024"));
    EXPECT_FALSE(panel.showHeader(head));
    EXPECT_EQ(panel.date()->date(), QDate::currentDate());
}

TEST(GeneralDataPanel, BoxesStandWhereTheLayoutPutsThem)
{
    GeneralDataColumns columns;
    columns.boxX[2] = 10560;
    columns.boxWidth[2] = 855;
    GeneralDataPanel panel(soilGeneralLayout(columns), 0, 0, 11775, 1455, nullptr);
    EXPECT_EQ(panel.sample()->geometry(), QRect(10560 / 15, 240 / 15, 855 / 15, 315 / 15));
    EXPECT_EQ(panel.project()->geometry(), QRect(1440 / 15, 240 / 15, 4695 / 15, 315 / 15));
    EXPECT_EQ(panel.date()->geometry(), QRect(7560 / 15, 240 / 15, 1935 / 15, 315 / 15));
    EXPECT_EQ(panel.depth()->geometry(), QRect(10560 / 15, 960 / 15, 855 / 15, 315 / 15));
}

TEST(GeneralDataPanel, MaterialsLayoutHasExactlyTheFiveBoxesInTheirPlaces)
{
    GeneralDataPanel panel(materialsGeneralLayout(), 120, 840, 11775, 1455, nullptr);
    const struct {
        const char *name;
        int x, y, width;
    } boxes[] = {{"txtProject", 1440, 240, 9975},
                 {"txtLocation", 1440, 600, 9975},
                 {"txtTest", 1440, 960, 2775},
                 {"txtCheck", 5400, 960, 2775},
                 {"DTPDate", 9480, 960, 1935}};
    for (const auto &b : boxes) {
        const QWidget *w = panel.findChild<QWidget *>(QString::fromLatin1(b.name));
        ASSERT_TRUE(w) << b.name;
        EXPECT_EQ(w->geometry(), QRect(b.x / 15, b.y / 15, b.width / 15, 315 / 15)) << b.name;
    }
    EXPECT_EQ(panel.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
    EXPECT_EQ(panel.findChildren<QDateEdit *>().size(), 1);
    QStringList captions;
    for (const QLabel *l : panel.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        captions << l->text();
    EXPECT_EQ(captions, QStringList({"Project Name", "Location", "Tested by", "Checked by", "Date of Test"}));
    for (QLineEdit *soilOnly : {panel.soil(), panel.sample(), panel.boring(), panel.depth()})
        EXPECT_EQ(soilOnly, nullptr);

    // The five columns go out as they came in; the soil columns of a stray header row are neither shown nor given.
    ProjectHeaderRecord head;
    for (const char *c : {"project_name", "project_location", "project_test", "project_check", "project_soil"})
        head.setValue(QString::fromLatin1(c), QStringLiteral("%1 value").arg(QString::fromLatin1(c)));
    head.setValue(QStringLiteral("project_date"), QStringLiteral("28/02/2026"));
    EXPECT_TRUE(panel.showHeader(head));
    EXPECT_EQ(panel.check()->text(), "project_check value");
    const ProjectHeaderRecord back = panel.generalData();
    for (const char *c : {"project_name", "project_location", "project_test", "project_check", "project_date"})
        EXPECT_EQ(back.value(QString::fromLatin1(c)), head.value(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(back.has(QStringLiteral("project_soil")));
    panel.clear();
    EXPECT_TRUE(panel.location()->text().isEmpty());
}

TEST(GeneralDataPanel, InvestigationBoxesKeepTheirSwappedColumns)
{
    GeneralDataPanel panel(investigationGeneralLayout(), 120, 840, 11775, 1455, nullptr);
    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_wtable"), QStringLiteral("JOB-2026-17"));
    head.setValue(QStringLiteral("project_job"), QStringLiteral("-1.20"));
    head.setValue(QStringLiteral("project_test"), QStringLiteral("Somchai"));
    panel.showHeader(head);
    EXPECT_EQ(panel.sample()->text(), "JOB-2026-17"); // "Job No."
    EXPECT_EQ(panel.test()->text(), "-1.20");         // "Water Table"
    EXPECT_EQ(panel.soil()->text(), "Somchai");       // "Test by"
    const ProjectHeaderRecord back = panel.generalData();
    EXPECT_EQ(back.value(QStringLiteral("project_wtable")), "JOB-2026-17");
    EXPECT_EQ(back.value(QStringLiteral("project_job")), "-1.20");
    EXPECT_FALSE(back.has(QStringLiteral("project_soil")));
    EXPECT_EQ(panel.date()->geometry().topLeft(), QPoint(7560 / 15, 240 / 15));
}

TEST(GeneralDataPanel, BoxesTakeNoMoreThanTheirColumnHolds)
{
    const struct {
        const char *layout;
        GeneralDataLayout boxes;
        const char *name;
        int width;
    } cases[] = {{"soil", soilGeneralLayout(), "txtSample", 10},
                 {"soil", soilGeneralLayout(), "txtProject", 100},
                 {"investigation", investigationGeneralLayout(), "txtSample", 100}, // project_wtable
                 {"investigation", investigationGeneralLayout(), "txtTest", 10},    // project_job
                 {"materials", materialsGeneralLayout(), "txtTest", 50}};
    for (const auto &c : cases) {
        GeneralDataPanel panel(c.boxes, 0, 0, 11775, 1455, nullptr);
        QLineEdit *box = panel.box(QString::fromLatin1(c.name));
        ASSERT_TRUE(box) << c.layout << " " << c.name;
        // Typed past the column's width, the last keys are refused and the text typed so far is kept whole.
        box->show();
        box->setFocus();
        clearInputNote();
        QTest::keyClicks(box, QString(c.width + 3, u'x'));
        EXPECT_EQ(box->text(), QString(c.width, u'x')) << c.layout << " " << c.name;
        EXPECT_TRUE(inputNote().endsWith(QStringLiteral(": at most %1 characters").arg(c.width)))
            << inputNote().toStdString();
        // A text the program sets is never cut.
        box->setText(QString(120, u'ก'));
        EXPECT_EQ(box->text().size(), 120);
    }
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The compaction panel: mold boxes shown trimmed, free-text combo boxes as stored, each box read on its own (a
// column the row lacks leaves its box as it was), and every box given back.
TEST(GeneralDataPanel, CompactionMoldAndHammerBoxesAreReadEachOnItsOwn)
{
    GeneralDataPanel panel(compactionGeneralLayout(), 0, 0, 11775, 1455, nullptr);
    QComboBox *hammer = panel.combo(QStringLiteral("cboWt"));
    ASSERT_TRUE(hammer);
    EXPECT_TRUE(hammer->isEditable());
    EXPECT_EQ(hammer->count(), 2);
    EXPECT_EQ(hammer->itemText(1), QStringLiteral("4.5 kg"));
    EXPECT_EQ(panel.combo(QStringLiteral("cboBlow"))->itemText(0), QStringLiteral("25"));
    EXPECT_EQ(panel.combo(QStringLiteral("cboLayer"))->itemText(1), QStringLiteral("5"));

    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_name"), QStringLiteral("Dam"));
    head.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    head.setValue(QStringLiteral("project_height"), QStringLiteral(" 11.64  "));
    head.setValue(QStringLiteral("project_blow"), QStringLiteral("    "));
    head.setValue(QStringLiteral("project_wt"), QStringLiteral("7 kg"));
    panel.box(QStringLiteral("txtDia"))->setText(QStringLiteral("10.16"));
    panel.combo(QStringLiteral("cboLayer"))->setEditText(QStringLiteral("3"));
    EXPECT_TRUE(panel.showHeader(head));
    EXPECT_EQ(panel.box(QStringLiteral("txtHeight"))->text(), QStringLiteral("11.64"));
    EXPECT_EQ(panel.box(QStringLiteral("txtDia"))->text(), QStringLiteral("10.16"));
    EXPECT_EQ(panel.combo(QStringLiteral("cboBlow"))->currentText(), QStringLiteral("    "));
    EXPECT_EQ(panel.combo(QStringLiteral("cboLayer"))->currentText(), QStringLiteral("3"));
    EXPECT_EQ(hammer->currentText(), QStringLiteral("7 kg"));

    const ProjectHeaderRecord back = panel.generalData();
    EXPECT_EQ(back.value(QStringLiteral("project_wt")), QStringLiteral("7 kg"));
    EXPECT_EQ(back.value(QStringLiteral("project_layer")), QStringLiteral("3"));
    EXPECT_EQ(back.value(QStringLiteral("project_height")), QStringLiteral("11.64"));
    EXPECT_EQ(back.value(QStringLiteral("project_name")), QStringLiteral("Dam"));

    // Cleared, and held to their text(10) columns.
    panel.clear();
    EXPECT_EQ(hammer->currentText(), QString());
    EXPECT_EQ(boxLengthLimit(hammer->lineEdit()), 10);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The date box as the user types into it: a press on the day, month or year, then digits, then a press on another
// box; what the box keeps is what the panel gives back to be saved.
TEST(GeneralDataPanel, TheDateOfTestTakesTypedDayMonthAndYear)
{
    QWidget window;
    window.resize(800, 120);
    auto *panel = new GeneralDataPanel(soilGeneralLayout(), 0, 0, 11775, 1455, &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QDateEdit *date = panel->date();
    QLineEdit *edit = date->findChild<QLineEdit *>();
    ASSERT_TRUE(edit);
    QLineEdit *location = panel->box(QStringLiteral("txtLocation"));
    // A press at the middle of characters [from, to) of the box's text.
    auto pressOn = [&](int from, int to) {
        const QFontMetrics metrics(edit->font());
        const QString text = edit->text();
        const int x = edit->textMargins().left() + 2 +
                      (metrics.horizontalAdvance(text.left(from)) + metrics.horizontalAdvance(text.left(to))) / 2;
        const QPoint at(x, edit->height() / 2);
        QTest::mousePress(edit, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::mouseRelease(edit, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    auto leave = [&] {
        QTest::mouseClick(location, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    // The note below the date box, on screen; empty when none stands.
    auto noteShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("gvInputNote") && w->isVisible())
                return static_cast<QLabel *>(w)->text();
        return QString();
    };
    const struct {
        const char *name;
        int from, to; // in "14 December 2026"
        const char *typed;
        QDate kept;
        const char *note; // a part of the note the box shows once left; none: no note
    } cases[] = {
        {"the day", 0, 2, "27", QDate(2026, 12, 27), nullptr},
        {"a one-digit day", 0, 2, "5", QDate(2026, 12, 5), nullptr},
        {"a day of two digits from 0", 0, 2, "07", QDate(2026, 12, 7), nullptr},
        {"the month by its number", 3, 11, "3", QDate(2026, 3, 14), nullptr},
        {"a two-digit month", 3, 11, "11", QDate(2026, 11, 14), nullptr},
        {"the year", 12, 16, "2025", QDate(2025, 12, 14), nullptr},
        // Nothing typed moves on into the next section or changes what was not typed; a number refused leaves the
        // date as it was, never as its first digit made it.
        {"a day no month has", 0, 2, "45", QDate(2026, 12, 14), "45 is not a day of December 2026"},
        {"a month past 12", 3, 11, "19", QDate(2026, 12, 14), "19 is not a month"},
        {"day 31, then month 11", 0, 2, "3111", QDate(2026, 12, 31), "November 2026 has no day 31"},
        {"a short year", 12, 16, "13", QDate(2026, 12, 14), "\"13\" is not a year, the year stays 2026"},
        {"a lone 0", 0, 2, "0", QDate(2026, 12, 14), "0 is not a day or a month"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        date->setDate(QDate(2026, 12, 14));
        pressOn(c.from, c.to);
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        leave();
        QTest::qWait(50);
        EXPECT_EQ(date->date().toString(Qt::ISODate), c.kept.toString(Qt::ISODate)) << edit->text().toStdString();
        EXPECT_EQ(edit->text(), QLocale(QLocale::English).toString(c.kept, QStringLiteral("d MMMM yyyy")));
        EXPECT_EQ(panel->generalData().value(QStringLiteral("project_date")),
                  c.kept.toString(QStringLiteral("dd/MM/yyyy")));
        if (c.note) {
            EXPECT_TRUE(noteShown().contains(QString::fromUtf8(c.note))) << noteShown().toStdString();
            EXPECT_TRUE(noteShown().startsWith(QStringLiteral("Date of Test: "))) << noteShown().toStdString();
        } else {
            EXPECT_EQ(noteShown(), QString());
        }
        QTest::mouseClick(location, Qt::LeftButton); // a press takes the note away
    }
    // A month without the day shown is refused with a note: the date stays, nothing is changed without a word.
    date->setDate(QDate(2026, 1, 31));
    pressOn(3, 10);
    QTest::keyClicks(date, QStringLiteral("2"));
    EXPECT_EQ(date->date().toString(Qt::ISODate), QStringLiteral("2026-01-31"));
    QTest::qWait(50);
    EXPECT_TRUE(noteShown().contains(QStringLiteral("February 2026 has no day 31"))) << noteShown().toStdString();
    // Tab after a one-digit day moves on to the month, whose digit is a month of its own: 4, Tab, 5 is 4 May.
    date->setDate(QDate(2026, 12, 14));
    pressOn(0, 2);
    QTest::keyClicks(date, QStringLiteral("4"));
    QTest::keyClick(date, Qt::Key_Tab);
    QTest::keyClicks(date, QStringLiteral("5"));
    leave();
    QTest::qWait(50);
    EXPECT_EQ(date->date(), QDate(2026, 5, 4)) << edit->text().toStdString();
    EXPECT_EQ(noteShown(), QString());
    QTest::mouseClick(location, Qt::LeftButton);
    // Tab after a short year: refused, the year it had shown whole again.
    date->setDate(QDate(2024, 5, 4));
    pressOn(6, 10);
    QTest::keyClicks(date, QStringLiteral("13"));
    QTest::keyClick(date, Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_EQ(date->date(), QDate(2024, 5, 4));
    EXPECT_EQ(edit->text(), QStringLiteral("4 May 2024"));
    EXPECT_TRUE(noteShown().contains(QStringLiteral("\"13\" is not a year"))) << noteShown().toStdString();
}

} // namespace
} // namespace gv
