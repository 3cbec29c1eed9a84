#pragma once
// The fixture of a program's form tests: a program folder and a data folder of the test's own, message boxes
// captured, the form shown and active; projects of the program made with their header row and opened as the
// program opens them.
#include "frame/project/connections.h"
#include "frame/form/formbuild.h"
#include "frame/form/handclicks.h"
#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/programtesting.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

namespace gv {

// The specimens (1 to `count`) whose stored results are all blank; a row only partly blank fails the test.
inline QList<int> blankResultSpecimens(int count, const std::function<QStringList(int specimen)> &valuesOf)
{
    QList<int> blank;
    for (int n = 1; n <= count; ++n) {
        const QStringList values = valuesOf(n);
        int empty = 0;
        for (const QString &v : values)
            empty += v.trimmed().isEmpty() ? 1 : 0;
        EXPECT_TRUE(empty == 0 || empty == values.size()) << "specimen " << n << " half cleared";
        if (empty == values.size())
            blank << n;
    }
    return blank;
}

// A change typed into a specimen program: into the sample grid's editor txtData, the readings grid's txtData1 (the
// arrows from its start cell), or a typed box; the specimens whose stored results it clears, and how the message
// names the input and its new value (none: not checked).
struct SpecimenChange {
    const char *what;
    const char *into;
    int downs, rights;
    const char *typed;
    QList<int> cleared;
    const char *names = nullptr;
};

// Every heading of a grid's first row, centred in its cell as the grid draws it (3 px in from either side), lies whole
// inside the part of the grid its scroll bars leave in view.
inline void expectHeadingsWholeInView(const ReadingsGrid *g)
{
    const QRect view = g->viewport()->geometry();
    const QFontMetricsF metrics(g->font());
    for (int c = 0; c < g->cols(); ++c) {
        const QString heading = g->textMatrix(0, c);
        const QRect cell = g->cellGeometry(0, c);
        double width = 0;
        for (const QString &line : heading.split(u'\n'))
            width = qMax(width, metrics.horizontalAdvance(line));
        const double left = cell.left() + (cell.width() - width) / 2;
        EXPECT_LE(width, cell.width() - 7) << heading.toStdString();
        EXPECT_GE(left, view.left() + 3) << heading.toStdString();
        EXPECT_LE(left + width, view.right() + 1 - 3)
            << heading.toStdString() << " ends at " << left + width << ", the view at " << view.right() + 1;
    }
}

template <typename Form> class ProgramFormTest : public ::testing::Test {
protected:
    // prefix: the program's project file prefix ("WATER_"); labName: the laboratory the test projects name;
    // layout: the general data of the program's projects.
    explicit ProgramFormTest(QString prefix, QString labName = QStringLiteral("Soil Lab"),
                             HeadLayout layout = HeadLayout::SoilHeadLayout)
        : m_prefix(std::move(prefix)), m_labName(std::move(labName)), m_layout(layout)
    {
    }
    void SetUp() override
    {
        setProgramFolder(programDir.path());
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A project of the program in the data folder whose header names projectName, dated 07/03/2026.
    QString makeProject(const QString &name, const QString &projectName)
    {
        return makeProjectAs(m_prefix, name, projectName, m_labName);
    }
    // The same under another file prefix or laboratory name.
    QString makeProjectAs(const QString &prefix, const QString &name, const QString &projectName,
                          const QString &labName)
    {
        const QString path = projectDatabasePath(dataDir.path(), prefix, name);
        HeaderBoxes head;
        head.labName = labName;
        head.project = projectName;
        head.date = QStringLiteral("07/03/2026");
        makeHeaderedProject(path, head, m_layout);
        return path;
    }
    // The program's large project (`make` writes it) opened as the program opens it: its readings grid `name` holds
    // the 60 rows that bring its vertical bar, and every heading shows whole beside the bar.
    void expectLargeProjectHeadingsWhole(bool (*make)(const QString &, const QString &), const char *name)
    {
        const QString path = projectDatabasePath(dataDir.path(), m_prefix, QStringLiteral("L1"));
        ASSERT_TRUE(make(ProgramFolder(), path));
        open(path);
        QCoreApplication::processEvents();
        ReadingsGrid *g = grid(name);
        ASSERT_EQ(g->rows(), 61);
        ASSERT_TRUE(g->verticalScrollBar()->isVisible());
        expectHeadingsWholeInView(g);
    }
    // Opens the project as the program does at start: named in the program folder's FileRecent.txt.
    void open(const QString &path)
    {
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        form.Form_Load();
    }
    template <typename T> T *find(const char *name) { return form.template findChild<T *>(QString::fromLatin1(name)); }
    ReadingsGrid *grid(const char *name) { return find<ReadingsGrid>(name); }
    QLineEdit *box(const char *name) { return find<QLineEdit>(name); }
    // A press of the mouse on a control, as the user gives it: the control takes the focus, then acts.
    void press(const char *name)
    {
        QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
        settle();
    }
    static void handClick(QWidget *widget, QPoint at = {}) { gv::handClick(widget, at); }
    // The toolbar's save button pressed by hand, as the user saves (open editors stored and the calculation run
    // first, saying what it says); true when the save went through: no refusal came and nothing is left unsaved.
    bool saveByHand()
    {
        const int before = boxes.count();
        clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
        settle();
        for (int i = before; i < boxes.count(); ++i)
            if (boxes.boxes()[size_t(i)].title == QLatin1String("Can't update this file."))
                return false;
        return !form.hasChanges();
    }
    void handPress(const char *name) { handClick(find<QWidget>(name)); }
    // The boxes so far that refused a save; a save also says what working the results out says.
    int refusals() const
    {
        return int(std::count_if(boxes.boxes().begin(), boxes.boxes().end(), [](const Messages::Box &b) {
            return b.title == QLatin1String("Can't update this file.");
        }));
    }
    // Types a value over a grid cell through its editor: "Input Data", the arrows from the start cell, the text and
    // Enter.
    void typeInto(const char *input, const char *editorName, int downs, int rights, const QString &value)
    {
        handPress(input);
        QLineEdit *e = box(editorName);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(e, Qt::Key_Down);
        for (int i = 0; i < rights; ++i)
            QTest::keyClick(e, Qt::Key_Right);
        enter(e, value);
        settle();
    }
    // Types the change as the user does and ends the grid's entry with its "Stop".
    void typeChange(const SpecimenChange &c)
    {
        const QString into = QString::fromLatin1(c.into), typed = QString::fromLatin1(c.typed);
        if (into == QLatin1String("txtData") || into == QLatin1String("txtData1")) {
            const bool sample = into == QLatin1String("txtData");
            typeInto(sample ? "cmdInput" : "cmdInput1", c.into, c.downs, c.rights, typed);
            handPress(sample ? "cmdStop" : "cmdStop1");
        } else {
            typeIntoBox(c.into, typed);
        }
    }
    // Types a value over a box as the user does: a click into it, all its text selected and typed over, then left by
    // `leave` (Tab takes the focus away; Enter stores where the box stands).
    void typeIntoBox(const char *name, const QString &value, Qt::Key leave = Qt::Key_Tab)
    {
        QLineEdit *b = box(name);
        handClick(b);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, value);
        QTest::keyClick(b, leave);
        settle();
        if (leave == Qt::Key_Tab) {
            ASSERT_FALSE(b->hasFocus());
        }
    }
    // A hand's press on cell (row, col) of a grid, near its top edge.
    static void handPressCell(ReadingsGrid *g, int row, int col)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        handClick(g->viewport(), QPoint(cell.center().x(), cell.top() + 2));
    }
    static void settle() { QCoreApplication::processEvents(); }
    // A key pressed in the editor, its events run.
    static void key(QLineEdit *e, Qt::Key k)
    {
        QTest::keyClick(e, k);
        settle();
    }
    // "Input Data", `downs` times Down and `rights` times Right from the editor's first cell, the cell's text deleted
    // and `value` typed and stored with Enter, then "Stop".
    void retypeCell(QLineEdit *e, int downs, int rights, const char *value)
    {
        handPress("cmdInput");
        for (int i = 0; i < downs; ++i)
            key(e, Qt::Key_Down);
        for (int i = 0; i < rights; ++i)
            key(e, Qt::Key_Right);
        key(e, Qt::Key_Delete);
        enter(e, QString::fromLatin1(value));
        handPress("cmdStop");
    }
    // "Calculate" pressed by hand: one box saying `said`, or none when `said` is null.
    void expectCalculateSays(const char *said)
    {
        boxes.clear();
        handPress("cmdCal");
        if (said) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(said))) << boxes.last().text.toStdString();
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        }
    }
    // Shift+Tab moves the editor back to `cell`, its text `stored` selected whole; End puts the cursor at its end and
    // `more` typed there adds to it; Esc gives the cell its stored text back, Esc again ends the entry and the focus
    // goes on to "Calculate".
    void expectShiftTabEndAndEscapes(QLineEdit *e, ReadingsGrid *g, QPoint cell, const QString &stored,
                                     const QString &more)
    {
        QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        EXPECT_EQ(cellOf(g), cell);
        EXPECT_EQ(e->selectedText(), stored);
        key(e, Qt::Key_End);
        QTest::keyClicks(e, more);
        EXPECT_EQ(e->text(), stored + more);
        key(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), stored);
        key(e, Qt::Key_Escape);
        EXPECT_TRUE(e->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("cmdCal"));
        EXPECT_EQ(g->textMatrix(cell.x(), cell.y()), stored);
    }
    // "Input Data" floats the editor over row 1's cell in column `col`, headed `heading`; a value typed there and
    // left with Right is stored as Enter stores it, and Left brings the editor back, where Delete and Enter blank it
    // again.
    void expectInputFloatsOverFirstRow(QLineEdit *e, ReadingsGrid *g, int col, const char *heading, const char *typed)
    {
        handPress("cmdInput");
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(cellOf(g), QPoint(1, col));
        EXPECT_EQ(g->textMatrix(0, col), heading);
        EXPECT_TRUE(e->geometry().intersects(g->cellGeometry(1, col)));
        QTest::keyClicks(e, QString::fromLatin1(typed));
        key(e, Qt::Key_Right);
        EXPECT_EQ(g->textMatrix(1, col), typed);
        key(e, Qt::Key_Left);
        EXPECT_EQ(cellOf(g), QPoint(1, col));
        key(e, Qt::Key_Delete);
        key(e, Qt::Key_Return);
        EXPECT_EQ(g->textMatrix(1, col), "");
    }
    // A hand's press on a cell of the grid in entry, the editor moving there, then `typed` typed without Enter.
    void typeAtCell(QLineEdit *e, ReadingsGrid *g, int row, int col, const char *typed)
    {
        handPressCell(g, row, col);
        settle();
        QTest::keyClicks(e, QString::fromLatin1(typed));
    }
    // The editor keeps `kept` of what was typed and the note says why.
    static void expectKeptWithNote(const QLineEdit *e, const char *kept, const char *note)
    {
        EXPECT_EQ(e->text(), kept);
        EXPECT_EQ(inputNote().toStdString(), note);
    }
    // A click into box `name`, End, and `more` typed at the end of its text: the box keeps `kept` and the note says
    // `note`.
    void expectBoxEndKeeps(const char *name, const char *more, const char *kept, const char *note)
    {
        QLineEdit *b = box(name);
        handClick(b);
        key(b, Qt::Key_End);
        QTest::keyClicks(b, QString::fromLatin1(more));
        expectKeptWithNote(b, kept, note);
    }
    // Home puts the cursor before the text: "1" typed there stands in front of `stored`; Esc gives the cell `stored`
    // back.
    void expectHomeThenEscape(QLineEdit *e, const QString &stored)
    {
        key(e, Qt::Key_Home);
        QTest::keyClicks(e, QStringLiteral("1"));
        EXPECT_EQ(e->text(), QStringLiteral("1") + stored);
        key(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), stored);
    }
    // The same, then a double-click near the editor's right end selects the whole value.
    void expectHomeEscapeAndDoubleClick(QLineEdit *e, const QString &stored)
    {
        expectHomeThenEscape(e, stored);
        QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
        EXPECT_EQ(e->selectedText(), stored);
    }
    // `more` typed after the text the editor holds; Esc gives the cell its stored text `stored` back, and Esc again
    // ends the entry.
    void expectEscapeThenEscapeEnds(QLineEdit *e, const QString &more, const QString &stored)
    {
        QTest::keyClicks(e, more);
        key(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), stored);
        key(e, Qt::Key_Escape);
        EXPECT_TRUE(e->isHidden());
    }
    // End, then ten zeros after a point typed at the end of the text: the editor keeps only its first 10 characters,
    // `kept`.
    void expectTenCharactersKept(QLineEdit *e, const QString &kept)
    {
        key(e, Qt::Key_End);
        QTest::keyClicks(e, QStringLiteral(".0000000000"));
        EXPECT_EQ(e->text(), kept);
    }
    // Esc twice ends the entry with the cell (`row`, `col`) still `stored`; the focus goes on to a button, and Tab, at
    // most `tabs` times, reaches "Calculate".
    void expectEscapesThenTabToCalculate(QLineEdit *e, const ReadingsGrid *g, int row, int col, const QString &stored,
                                         int tabs)
    {
        key(e, Qt::Key_Escape);
        key(e, Qt::Key_Escape);
        EXPECT_TRUE(e->isHidden());
        EXPECT_EQ(g->textMatrix(row, col), stored);
        QWidget *focused = QApplication::focusWidget();
        EXPECT_TRUE(qobject_cast<QPushButton *>(focused)) << (focused ? focused->objectName().toStdString() : "");
        for (int i = 0; i < tabs && QApplication::focusWidget() != find<QWidget>("cmdCal"); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
        }
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("cmdCal"));
    }
    // The toolbar's exit pressed with a change unsaved: the box asks to save, naming the project file, and Cancel keeps
    // the form open.
    void expectLeavingAsksAndCancelStays(const QString &path)
    {
        boxes.queue(Messages::Answer::Cancel);
        clickToolbarKey(&form, QStringLiteral("tblMenuButton4"));
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Save the changes to %1?").arg(QFileInfo(path).fileName()));
        EXPECT_TRUE(form.isVisible());
    }
    // Whether any box so far says `part`.
    bool anySays(const QString &part) const
    {
        return std::any_of(boxes.boxes().begin(), boxes.boxes().end(),
                           [&](const Messages::Box &b) { return b.text.contains(part); });
    }
    // Whether the last box says `part`; false with no box.
    bool lastSays(const QString &part) const { return boxes.count() > 0 && boxes.last().text.contains(part); }
    // The last box's text, for a failure's message.
    std::string lastSaid() const
    {
        return boxes.count() ? boxes.last().text.toStdString() : std::string("nothing said");
    }
    // The texts of row `row`'s first `cols` cells, joined by "|".
    static std::string rowText(const ReadingsGrid *g, int row, int cols)
    {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << g->textMatrix(row, c);
        return cells.join(u'|').toStdString();
    }
    // The items a pick list offers, in its order.
    static QStringList itemsOf(const QListWidget *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Page `page` of a PDF shows every one of `shown`; `layout`: its words read in the order its layout reads.
    static void expectPdfPageShows(const QString &pdf, int page, std::initializer_list<const char *> shown,
                                   bool layout = false)
    {
        const QString text = reporttest::pdfPageText(pdf, page, layout).simplified();
        for (const char *v : shown)
            EXPECT_TRUE(text.contains(QString::fromLatin1(v))) << v << ": " << text.toStdString();
    }
    static QPoint cellOf(const ReadingsGrid *g) { return {g->row(), g->col()}; }
    // Types the value over what the editor holds and stores it with Enter; Thai goes in as an input method puts
    // it, the key simulator knowing only Latin keys.
    static void enter(QLineEdit *editor, const QString &value)
    {
        bool latin = true;
        for (QChar c : value)
            latin = latin && c.unicode() < 128;
        if (latin)
            QTest::keyClicks(editor, value);
        else
            editor->insert(value);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Types the rows through the editor `editor` from where "Input Data" (`input`) puts it: each value stored with
    // Enter, Right to the next input cell, then "Stop" (`stop`) pressed by hand.
    void typeRowsByHand(const QList<QStringList> &rows, const char *input = "cmdInput", const char *editor = "txtData",
                        const char *stop = "cmdStop")
    {
        handPress(input);
        QLineEdit *e = find<QLineEdit>(editor);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                enter(e, rows[r][c]);
                settle();
                if (r + 1 < rows.size() || c + 1 < rows[r].size())
                    key(e, Qt::Key_Right);
            }
        handPress(stop);
    }
    // The rows typed by hand, then "Calculate" pressed: it says `says` in one box of at most 5 rows.
    void calculateRowsSaying(const QList<QStringList> &rows, const char *says)
    {
        boxes.clear();
        typeRowsByHand(rows);
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        const QString said = boxes.last().text;
        EXPECT_TRUE(said.contains(QLatin1String(says))) << said.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5);
    }

    QTemporaryDir programDir, dataDir;
    MessageCapture boxes;
    Form form;

private:
    QString m_prefix;
    QString m_labName;
    HeadLayout m_layout;
};

} // namespace gv
