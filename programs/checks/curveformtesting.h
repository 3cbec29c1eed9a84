#pragma once
// The form tests of the specimen-graph programs (one form, frame/materials/curveform.h): the fixture with a hand's ways
// of drawing the line on the graph, stepping the specimens and typing their number, the stale-results checks on a
// fixture project, and the cases every such program passes. Each program's fixture states its names, its values
// and its hand-worked numbers; its file instantiates the cases with INSTANTIATE_TYPED_TEST_SUITE_P.
#include "frame/materials/curveform.h"
#include "frame/graphs/linepick.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/pagelint.h"

#include <algorithm>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace gv {

// What a results row's line boxes should hold, worked out by hand from the markers' twips and the graph's scale.
struct ExpectedLine {
    double a, b, x1, x2;
};
struct LineTolerances {
    double a, b, x;
};
// A line drawn by hand: the press on each end of it, in pixels of the graph, and the line it gives.
struct DrawnLine {
    QPoint from, to;
    ExpectedLine expected;
};

// The segments of `colour` a graph drawing recorded inside its plot, their ends in the axes' units: x from the left
// edge and y up from the bottom, the plot's clip spanning `xFull` across and `yFull` up.
inline QList<QLineF> plotSegments(const RecordingSurface &s, const QColor &colour, double xFull, double yFull)
{
    QList<QLineF> found;
    for (const RecordedItem &l : s.lines())
        if (l.color == colour && l.clip) {
            const QRectF c = *l.clip;
            const auto units = [&](QPointF p) {
                return QPointF((p.x() - c.left()) / c.width() * xFull, (c.bottom() - p.y()) / c.height() * yFull);
            };
            found << QLineF(units(l.p1), units(l.p2));
        }
    return found;
}

inline void expectOnlySegment(const QList<QLineF> &found, const QLineF &expected, const char *where)
{
    ASSERT_EQ(found.size(), 1) << where;
    EXPECT_NEAR(found[0].x1(), expected.x1(), 0.001) << where;
    EXPECT_NEAR(found[0].y1(), expected.y1(), 0.1) << where;
    EXPECT_NEAR(found[0].x2(), expected.x2(), 0.001) << where;
    EXPECT_NEAR(found[0].y2(), expected.y2(), 0.1) << where;
}

// The faults a page or a graph has where its texts overlap, a rule crosses one, or one is set below 7 point.
inline QStringList labelFaults(const RecordingSurface &s, int page, const QRectF &printable)
{
    std::vector<RecordedItem> items;
    for (const RecordedItem &i : s.items())
        if (page == 0 || i.page == page)
            items.push_back(i);
    QStringList faults;
    for (const QString &fault : lintPage(items, printable))
        if (fault.contains(QStringLiteral(" overlaps ")) || fault.contains(QStringLiteral(" crossed by ")) ||
            fault.contains(QStringLiteral(" smaller than ")))
            faults << fault;
    return faults;
}

// The axes "Plot Graph" gives readings typed a hundred times too large, worked by hand: both steps and division
// counts, the twips a unit across where the case works them out, and the labels that must show whole on the form's
// graph and on the printed specimen page.
struct HundredfoldAxes {
    double xStep;
    int xDivisions;
    double yStep;
    int yDivisions;
    std::optional<double> twipsPerX;
    QList<const char *> shownLabels, printedLabels;
};

template <typename P> P formTypesOf(const SpecimenFormOf<P> *);

template <typename Form> class SpecimenFormTest : public ProgramFormTest<Form> {
protected:
    using Base = ProgramFormTest<Form>;
    using Results = typename Form::Results;
    using Types = decltype(formTypesOf(static_cast<const Form *>(nullptr)));
    using Base::box;
    using Base::boxes;
    using Base::dataDir;
    using Base::enter;
    using Base::form;
    using Base::programDir;
    using Base::settle;

    SpecimenFormTest(const QString &prefix, const QString &labName, HeadLayout layout)
        : Base(prefix, labName, layout), m_prefix(prefix)
    {
    }

    // What the program states for the shared cases. Types specimen 1 through the editors and gives specimen 2
    // readings of another scale; whatever the program needs before "Plot Graph" is pressed too.
    virtual void typeTwoSpecimens() = 0;
    // The scale specimen 2's readings give.
    virtual void expectScaleOfSpecimenTwo() = 0;
    // Makes the line drawn the shown specimen's: "Load at P.L." ticked and a pick, or "Draw Line" cleared.
    virtual void takeLine() = 0;
    // A fixture project full of data and stored results at the path.
    virtual bool makeFixtureProject(const QString &)
    {
        ADD_FAILURE() << "the program has no fixture project";
        return false;
    }

    DrawnLine lineOne{}, lineTwo{};
    // A and B to the third decimal of the hand's figures, the x's to the fifth.
    LineTolerances tolerance{0.002, 0.002, 0.00001};
    // The start of the message that asks for specimen %1's own line.
    QString noLineAsk = QStringLiteral(
        "Specimen No.%1 has no line of its own: tick \"Draw Line\", draw it on the graph of specimen No.%1");
    // "Load at P.L." takes the line from the markers, and asks for one where the specimen has none.
    bool lineTakenOnPl = false;
    // "Result" on a specimen the arrows return to asks for its line again instead of taking its stored one.
    bool asksForLineOnReturn = false;
    // The up arrow offers only a specimen with a first reading in this grid.
    const char *readingsGrid = nullptr;
    bool nextNeedsReading = false;
    // For the stale-results cases on the fixture project: a result every specimen holds, specimen 1's boxes of its
    // row, the deformation of reading 1 as the fixture holds it and changed, the program's other changes, and a
    // change into a grid with the value typed next below it.
    QString Results::*heldResult = nullptr;
    QList<const char *> resultBoxes;
    const char *zeroDeformation = nullptr, *changedDeformation = nullptr;
    QList<SpecimenChange> ownChanges;
    SpecimenChange firstChange{};
    const char *nextBelow = nullptr;

    void key(QLineEdit *e, Qt::Key k, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(e, k);
        settle();
    }
    // A press and a release on a control at `at`, events processed between them, as a hand gives them.
    void click(QWidget *w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(w, b, {}, at);
        settle();
        QTest::mouseRelease(w, b, {}, at);
        settle();
    }
    // Types specimen 1's readings through the readings grid's editor: a load, Right, its deformation, then
    // `rightsToNext` presses of Right over the other columns to the next reading, appended as the editor passes the
    // end of the last one; "Stop" ends the entry.
    void typeReadings(std::initializer_list<std::pair<const char *, const char *>> readings, int rightsToNext)
    {
        pressShown("cmdInput1");
        QLineEdit *r = box("txtData1");
        bool first = true;
        for (const auto &[load, deformation] : readings) {
            if (!first)
                key(r, Qt::Key_Right, rightsToNext);
            first = false;
            enter(r, QString::fromLatin1(load));
            key(r, Qt::Key_Right);
            enter(r, QString::fromLatin1(deformation));
        }
        pressShown("cmdStop1");
    }
    void pressGraph(QPoint at, Qt::MouseButton b = Qt::LeftButton) { click(form.overlay(), at, b); }
    // The graph's tab brought forward by a hand's click on it.
    void clickGraphTab()
    {
        QTabWidget *tabs = this->template find<QTabWidget>("SSTData");
        clickTab(tabs, 1);
        ASSERT_EQ(tabs->currentIndex(), 1);
    }
    // A press of the form's own button or box as a hand gives it, its tab page brought forward first.
    void pressShown(const char *name) { handClickShown(this->template find<QWidget>(name)); }
    // A tick into a box that is clear, by hand.
    void tick(const char *name)
    {
        auto *c = this->template find<QCheckBox>(name);
        ASSERT_FALSE(c->isChecked()) << name;
        handClickShown(c);
        settle();
    }
    // A click on "Draw Line", presses on the two ends (the right button ends the line), then what makes it the
    // specimen's and "Result".
    void drawLine(const DrawnLine &line)
    {
        tick("chkDraw");
        pressGraph(line.from);
        pressGraph(line.to);
        pressGraph(line.to, Qt::RightButton);
        takeLine();
        pressShown("cmdResult");
    }
    // The line's two markers placed by hand on the graph: a press at `from`, the mouse moved to `via`, a press at `to`
    // and the right button there ending the line; the line pick centres them at `centre1` and `centre2` (twips).
    void placeMarkers(QPoint from, QPoint via, QPoint to, QPointF centre1, QPointF centre2)
    {
        LinePickOverlay *plot = form.overlay();
        click(plot, from);
        QTest::mouseMove(plot, via);
        settle();
        click(plot, to);
        click(plot, to, Qt::RightButton);
        EXPECT_EQ(form.linePick().markerCentre(1), centre1);
        EXPECT_EQ(form.linePick().markerCentre(2), centre2);
    }
    // A line dragged out in one stroke on the graph (pressed at `from`, moved with the button held, released at `to`),
    // checked to run between those points alone, fixed with "Load at P.L.", the load picked at `pick`, then
    // "Result" and the toolbar's save, which must say nothing.
    void dragLineFixAndSave(QPoint from, QPoint to, const QLineF &drawnTwips, QPoint pick)
    {
        pressShown("cmdPlot");
        tick("chkDraw");
        LinePickOverlay *plot = form.overlay();
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        settle();
        for (int i = 1; i <= 6; ++i) {
            QTest::mouseMove(plot, from + (to - from) * i / 6);
            settle();
        }
        QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
        settle();
        const LinePick &line = form.linePick();
        EXPECT_TRUE(line.keptLines().isEmpty());
        EXPECT_EQ(line.liveLine(), drawnTwips);
        EXPECT_FALSE(line.fixedLine());
        tick("chkPL");
        EXPECT_EQ(line.fixedLine(), drawnTwips);
        EXPECT_FALSE(line.liveLine());
        pressGraph(pick);
        pressShown("cmdResult");
        this->boxes.clear();
        pressShown("tblMenuButton2");
        EXPECT_EQ(this->boxes.count(), 0) << this->boxes.last().text.toStdString();
    }
    // The graph's page brought forward and "Plot Graph" pressed by hand on the readings typed: the axes come out as
    // `axes` has them, and no label overlaps another, is crossed by a rule or is set too small, on the form's graph
    // or on the page `drawPage` prints from the form's data; each expected label stands there whole.
    void plotAndExpectLabelsApart(const HundredfoldAxes &axes, const std::function<void(RecordingSurface &)> &drawPage)
    {
        clickGraphTab();
        this->handPress("cmdPlot");
        settle();
        EXPECT_DOUBLE_EQ(form.scale().xStep, axes.xStep);
        EXPECT_EQ(form.scale().xDivisions, axes.xDivisions);
        if (axes.twipsPerX) {
            EXPECT_DOUBLE_EQ(form.scale().twipsPerX, *axes.twipsPerX);
        }
        EXPECT_EQ(form.scale().yStep, axes.yStep);
        EXPECT_EQ(form.scale().divisions, axes.yDivisions);

        const QRectF outer(QPointF(0, 0), SpecimenGraphLayout().outer);
        RecordingSurface shown;
        this->template find<PictureBox>("picGraph")->drawing()(shown, outer);
        EXPECT_EQ(labelFaults(shown, 0, outer), QStringList());
        for (const char *label : axes.shownLabels)
            EXPECT_TRUE(reporttest::findText(shown, QString::fromLatin1(label))) << "form: " << label;

        RecordingSurface paper;
        drawPage(paper);
        EXPECT_EQ(labelFaults(paper, 0, QRectF(0, 0, paper.scaleWidth(), paper.scaleHeight())), QStringList());
        for (const char *label : axes.printedLabels)
            EXPECT_TRUE(reporttest::findText(paper, QString::fromLatin1(label))) << "page: " << label;
    }
    // After dragLineFixAndSave on the project at `path`: the form moves on to a new project `other`, leaving that one
    // free for a fresh form, which opens it and plots it by hand. The saved line is then the only segment of `colour`
    // in the plot, from `expected.p1()` to `p2()` in the axes' units (`xFull` across, `yFull` up), on the replotted
    // graph and on the page `drawPage` prints from the fresh form's data.
    void expectSavedLineAloneOnAFreshForm(const QString &path, const QString &other, const QLineF &expected,
                                          const QColor &colour, double xFull, double yFull,
                                          const std::function<void(RecordingSurface &, Form &)> &drawPage)
    {
        this->open(this->makeProject(other, QStringLiteral("Other")));
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        Form fresh;
        fresh.show();
        fresh.Form_Load();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        handClickShown(fresh.template findChild<QWidget *>(QStringLiteral("cmdPlot")));
        RecordingSurface graph;
        fresh.template findChild<PictureBox *>(QStringLiteral("picGraph"))->drawing()(graph, QRectF(0, 0, 5775, 4455));
        expectOnlySegment(plotSegments(graph, colour, xFull, yFull), expected, "form");
        RecordingSurface page;
        drawPage(page, fresh);
        expectOnlySegment(plotSegments(page, colour, xFull, yFull), expected, "page");
    }
    // The specimen number corrected as a hand does it: a click into the box, End, the digit erased, then `typed`.
    void retypeSpecimenNumber(const char *typed)
    {
        QLineEdit *no = box("txtNo");
        handClickShown(no);
        QTest::keyClick(no, Qt::Key_End);
        QTest::keyClick(no, Qt::Key_Backspace);
        QTest::keyClicks(no, QString::fromLatin1(typed));
        settle();
    }

    QString noLineText(int n) const { return noLineAsk.arg(n); }
    void expectLine(const Results &r, const ExpectedLine &l, const char *where) const
    {
        EXPECT_NEAR(Val(r.a), l.a, tolerance.a) << where;
        EXPECT_NEAR(Val(r.b), l.b, tolerance.b) << where;
        EXPECT_NEAR(Val(r.x1), l.x1, tolerance.x) << where;
        EXPECT_NEAR(Val(r.x2), l.x2, tolerance.x) << where;
    }
    static void expectNoLine(const Results &r, const char *where)
    {
        for (const QString &v : {r.a, r.b, r.x1, r.x2})
            EXPECT_TRUE(v.trimmed().isEmpty()) << where << ": " << v.toStdString();
    }
    // Specimen n's results row as the project file holds it.
    static Results stored(const QString &path, int n)
    {
        Database db;
        EXPECT_TRUE(db.open(path)) << path.toStdString();
        const std::optional<Results> r = Types::loadResults(db, n);
        EXPECT_TRUE(r.has_value()) << "specimen " << n;
        return r.value_or(Results());
    }

    // A new fixture project (every specimen with stored results) opened, specimen 1 shown.
    void openFixture(const QString &name)
    {
        ASSERT_TRUE(makeFixtureProject(projectDatabasePath(dataDir.path(), m_prefix, name)));
        boxes.clear();
        form.Form_Load();
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        for (int n = 1; n <= kSpecimens; ++n)
            ASSERT_FALSE((form.reportData().results(n).*heldResult).trimmed().isEmpty()) << n;
    }
    // The boxes the program fills (`filled`) on the fixture project: a press on each takes the focus (its text can be
    // copied) and a key typed into it leaves the stored result as it is; Tab from the specimen number round the form
    // passes "Load at P.L." and stops on none.
    void expectFilledBoxesTakeNoTyping(const QStringList &filled)
    {
        openFixture(QStringLiteral("RO"));
        for (const QString &name : filled) {
            QLineEdit *b = box(name.toLatin1().constData());
            const QString held = b->text();
            ASSERT_FALSE(held.trimmed().isEmpty()) << name.toStdString();
            handClickShown(b);
            EXPECT_TRUE(b->hasFocus()) << name.toStdString();
            QTest::keyClicks(b, QStringLiteral("7"));
            EXPECT_EQ(b->text(), held) << name.toStdString();
            QTest::keyClick(b, Qt::Key_Backspace);
            EXPECT_EQ(b->text(), held) << name.toStdString();
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

        QLineEdit *no = box("txtNo");
        handClickShown(no);
        ASSERT_TRUE(no->hasFocus());
        QStringList reached;
        for (int i = 0; i < 80 && (i == 0 || !no->hasFocus()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            reached << QApplication::focusWidget()->objectName();
        }
        EXPECT_TRUE(no->hasFocus()) << reached.join(u' ').toStdString();
        EXPECT_TRUE(reached.contains(QStringLiteral("chkPL"))) << reached.join(u' ').toStdString();
        for (const QString &name : filled)
            EXPECT_FALSE(reached.contains(name)) << name.toStdString();
    }

    // The specimens whose stored results, as the report pages read them, are blank.
    QList<int> clearedRows()
    {
        return blankResultSpecimens(kSpecimens, [this](int n) { return form.reportData().results(n).values(); });
    }
    // The specimens cleared, specimen 1's boxes following its row, and one message naming each cleared specimen.
    void expectCleared(const QList<int> &expected)
    {
        EXPECT_EQ(clearedRows(), expected);
        for (const char *name : resultBoxes)
            EXPECT_EQ(box(name)->text().trimmed().isEmpty(), expected.contains(1)) << name;
        if (expected.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            return;
        }
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains("cleared") && text.contains("\"Result\"")) << text.toStdString();
        for (int n = 1; n <= kSpecimens; ++n)
            EXPECT_EQ(text.contains(QStringLiteral("No.%1").arg(n)), expected.contains(n)) << text.toStdString();
    }
    // The changes of reading 1 every readings grid takes: its load (every specimen's results stand on it) and a
    // deformation, each typed again as the fixture holds it and changed; `zero` is the fixture's deformation of 0.
    static QList<SpecimenChange> readingChanges(const char *zero, const char *changed)
    {
        return {{"same load", "txtData1", 0, 0, "0", {}},
                {"same deformation", "txtData1", 0, 1, zero, {}},
                {"load of every specimen", "txtData1", 0, 0, "10", {1, 2, 3}},
                {"deformation of specimen 2", "txtData1", 0, 2, changed, {2}}};
    }
    // Each change typed into a fresh fixture project clears the specimens it names, with one message naming the
    // input as the change says.
    void expectEachChangeClears(const QList<SpecimenChange> &changes)
    {
        int project = 0;
        for (const SpecimenChange &c : changes) {
            SCOPED_TRACE(c.what);
            openFixture(QStringLiteral("FIX%1").arg(++project));
            this->typeChange(c);
            expectCleared(c.cleared);
            if (c.names) {
                EXPECT_TRUE(boxes.last().text.contains(
                    QStringLiteral("they were worked out from %1. ").arg(QString::fromUtf8(c.names))))
                    << boxes.last().text.toStdString();
            }
        }
    }
    // A first change into a grid clears its specimens; the next value typed below it, in the same entry, finds
    // nothing left to clear and says nothing.
    void expectSecondChangeClearsNothing(const SpecimenChange &first, const char *next)
    {
        openFixture(QStringLiteral("FIX"));
        const bool sample = QLatin1String(first.into) == QLatin1String("txtData");
        this->typeInto(sample ? "cmdInput" : "cmdInput1", first.into, first.downs, first.rights,
                       QString::fromLatin1(first.typed));
        expectCleared(first.cleared);
        boxes.clear();
        QLineEdit *e = box(first.into);
        key(e, Qt::Key_Down);
        enter(e, QString::fromLatin1(next));
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(clearedRows(), first.cleared);
    }

    // A change typed into a fresh fixture project: of the specimens it clears only the results at `places` go, every
    // other value held stays as it was, and one message names what went (`named`) and nothing of `kept`.
    struct PlacesCleared {
        SpecimenChange change;
        QList<int> places;
        QStringList named, kept;
    };
    void expectOnlyTheirResultsCleared(const QList<PlacesCleared> &cases)
    {
        int project = 0;
        for (const PlacesCleared &c : cases) {
            SCOPED_TRACE(c.change.what);
            openFixture(QStringLiteral("ONLY%1").arg(++project));
            QList<QStringList> before;
            for (int n = 1; n <= kSpecimens; ++n)
                before << this->form.heldValues(n);
            this->typeChange(c.change);
            for (int n = 1; n <= kSpecimens; ++n) {
                const QStringList now = this->form.heldValues(n);
                for (int p = 0; p < before[n - 1].size(); ++p) {
                    if (c.change.cleared.contains(n) && c.places.contains(p)) {
                        EXPECT_FALSE(before[n - 1][p].trimmed().isEmpty()) << "specimen " << n << ", place " << p;
                        EXPECT_EQ(now.value(p).trimmed(), "") << "specimen " << n << ", place " << p;
                    } else {
                        EXPECT_EQ(now.value(p), before[n - 1][p]) << "specimen " << n << ", place " << p;
                    }
                }
            }
            if (c.change.cleared.isEmpty()) {
                EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
                continue;
            }
            ASSERT_EQ(boxes.count(), 1);
            const QString text = boxes.last().text;
            for (const QString &name : c.named)
                EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
            for (const QString &name : c.kept)
                EXPECT_FALSE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        }
    }

    static constexpr int kSpecimens = 3;

private:
    QString m_prefix;
};

// The cases every specimen-graph program passes, over the program's fixture.
template <typename Fixture> class SpecimenGraphCases : public Fixture {
};
TYPED_TEST_SUITE_P(SpecimenGraphCases);

// The line belongs to the specimen whose graph it is drawn on, whether the next specimen is reached by the up arrow
// or by its number typed and "Plot Graph": specimen 2 gets no line of specimen 1's, its own is fitted on its own
// scale and saved with it, and specimen 1, shown again, keeps its own.
TYPED_TEST_P(SpecimenGraphCases, ALineServesOnlyTheSpecimenItIsDrawnOn)
{
    int project = 0;
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "number typed" : "up arrow");
        const QString path = this->makeProject(QStringLiteral("LINE%1").arg(++project), QStringLiteral("Bridge"));
        this->open(path);
        this->typeTwoSpecimens();
        this->pressShown("cmdPlot");
        this->drawLine(this->lineOne);
        this->expectLine(this->form.shownResults(), this->lineOne.expected, "specimen 1 on the form");
        ASSERT_TRUE(this->form.SaveTestData());

        // Specimen 2 without a line of its own: nothing is fitted or left armed; "Result" keeps none and asks for it.
        if (typed) {
            this->retypeSpecimenNumber("2");
            this->pressShown("cmdPlot");
        } else {
            this->pressShown("UpDown1Up");
        }
        ASSERT_EQ(this->form.specimen(), 2);
        this->expectScaleOfSpecimenTwo();
        this->boxes.clear();
        this->takeLine();
        EXPECT_FALSE(this->template find<QCheckBox>("chkPL")->isChecked());
        int asked = 0; // the pick may name blank inputs of its own
        QStringList said;
        for (const Messages::Box &b : this->boxes.boxes()) {
            asked += b.text.contains(this->noLineText(2)) ? 1 : 0;
            said << b.text;
        }
        EXPECT_EQ(asked, this->lineTakenOnPl ? 1 : 0) << said.join(QStringLiteral("\n---\n")).toStdString();
        this->boxes.clear();
        this->pressShown("cmdResult");
        ASSERT_EQ(this->boxes.count(), 1);
        // Said by the pick or by "Result" (which on the same inputs need not repeat what the pick said).
        EXPECT_TRUE(asked == 1 || this->boxes.last().text.contains(this->noLineText(2)))
            << this->boxes.last().text.toStdString();
        this->expectNoLine(this->form.shownResults(), "specimen 2 on the form");
        ASSERT_TRUE(this->form.SaveTestData());
        this->expectNoLine(this->stored(path, 2), "specimen 2 saved");
        this->expectLine(this->stored(path, 1), this->lineOne.expected, "specimen 1 saved");

        // Its own line drawn: fitted on its own scale and saved with it; specimen 1 keeps its line.
        this->boxes.clear();
        this->drawLine(this->lineTwo);
        for (const Messages::Box &b : this->boxes.boxes())
            EXPECT_FALSE(b.text.contains("of its own")) << b.text.toStdString();
        this->expectLine(this->form.shownResults(), this->lineTwo.expected, "specimen 2 on the form, drawn");
        ASSERT_TRUE(this->form.SaveTestData());
        this->expectLine(this->stored(path, 2), this->lineTwo.expected, "specimen 2 saved, drawn");
        this->expectLine(this->stored(path, 1), this->lineOne.expected, "specimen 1 saved at the end");

        // Back on specimen 1: its own line, never specimen 2's.
        this->pressShown("UpDown1Down");
        ASSERT_EQ(this->form.specimen(), 1);
        this->boxes.clear();
        this->pressShown("cmdResult");
        if (this->asksForLineOnReturn) {
            ASSERT_EQ(this->boxes.count(), 1);
            EXPECT_TRUE(this->boxes.last().text.contains(this->noLineText(1))) << this->boxes.last().text.toStdString();
        } else {
            for (const Messages::Box &b : this->boxes.boxes())
                EXPECT_FALSE(b.text.contains("of its own")) << b.text.toStdString();
        }
        this->expectLine(this->form.shownResults(), this->lineOne.expected, "specimen 1 shown again");
    }
}

// The arrows step within 1 to 3 (up only to a specimen with a first reading where the program asks for one) and
// plot the specimen they reach; the box takes a typed 1 to 3 and nothing else.
TYPED_TEST_P(SpecimenGraphCases, SpecimenNumberTypedAndSteppedStaysWithinTheSpecimens)
{
    this->open(this->makeProject(QStringLiteral("NUM"), QStringLiteral("Bridge")));
    QLineEdit *no = this->box("txtNo");
    this->pressShown("UpDown1Down");
    EXPECT_EQ(no->text(), "1");
    EXPECT_FALSE(this->form.scale().plotted); // no replot at the end
    if (this->nextNeedsReading) {
        this->pressShown("UpDown1Up");
        EXPECT_EQ(no->text(), "1"); // specimen 2 has no first reading
        for (int n = 1; n <= this->kSpecimens; ++n)
            this->grid(this->readingsGrid)->setTextMatrix(0, n, QStringLiteral("0"));
    }
    for (int i = 0; i < this->kSpecimens; ++i)
        this->pressShown("UpDown1Up");
    EXPECT_EQ(no->text(), "3");
    EXPECT_TRUE(this->form.scale().plotted);
    for (const char *refused : {"0", "4", "7", "x"}) {
        this->retypeSpecimenNumber(refused);
        EXPECT_EQ(no->text(), "") << refused;
    }
    this->retypeSpecimenNumber("2");
    EXPECT_EQ(no->text(), "2");
    this->pressShown("UpDown1Down");
    EXPECT_EQ(no->text(), "1");
}

// Results worked out on specimen 1 (its graph, a line drawn, the pick and "Result") stay with it when the up arrow
// steps on: the toolbar's save pressed on specimen 2 writes them into specimen 1's row, and the down arrow shows them
// again.
TYPED_TEST_P(SpecimenGraphCases, WorkedResultsStayWithTheirSpecimenAcrossAStepAndAreSaved)
{
    const QString path = this->makeProject(QStringLiteral("STEP"), QStringLiteral("Bridge"));
    this->open(path);
    this->typeTwoSpecimens();
    this->pressShown("cmdPlot");
    this->drawLine(this->lineOne);
    const QStringList worked = this->form.shownResults().values();
    this->expectLine(this->form.shownResults(), this->lineOne.expected, "specimen 1 worked out");

    this->pressShown("UpDown1Up");
    ASSERT_EQ(this->form.specimen(), 2);
    this->boxes.clear();
    this->pressShown("tblMenuButton2");
    EXPECT_EQ(this->refusals(), 0) << this->boxes.last().text.toStdString();
    EXPECT_EQ(this->stored(path, 1).values(), worked);
    this->expectLine(this->stored(path, 1), this->lineOne.expected, "specimen 1 saved from specimen 2");

    this->pressShown("UpDown1Down");
    ASSERT_EQ(this->form.specimen(), 1);
    EXPECT_EQ(this->form.shownResults().values(), worked);
}

// The sample grid's cells typed over at typing speed as Right walks them, each value stored with Enter and the
// editor moved on with Right: every value lands in its own cell. That the results of the specimen were cleared is said
// in a note that takes no keys, never in a box that would swallow the next value and put the ones after it a column to
// the left.
TYPED_TEST_P(SpecimenGraphCases, ARowTypedOverLandsInItsCellsWithNoBoxTakingTheKeys)
{
    this->openFixture(QStringLiteral("ROW"));
    const TestForm::EntryButtons &sample = this->form.entryButtons().first();
    ReadingsGrid *g = sample.editor->grid();
    QLineEdit *e = sample.editor->editor();
    this->boxes.clear();
    handClick(sample.input);
    QMap<std::pair<int, int>, QString> typed;
    for (int i = 0; i < 12; ++i) {
        const std::pair<int, int> cell{g->row(), g->col()};
        if (typed.contains(cell))
            break;
        bool number = false;
        const double held = g->text().trimmed().toDouble(&number);
        if (number && held > 0) {
            typed[cell] = QString::number(held + 1);
            QTest::keyClicks(e, typed[cell]);
            QTest::keyClick(e, Qt::Key_Return);
            this->settle();
        }
        QTest::keyClick(e, Qt::Key_Right);
        this->settle();
    }
    ASSERT_GE(typed.size(), 3);
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        EXPECT_EQ(g->textMatrix(it.key().first, it.key().second), it.value())
            << "cell " << it.key().first << "," << it.key().second;
    int notes = 0;
    for (const Messages::Box &b : this->boxes.boxes()) {
        EXPECT_TRUE(b.note) << "a box came up while typing: " << b.text.toStdString();
        notes += b.note && b.text.contains(QStringLiteral("cleared")) ? 1 : 0;
    }
    EXPECT_GE(notes, 1) << "the clearing of the specimen's results is said";
}

REGISTER_TYPED_TEST_SUITE_P(SpecimenGraphCases, ALineServesOnlyTheSpecimenItIsDrawnOn,
                            SpecimenNumberTypedAndSteppedStaysWithinTheSpecimens,
                            WorkedResultsStayWithTheirSpecimenAcrossAStepAndAreSaved,
                            ARowTypedOverLandsInItsCellsWithNoBoxTakingTheKeys);

} // namespace gv
