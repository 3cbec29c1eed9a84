// Readings grid and message-box service: layout strings, merging, cell rectangles, cell events, capture.
#include "platform/grid.h"
#include "platform/messages.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using gv::GridAlign;
using gv::GridMerge;
using gv::GridRange;
using gv::ReadingsGrid;

namespace {

// A grid shown on screen with a client area of exactly width x height pixels (the frame is one pixel).
std::unique_ptr<ReadingsGrid> shownGrid(int rows, int cols, int fixedRows, int fixedCols, int width, int height)
{
    auto g = std::make_unique<ReadingsGrid>();
    g->setScrollBars(gv::GridScrollBars::None);
    g->setRows(rows);
    g->setCols(cols);
    g->setFixedRows(fixedRows);
    g->setFixedCols(fixedCols);
    g->resize(width + 2, height + 2);
    g->show();
    QApplication::processEvents();
    return g;
}

// Sizes a grid so that its client area is exactly width x height pixels with the scroll bars it shows.
void keepClientArea(ReadingsGrid &g, int width, int height)
{
    for (int pass = 0; pass < 3; ++pass) {
        const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        g.resize(width + 2 + (g.verticalScrollBar()->isVisible() ? bar : 0),
                 height + 2 + (g.horizontalScrollBar()->isVisible() ? bar : 0));
        QApplication::processEvents();
    }
}

} // namespace

namespace gv {
void PrintTo(const GridRange &r, std::ostream *os)
{
    *os << "(" << r.row << "," << r.col << ")-(" << r.lastRow << "," << r.lastCol << ")";
}
} // namespace gv

// The brand list's layout: column alignments set to centre first, then "<" markers make them left.
TEST(GridFormatString, MarkersOverrideAlignmentAndCaptionsFillRowZero)
{
    ReadingsGrid g;
    g.setCols(3);
    for (int c = 0; c < 3; ++c)
        g.setColAlignment(c, GridAlign::CenterCenter);
    g.setFormatString("<Key|<Name|<Address");

    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.rows(), 2);
    const QStringList captions{"Key", "Name", "Address"};
    const QFontMetrics fm(g.font());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.textMatrix(0, c), captions[c]);
        EXPECT_EQ(g.colAlignment(c), GridAlign::LeftCenter);
        EXPECT_EQ(g.colAlignmentFixed(c), GridAlign::LeftCenter);
        EXPECT_GE(g.colWidth(c), fm.horizontalAdvance(captions[c]) * ReadingsGrid::TwipsPerPixel) << c;
    }
    EXPECT_LT(g.colWidth(0), g.colWidth(2)); // "Key" is narrower than "Address"
}

TEST(GridFormatString, RowPartFillsColumnZeroAndGridGrowsOnly)
{
    ReadingsGrid g;
    g.setFormatString("^Reading|>Load|Note;|1st|2nd|3rd");
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.colAlignment(0), GridAlign::CenterCenter);
    EXPECT_EQ(g.colAlignment(1), GridAlign::RightCenter);
    EXPECT_EQ(g.colAlignment(2), GridAlign::General); // no marker leaves the column as it was
    EXPECT_EQ(g.textMatrix(0, 0), "Reading");         // the empty first row entry keeps the corner
    EXPECT_EQ(g.textMatrix(0, 2), "Note");
    EXPECT_EQ(g.textMatrix(1, 0), "1st");
    EXPECT_EQ(g.textMatrix(3, 0), "3rd");
    const QFontMetrics fm(g.font());
    EXPECT_GE(g.colWidth(0), fm.horizontalAdvance("Reading") * ReadingsGrid::TwipsPerPixel);

    ReadingsGrid wide;
    wide.setCols(5);
    wide.setRows(8);
    wide.setFormatString("A|B");
    EXPECT_EQ(wide.cols(), 5);
    EXPECT_EQ(wide.rows(), 8);
}

// The bearing-ratio swell heading: rows 0 and 1 and every column merge; a trailing blank keeps pairs apart.
TEST(GridMerging, SwellHeadingMergesAcrossAndDown)
{
    ReadingsGrid g;
    g.setRows(3);
    g.setCols(9);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setMergeCells(GridMerge::Free);
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    for (int c = 0; c < 9; ++c)
        g.setMergeCol(c, true);
    const QStringList row0{"Mold No.", "Mold No.", "Mold No.", "1", "1", "2", "2", "3", "3"};
    const QStringList row12{"Date", "Time", "Elapsed\r\nTime(hr)"};
    const QStringList row1tail{"Swell ", "Swell ", "Swell", "Swell", "Swell ", "Swell "};
    const QStringList row2tail{"mm", "%", "mm", "%", "mm", "%"};
    for (int c = 0; c < 9; ++c) {
        g.setTextMatrix(0, c, row0[c]);
        g.setTextMatrix(1, c, c < 3 ? row12[c] : row1tail[c - 3]);
        g.setTextMatrix(2, c, c < 3 ? row12[c] : row2tail[c - 3]);
    }

    const struct {
        int row, col;
        GridRange expected;
    } cases[] = {
        {0, 1, {0, 0, 0, 2}}, {0, 4, {0, 3, 0, 4}}, {0, 5, {0, 5, 0, 6}}, {2, 0, {1, 0, 2, 0}},
        {1, 1, {1, 1, 2, 1}}, {2, 2, {1, 2, 2, 2}}, {1, 3, {1, 3, 1, 4}}, {1, 6, {1, 5, 1, 6}},
        {1, 7, {1, 7, 1, 8}}, {2, 3, {2, 3, 2, 3}}, {2, 5, {2, 5, 2, 5}},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(g.mergedRange(tc.row, tc.col), tc.expected) << "cell " << tc.row << "," << tc.col;

    // A changed text splits the block at once.
    g.setTextMatrix(0, 1, "Mold");
    EXPECT_EQ(g.mergedRange(0, 0), (GridRange{0, 0, 0, 0}));
    EXPECT_EQ(g.mergedRange(0, 2), (GridRange{0, 2, 0, 2}));
}

// Only rows and columns marked for merging merge; the modes restrict which neighbours may join.
TEST(GridMerging, ModesMarksAndFixedBoundary)
{
    const struct {
        const char *name;
        GridMerge mode;
        int fixedRows;
        bool markCols;
        QStringList col0, col1;
        int row, col;
        GridRange expected;
    } cases[] = {
        {"unmarked column", GridMerge::Free, 0, false, {"A", "A", "B", "B"}, {"x", "x", "x", "x"}, 0, 1, {0, 1, 0, 1}},
        {"free", GridMerge::Free, 0, true, {"A", "A", "B", "B"}, {"x", "x", "x", "x"}, 1, 1, {0, 1, 3, 1}},
        {"never", GridMerge::Never, 0, true, {"A", "A", "B", "B"}, {"x", "x", "x", "x"}, 1, 1, {1, 1, 1, 1}},
        {"restrict columns, top",
         GridMerge::RestrictColumns,
         0,
         true,
         {"A", "A", "B", "B"},
         {"x", "x", "x", "x"},
         0,
         1,
         {0, 1, 1, 1}},
        {"restrict columns, bottom",
         GridMerge::RestrictColumns,
         0,
         true,
         {"A", "A", "B", "B"},
         {"x", "x", "x", "x"},
         3,
         1,
         {2, 1, 3, 1}},
        {"fixed rows stay apart",
         GridMerge::Free,
         2,
         true,
         {"A", "A", "A", "A"},
         {"x", "y", "z", "w"},
         2,
         0,
         {2, 0, 3, 0}},
        {"fixed only, fixed",
         GridMerge::FixedOnly,
         2,
         true,
         {"A", "A", "A", "A"},
         {"x", "y", "z", "w"},
         1,
         0,
         {0, 0, 1, 0}},
        {"fixed only, scrollable",
         GridMerge::FixedOnly,
         2,
         true,
         {"A", "A", "A", "A"},
         {"x", "y", "z", "w"},
         3,
         0,
         {3, 0, 3, 0}},
    };
    for (const auto &tc : cases) {
        ReadingsGrid g;
        g.setRows(4);
        g.setCols(2);
        g.setFixedCols(0);
        g.setFixedRows(tc.fixedRows);
        g.setMergeCells(tc.mode);
        g.setMergeCol(0, tc.markCols);
        g.setMergeCol(1, tc.markCols);
        for (int r = 0; r < 4; ++r) {
            g.setTextMatrix(r, 0, tc.col0[r]);
            g.setTextMatrix(r, 1, tc.col1[r]);
        }
        EXPECT_EQ(g.mergedRange(tc.row, tc.col), tc.expected) << tc.name;
    }

    // The direct shear sample grid: only row 9 merges, so equal values in row 8 stay three cells.
    ReadingsGrid s;
    s.setRows(10);
    s.setCols(6);
    s.setFixedRows(0);
    s.setFixedCols(0);
    s.setMergeCells(GridMerge::Free);
    s.setMergeRow(9, true);
    for (int c = 3; c < 6; ++c) {
        s.setTextMatrix(8, c, "25.00");
        s.setTextMatrix(9, c, "24.57");
    }
    EXPECT_EQ(s.mergedRange(9, 4), (GridRange{9, 3, 9, 5}));
    EXPECT_EQ(s.mergedRange(8, 4), (GridRange{8, 4, 8, 4}));
}

// A merged block is painted as one cell: no grid line inside it, the cell colour right across.
TEST(GridMerging, MergedBlockPaintsWithoutInnerGridLine)
{
    auto g = shownGrid(3, 4, 0, 0, 300, 200);
    for (int c = 0; c < 4; ++c)
        g->setColWidth(c, 900); // 60 pixels
    for (int r = 0; r < 3; ++r)
        g->setRowHeight(r, 600); // 40 pixels
    const QColor computed(0xC0, 0xFF, 0xFF);
    g->setMergeCells(GridMerge::Free);
    g->setMergeRow(1, true);
    for (int r = 1; r < 3; ++r) {
        for (int c = 1; c < 3; ++c) {
            g->setTextMatrix(r, c, "7.5");
            g->setCellBackColor(r, c, computed);
        }
    }
    QApplication::processEvents();
    const QImage image = g->viewport()->grab().toImage();
    const int boundaryX = 119;                                      // last pixel of column 1
    EXPECT_EQ(image.pixelColor(boundaryX, 40 + 3), computed);       // row 1: columns 1 and 2 merged
    EXPECT_EQ(image.pixelColor(boundaryX, 80 + 3), g->gridColor()); // row 2: not a merging row
    EXPECT_EQ(image.pixelColor(250, 20), g->backColorBkg());        // beyond the last column
}

// Rectangle of the current cell, in twips, with a 40-pixel fixed row over 20-pixel rows of 46-pixel columns.
TEST(GridGeometry, CellRectangleFollowsScrolling)
{
    auto g = shownGrid(30, 13, 1, 0, 300, 200);
    for (int c = 0; c < 13; ++c)
        g->setColWidth(c, 690);
    g->setRowHeight(0, 600);
    for (int r = 1; r < 30; ++r)
        g->setRowHeight(r, 300);
    keepClientArea(*g, 300, 200); // the cells overflow both ways: both bars show
    ASSERT_EQ(g->viewport()->size(), QSize(300, 200));

    g->setTopRow(10);
    g->setCurrentCell(12, 2);
    EXPECT_EQ(g->cellTop(), 600 + 2 * 300);
    EXPECT_EQ(g->cellLeft(), 2 * 690);
    EXPECT_EQ(g->cellWidth(), 690);
    EXPECT_EQ(g->cellHeight(), 300);
    EXPECT_EQ(g->topRow(), 10);

    // Eight rows fit under the fixed row: reading the rectangle of row 25 scrolls it to the bottom line.
    g->setRow(25);
    EXPECT_EQ(g->cellTop(), 600 + 7 * 300);
    EXPECT_EQ(g->topRow(), 18);
    g->setRow(3);
    EXPECT_EQ(g->cellTop(), 600);
    EXPECT_EQ(g->topRow(), 3);

    g->setTopRow(100); // limited so that the last row ends the view: 29 rows, 8 shown
    EXPECT_EQ(g->topRow(), 22);

    g->setLeftCol(4);
    g->setCol(5);
    EXPECT_EQ(g->cellLeft(), 690);
    EXPECT_EQ(g->topRow(), 3); // row 3 was above the view and came back to its top
    const QRect geometry = g->cellGeometry(g->row(), g->col());
    EXPECT_EQ(geometry, QRect(1 + 46, 1 + 40, 46, 20)); // widget pixels, inside the one-pixel frame
}

// LeaveCell for the old cell comes before EnterCell for the new, from code, keys and the mouse alike.
TEST(GridEvents, LeaveThenEnterAndMouseDownAfterTheMove)
{
    auto g = shownGrid(5, 4, 1, 1, 300, 200);
    for (int c = 0; c < 4; ++c)
        g->setColWidth(c, 900); // 60 pixels
    for (int r = 0; r < 5; ++r)
        g->setRowHeight(r, 300); // 20 pixels
    QStringList log;
    auto cell = [&] { return QString("%1,%2").arg(g->row()).arg(g->col()); };
    QObject::connect(g.get(), &ReadingsGrid::leaveCell, [&] { log << "leave " + cell(); });
    QObject::connect(g.get(), &ReadingsGrid::enterCell, [&] { log << "enter " + cell(); });
    QObject::connect(g.get(), &ReadingsGrid::mouseDown,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                         log << QString("down %1 at %2,%3").arg(cell()).arg(x).arg(y);
                     });

    ASSERT_EQ(cell(), "1,1");
    g->setRow(3);
    g->setCol(3);
    g->setCurrentCell(3, 3); // no move, no events
    g->setCurrentCell(9, 9); // no such cell
    EXPECT_FALSE(g->lastError().isEmpty());
    g->setFocus();
    QTest::keyClick(g.get(), Qt::Key_Down);
    QTest::keyClick(g.get(), Qt::Key_Down);                                // already on the last row
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(130, 45)); // cell (2, 2)
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(70, 5));   // fixed row: no move

    const QStringList expected{
        "leave 1,1",           "enter 3,1", "leave 3,1",
        "enter 3,3",           "leave 3,3", "enter 4,3",
        "leave 4,3",           "enter 2,2", "down 2,2 at 1950,675",
        "down 2,2 at 1050,75",
    };
    EXPECT_EQ(log, expected);
}

TEST(GridShape, RowAndColumnCountsKeepTexts)
{
    ReadingsGrid g;
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(3);
    g.setCols(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    const QColor computed(0xC0, 0xFF, 0xFF);
    g.setCellBackColor(1, 1, computed);

    g.setRows(6);
    EXPECT_EQ(g.textMatrix(2, 2), "2,2");
    EXPECT_EQ(g.textMatrix(5, 2), "");
    EXPECT_EQ(g.cellBackColor(1, 1), computed);
    EXPECT_EQ(g.cellBackColor(4, 1), g.backColor());

    g.setRow(2);
    g.setRows(2); // the current row goes with the dropped rows
    EXPECT_EQ(g.row(), 1);
    g.setRows(4); // dropped rows come back blank
    EXPECT_EQ(g.textMatrix(1, 2), "1,2");
    EXPECT_EQ(g.textMatrix(2, 0), "");

    g.setCols(1);
    g.setCols(3);
    EXPECT_EQ(g.textMatrix(1, 0), "1,0");
    EXPECT_EQ(g.textMatrix(1, 1), "");
    EXPECT_EQ(g.textMatrix(7, 0), "");
    EXPECT_FALSE(g.lastError().isEmpty());

    // A grid laid out with fixed rows starts on its first scrollable row.
    ReadingsGrid p;
    p.setRows(3);
    p.setCols(13);
    p.setFixedRows(2);
    p.setFixedCols(0);
    EXPECT_EQ(p.row(), 2);
    EXPECT_EQ(p.col(), 0);
}

// Whole rows a grid shows for its outer size in twips: rows follow the twips set or the 240-twip default,
// never the font's line height. Counted by scrolling to the bottom.
TEST(GridRows, VisibleRowsFollowTheTwipsNotTheFont)
{
    struct Case {
        const char *grid;
        int widthTwips, heightTwips;
        int fixedRows, firstRowTwips; // firstRowTwips: height of row 0 (-1 default)
        int rowTwips;                 // every other row (-1 default)
        int fontPixels;
        int shown; // scrollable rows whole in view, by hand: (height / 15 - 2 - fixed rows) / row pixels
    } cases[] = {
        {"triaxial readings", 9255, 2295, 0, -1, -1, 12, 9},       // (153 - 2) / 16
        {"triaxial, tall font", 9255, 2295, 0, -1, -1, 30, 9},     // the font does not change the rows
        {"direct shear readings", 7935, 4455, 2, 800, -1, 12, 14}, // (297 - 2 - 53 - 16) / 16
        {"rows of 300 twips", 9255, 2295, 0, 300, 300, 12, 7},     // (153 - 2) / 20
        {"direct shear sample", 7935, 3495, 0, 350, 350, 12, 10},  // 10 rows of 23 in 231
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        QWidget form;
        auto *g = new ReadingsGrid(&form);
        QFont font = g->font();
        font.setPixelSize(c.fontPixels);
        g->setFont(font);
        g->setGeometry(0, 0, c.widthTwips / 15, c.heightTwips / 15);
        g->setRows(c.fixedRows + (c.shown == 10 ? 10 : 90));
        g->setCols(13);
        g->setFixedCols(0);
        g->setFixedRows(c.fixedRows);
        for (int col = 0; col < 13; ++col)
            g->setColWidth(col, 548);
        g->setScrollBars(gv::GridScrollBars::Vertical);
        if (c.firstRowTwips >= 0)
            g->setRowHeight(0, c.firstRowTwips);
        for (int r = 1; r < g->rows() && c.rowTwips >= 0; ++r)
            g->setRowHeight(r, c.rowTwips);
        form.show();
        QApplication::processEvents();

        EXPECT_EQ(g->rowHeight(g->rows() - 1), c.rowTwips < 0 ? 240 : c.rowTwips);
        g->setTopRow(1000);
        EXPECT_EQ(g->rows() - g->topRow(), c.shown);
        EXPECT_EQ(g->verticalScrollBar()->isVisible(), g->rows() - c.fixedRows > c.shown);
    }
}

// A text wider than its space shows its beginning with an ellipsis, wrapped or not; lines that do not fit
// down are dropped after the first, the last one shown marked as cut.
TEST(GridText, CellLinesShowTheBeginningOfWhatDoesNotFit)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const QChar dots(0x2026);
    const int lineHigh = fm.height() + 2;
    const int threeHigh = 2 * fm.lineSpacing() + fm.height() - 2 * fm.descent();
    const int number = fm.horizontalAdvance("15323992.99");
    struct Case {
        const char *name;
        QString text;
        int width, height;
        bool wrap;
        QStringList shown; // the lines shown (empty: see starts)
        QString starts;    // the single line shown begins with this and ends in the ellipsis
    } cases[] = {
        {"long number", "15323992.99", number / 2, lineHigh, false, {}, "153"},
        {"long number, word wrap", "15323992.99", number / 2, lineHigh, true, {}, "153"},
        {"long number, wrap, tall cell", "15323992.99", number / 2, threeHigh, true, {}, "153"},
        {"number that fits", "15323992.99", number, lineHigh, false, {"15323992.99"}, {}},
        {"three title lines", "Shear Force\r\n,P\r\n(kg)", 200, threeHigh, true, {"Shear Force", ",P", "(kg)"}, {}},
        {"title a pixel short of three lines",
         "Shear Force\r\n,P\r\n(kg)",
         200,
         threeHigh - 1,
         true,
         {"Shear Force", QStringLiteral(",P") + dots},
         {}},
        {"title in one line's height", "Shear Force\r\n,P\r\n(kg)", 200, lineHigh, true, {}, "Shear Force"},
        {"words wrap between words",
         "Sample No.",
         fm.horizontalAdvance("Sample") + 2,
         threeHigh,
         true,
         {"Sample", "No."},
         {}},
        {"caption too wide",
         "Wet density                     ,t/m^3",
         fm.horizontalAdvance("Wet density"),
         lineHigh,
         false,
         {},
         "Wet"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = gv::cellLines(c.text, font, c.width, c.height, c.wrap);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(lines, c.shown);
            continue;
        }
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(c.starts)) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(dots)) << lines[0].toStdString();
        EXPECT_LE(fm.horizontalAdvance(lines[0]), c.width);
    }
}

// A long number in a right-aligned or general cell is drawn as its elided beginning, not as its tail, at the
// smallest readable size: more of it shows than the grid's own font holds.
TEST(GridText, LongNumberPaintsItsBeginning)
{
    auto image = [](GridAlign align, const QString &text, const QFont &font) {
        ReadingsGrid g;
        g.setFocusPolicy(Qt::NoFocus); // no focus mark in either picture
        g.setScrollBars(gv::GridScrollBars::None);
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.resize(202, 102);
        g.setColWidth(0, 900); // 60 pixels
        g.setColAlignment(0, align);
        g.setTextMatrix(0, 0, text);
        g.show();
        QApplication::processEvents();
        return std::pair{g.viewport()->grab().toImage(), g.cellFont(0, 0) == font};
    };
    const QString number = QStringLiteral("15323992991234.99");
    QFont smallest = ReadingsGrid().font();
    smallest.setPointSizeF(smallest.pointSizeF() - 0.25 * std::floor((smallest.pointSizeF() - 7) / 0.25));
    // Too long to show whole even at 7 point; the smallest size holds more of it than the grid's own.
    const QString shown = gv::cellLines(number, smallest, 60 - 7, 15, false).value(0);
    const QString shownAtOwn = gv::cellLines(number, ReadingsGrid().font(), 60 - 7, 15, false).value(0);
    ASSERT_TRUE(shown.startsWith("153") && shown.endsWith(QChar(0x2026)));
    EXPECT_GE(shown.size(), shownAtOwn.size());
    // A general cell puts a number to the right, as it does the number's shown beginning.
    const std::pair<GridAlign, GridAlign> cases[] = {{GridAlign::RightCenter, GridAlign::RightCenter},
                                                     {GridAlign::General, GridAlign::RightCenter},
                                                     {GridAlign::LeftCenter, GridAlign::LeftCenter}};
    for (const auto &[align, same] : cases) {
        const auto [drawn, small] = image(align, number, smallest);
        EXPECT_TRUE(small) << int(align);
        EXPECT_EQ(drawn, image(same, shown, smallest).first) << int(align);
    }
}

// A value a little too wide for its cell is drawn in a smaller font, down to 7 point, and shows whole; a caption
// cell keeps the grid's font.
TEST(GridText, AValueTooWideStepsItsFontDownToShowWhole)
{
    ReadingsGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const QFontMetrics fm(g.font());
    // A column as wide as "1245.50" needs at 85 % of the grid's size, plus the cell's padding.
    QFont smaller = g.font();
    smaller.setPointSizeF(g.font().pointSizeF() * 0.85);
    const int room = QFontMetrics(smaller).horizontalAdvance(QStringLiteral("1245.50")) + 2;
    ASSERT_GT(fm.horizontalAdvance(QStringLiteral("1245.50")), room);
    g.setColWidth(0, (room + 7) * 15);
    g.setTextMatrix(0, 0, QStringLiteral("1245.50"));
    g.setTextMatrix(1, 0, QStringLiteral("1245.50"));
    g.setTextMatrix(1, 1, QStringLiteral("12.5"));
    const QFont drawn = g.cellFont(1, 0);
    EXPECT_LT(drawn.pointSizeF(), g.font().pointSizeF());
    EXPECT_GE(drawn.pointSizeF(), 7);
    EXPECT_EQ(gv::cellLines(QStringLiteral("1245.50"), drawn, room, 15, false), QStringList{"1245.50"});
    EXPECT_EQ(g.cellFont(0, 0), g.font()); // the caption row
    EXPECT_EQ(g.cellFont(1, 1), g.font()); // a value that fits
}

// The direct shear grids as laid out: walking their input cells as the editor does (reading the cell's place)
// never scrolls their caption column away and needs no sideways bar. The sample grid is 10 x 6 in 7935 x 3495
// twips with no fixed cells and no bars; the readings grid has two fixed rows, a vertical bar only, and its 13
// columns (1050 + 12 x 548 = 7626 twips) fit beside the vertical bar.
TEST(GridScrolling, CaptionColumnsStayInView)
{
    struct PartGrid {
        const char *name;
        int heightTwips, rows, fixedRows;
        QList<int> colTwips, rowTwips; // rowTwips: rows 0, 1, ...; the last repeats
        gv::GridScrollBars bars;
        QList<int> lefts, tops; // pixels by hand: twips summed, / 15, rounded
        bool verticalBar;
    } grids[] = {
        {"sample",
         3495,
         10,
         0,
         {2368, 800, 2368, 800, 800, 800},
         {350},
         gv::GridScrollBars::None,
         {0, 158, 211, 369, 422, 476},
         {0, 23, 47, 70, 93},
         false},
        {"readings",
         4455,
         40,
         2,
         {1050, 548, 548, 548, 548, 548, 548, 548, 548, 548, 548, 548, 548},
         {800, 240},
         gv::GridScrollBars::Vertical,
         {0, 70, 107, 143, 180, 216, 253, 289, 326, 362, 399, 435, 472},
         {69, 85, 101, 117, 133},
         true},
    };
    for (const PartGrid &p : grids) {
        SCOPED_TRACE(p.name);
        QWidget form;
        auto *g = new ReadingsGrid(&form);
        g->setGeometry(0, 0, 7935 / 15, p.heightTwips / 15);
        g->setRows(p.rows);
        g->setCols(int(p.colTwips.size()));
        g->setFixedRows(p.fixedRows);
        g->setFixedCols(0);
        g->setScrollBars(p.bars);
        for (int c = 0; c < p.colTwips.size(); ++c)
            g->setColWidth(c, p.colTwips[c]);
        for (int r = 0; r < p.rows; ++r)
            g->setRowHeight(r, p.rowTwips[std::min(r, int(p.rowTwips.size()) - 1)]);
        form.show();
        QApplication::processEvents();
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < p.colTwips.size(); ++c) {
                g->setCurrentCell(p.fixedRows + r, c);
                EXPECT_EQ(g->cellLeft(), p.lefts[c] * 15) << r << "," << c;
                EXPECT_EQ(g->cellTop(), p.tops[r] * 15) << r << "," << c;
                EXPECT_EQ(g->leftCol(), 0);
                EXPECT_EQ(g->cellGeometry(p.fixedRows + r, 0).left(), 1);
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_EQ(g->verticalScrollBar()->isVisible(), p.verticalBar);
    }

    // Grids whose cells do overflow keep their fixed columns and show the bar that brings the rest back.
    struct Case {
        const char *name;
        int fixedCols;
        gv::GridScrollBars bars;
    } cases[] = {
        {"fixed caption column", 1, gv::GridScrollBars::Both},
        {"fixed caption column, no bars asked", 1, gv::GridScrollBars::None},
        {"no fixed column, no bars asked", 0, gv::GridScrollBars::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto g = shownGrid(4, 10, 1, c.fixedCols, 300, 100);
        g->setScrollBars(c.bars);
        g->setColWidth(0, 1500); // 100 pixels of captions, then nine columns of 60
        for (int col = 1; col < 10; ++col) {
            g->setColWidth(col, 900);
            g->setTextMatrix(1, col, QString::number(col));
        }
        QApplication::processEvents();
        g->setCurrentCell(1, 9);
        g->cellLeft();
        QApplication::processEvents();
        EXPECT_GT(g->leftCol(), 1);
        EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
        EXPECT_EQ(g->cellGeometry(1, 0).left() == 1, c.fixedCols == 1);          // a fixed column never scrolls away
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->minimum()); // the bar brings column 0 back
        EXPECT_EQ(g->cellGeometry(1, 0).left(), 1);
        EXPECT_EQ(g->leftCol(), c.fixedCols);
    }
}

// Filled while hidden or with redraw off, a grid ends up with the scroll bars and scroll position of one
// filled while shown: 200 pixels down (and the frame line's slack) hold the caption row and 11 rows of 16 pixels,
// so rows 39 to 49 are the last screenful.
TEST(GridScrolling, BarsCatchUpWhenShownOrRedrawnAgain)
{
    enum class Fill { Shown, RedrawOff, Hidden };
    const struct Case {
        const char *name;
        Fill fill;
    } cases[] = {{"filled while shown", Fill::Shown},
                 {"filled with redraw off", Fill::RedrawOff},
                 {"filled before first shown", Fill::Hidden}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        form.resize(400, 400);
        auto *g = new ReadingsGrid(&form);
        g->setGeometry(0, 0, 100 + 2, 200 + 2);
        g->setCols(2);
        g->setColWidth(0, 600);
        g->setColWidth(1, 600);
        if (c.fill != Fill::Hidden) {
            form.show();
            QApplication::processEvents();
        }
        if (c.fill == Fill::RedrawOff)
            g->setRedraw(false);
        g->setRows(50);
        for (int r = 1; r < 50; ++r)
            g->setTextMatrix(r, 1, QString::number(r));
        g->setTopRow(30);
        EXPECT_EQ(g->topRow(), 30);
        g->setRedraw(true);
        form.show(); // the bars are right at once, before any event is processed

        const QScrollBar *bar = g->verticalScrollBar();
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), 39);
        EXPECT_EQ(bar->value(), 30);
        QApplication::processEvents();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(g->topRow(), 30);
        g->setTopRow(1000);
        EXPECT_EQ(g->topRow(), 39);
        EXPECT_EQ(bar->value(), 39);
    }
}

// Bars shown for cells that did not fit go again once the cells fit the grid without them, although the view
// they leave is smaller than the cells.
TEST(GridScrolling, BarsGoWhenTheCellsFitWithoutThem)
{
    QWidget form;
    form.resize(400, 400);
    auto *g = new ReadingsGrid(&form);
    g->setGeometry(0, 0, 200 + 2, 100 + 2);
    g->setScrollBars(gv::GridScrollBars::None);
    g->setRows(10);
    g->setCols(10);
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(g->verticalScrollBar()->isVisible());
    ASSERT_TRUE(g->horizontalScrollBar()->isVisible());
    g->setRows(5);
    g->setCols(3);
    for (int c = 0; c < 3; ++c)
        g->setColWidth(c, 990); // 3 x 66 pixels: 198 of 200
    for (int r = 0; r < 5; ++r)
        g->setRowHeight(r, 285); // 5 x 19 pixels: 95 of 100
    QApplication::processEvents();
    EXPECT_FALSE(g->verticalScrollBar()->isVisible());
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    EXPECT_EQ(g->topRow(), 1);
    EXPECT_EQ(g->leftCol(), 1);
}

TEST(Messages, CaptureRecordsBoxesAndAnswersFromTheQueue)
{
    using M = gv::Messages;
    {
        gv::MessageCapture capture;
        capture.queue(M::Answer::No);
        EXPECT_EQ(M::show("Delete", "Delete this file?", M::Icon::Question, M::Buttons::YesNo), M::Answer::No);
        EXPECT_EQ(M::show("Delete", "Again?", M::Icon::Question, M::Buttons::YesNoCancel), M::Answer::Yes);
        EXPECT_EQ(M::show(nullptr, "Can't update this file.", "disk full", M::Icon::Information), M::Answer::Ok);
        {
            gv::MessageCapture inner;
            M::show("Warning", "inner", M::Icon::Exclamation, M::Buttons::OkCancel);
            EXPECT_EQ(inner.count(), 1);
            EXPECT_EQ(inner.last().icon, M::Icon::Warning);
        }
        M::show("Error Install", "after inner", M::Icon::Critical);

        ASSERT_EQ(capture.count(), 4);
        const M::Box first = capture.boxes()[0];
        EXPECT_EQ(first.title, "Delete");
        EXPECT_EQ(first.text, "Delete this file?");
        EXPECT_EQ(first.icon, M::Icon::Question);
        EXPECT_EQ(first.buttons, M::Buttons::YesNo);
        EXPECT_EQ(capture.boxes()[2].title, "Can't update this file.");
        EXPECT_EQ(capture.last().text, "after inner");
    }
    // With no capture on a headless display the box answers by default instead of waiting for a click.
    EXPECT_EQ(M::show("Warning", "no one to answer", M::Icon::Warning, M::Buttons::OkCancel), M::Answer::Ok);
}
