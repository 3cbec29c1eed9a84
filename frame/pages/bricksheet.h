#pragma once
// The page body of the brick specimen reports: a ruled table of five equal columns holding the rows of brick type 1,
// then those of type 2, and a summary block with the average of the last column for each type. One routine for
// paper and preview; the compression and absorption pages differ only in their texts.
#include "frame/form/readingjudge.h"
#include "frame/pages/materialsframe.h"
#include "platform/surface.h"
#include "platform/texttable.h"

#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace gv {

// The body's top and the size its lines are drawn in when they all fit above the footer.
inline constexpr double kBrickBodyTop = 4400;
// The body's top on a continuation page, under the short header.
inline constexpr double kBrickContinueTop = 3400;
inline constexpr double kBrickBodySize = 13;
inline constexpr int kBrickCols = 5;

// The texts of one program's body.
struct BrickPageTexts {
    QString title;               // the table's title, "Compression Determination"
    QStringList captions;        // first caption line, one per column
    QStringList units;           // second caption line, one per column (blank: none)
    QString summaryTitle;        // "Summary Compression"
    QStringList averageCaptions; // left and right half
    QString averageUnit;         // after each average, "  MPa"
};

// The sizes the pick list offers for a brick type, by the number the type text reads: three for type 1, two for
// type 2, none for any other.
QStringList brickSizesOfType(const QString &typeText);

// The brick type a row belongs to: 1 or 2 by the number its first cell reads; 0 for any other.
int brickTypeOf(const TextTable &rows, int row);

// The average of the last column over each type's rows that hold a value there (blanks are not counted as 0);
// none for a type without values.
std::array<std::optional<double>, 2> brickTypeAverages(const TextTable &rows);

// How a brick program's messages name its result: "the compression", "the compressions", "MPa", and the captions of
// the inputs it is worked from (named with their typed values).
struct BrickResultWords {
    QString one, many, unit;
    QStringList inputs;
    QStringList captions; // the grid's column captions, where the inputs are found
};

// The bricks of one type are replicates of one strength or absorption: a brick far from its type's others (against
// the median of them all, by `tolerance`) is named with its row and its result (the last column) is left blank, so
// that it stays out of its type's average; the bricks of a type that disagree with no majority are named and kept.
// Returns the lines naming the far bricks (`far`, left blank) and those naming bricks that disagree (`disagree`).
struct BrickJudgement {
    QStringList far, disagree;
};
BrickJudgement judgeBrickTypes(TextTable &rows, ReplicateTolerance tolerance, const BrickResultWords &words);

// How a brick program's rows are judged after its calculation: its bricks' tolerance, how its messages name the
// result, and the heading of the message's lines that leave a result blank.
struct BrickTypeJudging {
    ReplicateTolerance tolerance;
    BrickResultWords words;
    QString heading;
};
// The calculation's `message` with the lines of judgeBrickTypes and brickTypeAndSizeLines (the grid's columns 0 and 1
// by their captions): a far brick's after the calculation's lines, under `heading` (added when the message had
// none), and those naming what is kept before it.
QStringList judgeBrickSpecimens(TextTable &rows, const BrickTypeJudging &judging, QStringList message);

// The rows whose brick type is typed but is neither 1 nor 2 (they stand in neither type's average), and those whose
// size is one the other type's list holds (a type or size slipped into a row of the other type): one line for each
// cause, naming the rows and the columns by `typeCaption` and `sizeCaption`.
QStringList brickTypeAndSizeLines(const TextTable &rows, const QString &typeCaption, const QString &sizeCaption);

// Lines of the body from its top to the bottom of the summary box, for this many data rows (one slot each).
int brickBodyLines(int dataRows);

// The font size of the body: 13 point, or the largest smaller size at which every line ends above the footer, not
// below 7 point.
double brickBodyFontSize(Surface &s, int dataRows);

// A ruled table of a materials report: a bold title, a line of captions and a line of units, then one line a row,
// each text centred in its column across the page between the margins.
struct RuledTable {
    QString title;
    QStringList captions;
    QStringList units;
    double top = 0;         // the title's line on the first page
    double continueTop = 0; // the title's line on a continuation page, where it reads "<title>(Continue)"
};

// Lines kept clear: the footer line stands this far above the page's foot, and the body ends this far above it.
inline constexpr double kReportFooterOffset = 1000;
inline constexpr double kReportFooterGap = 100;

// Draws the table in the surface's font (`bodyFont` sets it, and again after each page break). Where the rows reach
// the footer and `nextPage` is given, it begins a new page and the table goes on from continueTop; without it (a
// preview of page 1) the rows that fit stand on this page. Returns the y of the table's bottom.
double DrawRuledTable(Surface &s, const RuledTable &table, const QList<QStringList> &rows,
                      const std::function<void()> &bodyFont, const std::function<void()> &nextPage = {});

// The body under the page header: `rows` are the grid's data rows (five columns), one slot each: type 1 first, then
// type 2, then rows of no type (outside both averages). On paper (`nextPage` given) the body keeps at least 7
// point and continues on the following pages; without it, it keeps to one page.
void DrawBrickPageBody(Surface &s, const BrickPageTexts &texts, const TextTable &rows,
                       const std::function<void()> &nextPage = {});

// What a brick report page reads of its form.
struct BrickReportData {
    MaterialsPageFrame frame; // titles, footer status text, general data
    TextTable rows{1, kBrickCols};
};

// The whole page: the materials header (paper: page 1, logo at 710, brand name centred on 11520; preview: logo at
// 720, brand on the picture's width) and the body.
void DrawBrickPage(Surface &s, const BrickPageTexts &texts, const BrickReportData &d, const PageBrand &brand,
                   bool preview, const QDate &date = QDate::currentDate());

} // namespace gv
