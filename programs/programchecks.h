#pragma once
// A program's lines for the checks that walk every program: what its tables are, what each result is worked from,
// the buttons a user presses to work the test out, its form's facts, and the lists of its places each check reads.
// Each program states them in its entry (entry.cpp); a line it leaves unstated fails the check that reads it.
#include "frame/form/resultplaces.h"
#include "frame/project/projecttables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace gv {

// A row or column of a place: any of them, or the same as the result's own (a can's weights feed its column only).
constexpr int kAny = -1;
constexpr int kSame = -2;

// A box by its name (row and column kAny), or cells of a grid by the grid's name.
struct At {
    QString name;
    int row = kAny, column = kAny;

    static At box(const char *name) { return At{QString::fromLatin1(name)}; }
    static At grid(const char *name, int row = kAny, int column = kAny)
    {
        return At{QString::fromLatin1(name), row, column};
    }
    // A box's name for each of three specimens: "txtRing_1", "txtRing_2", "txtRing_3".
    static At numbered(const char *name, int n) { return At{QString::fromLatin1(name) + QString::number(n)}; }
};

// A result place and the input places it is worked from, as the test's physics says and a checking engineer reads
// it; no inputs: the place shows what no input changes (a heading, a label of its row).
struct WorkedFrom {
    At result;
    QList<At> from;
};

// The toolbar's tooltips by button position: help, save, print, exit.
using ToolbarTips = std::array<const char *, 4>;
inline constexpr ToolbarTips kUsualTips{"ตัวช่วยเหลือ", "บันทึกข้อมูล", "พิมพ์รายงาน", "ออกจากโปรแกรม"};
inline constexpr ToolbarTips kInternetHelpTips{"ติดต่ออินเทอร์เน็ต", "บันทึกข้อมูล", "พิมพ์รายงาน", "ออกจากโปรแกรม"};
inline constexpr ToolbarTips kInternetHelpShortSaveTips{"ติดต่ออินเทอร์เน็ต", "บันทึก", "พิมพ์รายงาน", "ออกจากโปรแกรม"};

// The window's title, the code of its help page, its toolbar's tooltips, and whether the toolbar's print button shows
// the help window (elsewhere it does nothing: printing is the form's own button).
struct FormFacts {
    QString title;
    QString help;
    ToolbarTips tips = kUsualTips;
    bool printShowsHelp = false;
};

// The buttons a user presses to work a test out, in the order pressed (by object name: two buttons may share a
// caption): those pressed once, then those pressed for each specimen in turn, stepped to with the specimen number's
// up arrow, the first specimen stepped back to at the end.
struct HandSteps {
    QStringList once, eachSpecimen;
};

// One table whose load ends at a blank row; `cleared`: its last shown row is cleared through the grid's editor (a
// table of results is not typed into).
struct EndTable {
    QString table;
    QStringList endColumns; // empty: every data column ends the load
    bool cleared = true;
};

// Where each specimen's inputs lie: the grids holding one specimen (a sample, a mold, a test hole) a column or a row,
// and the boxes holding one specimen's value each. Programs whose specimens each have grids of their own (Triaxial,
// Unconfined) name only their boxes.
struct SpecimenPlaces {
    QStringList columnGrids{}, rowGrids{}, boxes{};
};

// What the number sweep changes and lets pass.
struct SweepLines {
    // Results that only "Result" fills, from a reference line the user draws on the graph: a changed reading voids
    // them (the line was drawn on the old curve) and only a new line brings them back, which the sweep cannot draw.
    // Once every number is typed back, each of them is as it was or blank, never another value.
    QStringList restOnDrawnLine{};
    // The boxes changed besides one reading of each grid: a constant or a size each step after the readings rests on
    // (a ring constant, a specimen's size after the envelope, a yield load after the graphs, a mold's size after the
    // curve, a water table after the log).
    QStringList boxesToChange{};
    SpecimenPlaces specimens{};
    // Words of the captions of inputs whose results may go negative on purpose (readings that may go either way).
    QStringList anySign{};
};

// A stored column, "TABLE.column" ("HEAD.project_name" for the general data; "TABLE.*" a whole table), and why it is
// listed.
struct PaperColumn {
    QString column;
    QString why;
};

// A choice stored as a code, with the words the report prints for each code.
struct PaperCode {
    QString column;
    QList<std::pair<QString, QString>> words; // code as stored, words as printed
};

// The columns the check of typed values on paper treats apart.
// A typed column the test's rules hold to a range (a liquid limit above the plastic limit, a blow count below
// refusal): the check's values for it stay inside, so the program prints them.
struct PaperRange {
    QString column;
    double low = 0;
    double high = 0;
    QString why;
};

struct PaperLines {
    QList<PaperColumn> results{};              // worked out though the table does not mark them so: never typed
    QList<PaperColumn> notOnPaper{};           // typed, not printed as stored, with the reason a technician accepts
    QList<PaperColumn> typedInTheOtherMode{};  // worked out in one mode, typed in the other
    QList<PaperColumn> otherModeOnly{};        // typed columns only the form's other mode prints
    QList<PaperCode> codes{};                  // choices stored as codes, printed as words
    QList<PaperColumn> picks{};                // picks from a list, kept as stored
    QList<PaperColumn> startRow{};             // tables whose first row is the start of the test, not a reading
    QList<PaperColumn> oneBox{};               // one box of the form saved on every row of its table
    QList<std::pair<QString, int>> decimals{}; // a column the pages print with these decimals, not as stored
    QList<PaperColumn> knownFaults{};          // typed values the report leaves out today, each still missing
    QList<PaperRange> within{};                // typed columns whose values the test's rules hold to a range
};

// A result a report prints that its form does not show, by the caption it prints under or beside, with the
// quantity it is.
struct PrintedPlace {
    QString caption; // as the page prints it: the heading a value stands under ("a | b"), or the text left of it
    Quantity quantity = Quantity::Unbounded;
    double perUnit = 1; // the printed value divided by this is in the quantity's unit (kN/m^3 to g/cm3: 9.80665)
    QString reason{};   // why no bound holds an unbounded place
};

// A place the user types into that no column keeps (its caption), so it has no width to refuse past.
struct StoredNowhere {
    QString place;
    QString why;
};

// The peak of a fitted curve, at most 10 % above the largest reading it was fitted to: the box `peak` against the
// largest of the results of the grid `grid` whose caption fits the pattern `readings` (case aside).
struct PeakBound {
    QString peak, grid, readings;
};

// A value at the legitimate extremes of what the test takes (a water content of 450 %), typed into the input whose
// description (its grid's cell or box and its caption) fits the pattern `input`; `knownMessage`: a message the
// program gives today though it should not, and why.
struct Extreme {
    QString input;
    QString typed;
    QString knownMessage{};
};

// How a result compares with another: at least or at most it, (with `less`) equal to it less a third, equal to a
// formula of it and further terms (`Is`), or between the smallest and largest of several (`Within`: an average among
// its members).
enum class Compare { AtLeast, AtMost, EqualLess, Is, Within };

// A relation two results keep whatever the inputs, as the test's physics gives it: `result` is at least (at most)
// `other`; `why` says it in a line. A grid's place of kAny walks its every cell; kSame in `other` (or `less`, or a
// term) is the result's own row or column, kBefore the nearest row or column before it showing a number (a coarser
// sieve's). A relation holds only where every place it compares shows a number. `Is`: the result equals `formula` of
// the numbers at `other` and at each of `terms`, in that order (dry = wet / (1 + w / 100)), within the rounding each
// is shown with carried through the formula; `Within`: the result lies between the smallest and largest number at
// `other`.
constexpr int kBefore = -3;
struct Relation {
    At result;
    Compare compare = Compare::AtLeast;
    At other;
    QString why;
    std::optional<At> less{}; // EqualLess: `result` is `other` less this, within their printed rounding
    std::function<double(const QList<double> &)> formula{}; // Is: of the numbers at `other` and `terms`
    QList<At> terms{};
};

// Replicates of one quantity in one test, which agree before they are averaged: the places of the members (a row of
// trials, a column of rings, a box for each specimen) and the place of their average, on the form or, where the page
// alone prints it, the caption the page prints it under or beside; `why` names them as the test does. One member
// slipped far from the others is named and left out of the average: the walk takes a member as far when it lies off
// the members' median by more than `apart` of it (a quarter unless the test's precision says) and by more than
// `apartBy`; `logScale`: by more than `apart` log cycles (members not above 0 are not judged). `rowsWhere`: the
// members are those of the rows whose cell in that column reads that (a brick type).
struct ReplicateSet {
    QList<At> members;
    At average;
    QString why;
    double apart = 0.25;
    double apartBy = 0;
    std::optional<std::pair<int, QString>> rowsWhere{};
    bool logScale = false;
};

// The two brick types of a brick program's grid `grid`: the rows whose Brick Type (column 0) reads 1 or 2, their
// results in column 4, each type's average printed on the page under `caption` and its number.
inline QList<ReplicateSet> brickTypeReplicates(const char *grid, const QString &caption, const QString &why,
                                               double apart, double apartBy)
{
    QList<ReplicateSet> sets;
    for (int type : {1, 2})
        sets << ReplicateSet{
            {At::grid(grid, kAny, 4)},          At{caption + QString::number(type)}, why.arg(type), apart, apartBy,
            std::pair{0, QString::number(type)}};
    return sets;
}

// The readings of a curve in reading order (a column of loads read at rising deformations) and the results taken from
// the curve (its peak, its failure); `rises`: the readings rise row by row (an elapsed time, a deformation). A reading
// slipped tenfold against both neighbours, or out of its column's order, is named, and no result is taken from it
// without a word.
struct CurveReadings {
    At readings;
    QList<At> takenFrom{};
    bool rises = false;
    QString why{};
};

// Each line is the program's to state: a list stated empty says it has none, one not stated fails the checks that
// read it.
struct ProgramChecks {
    // The tables the program keeps beside HEAD, as its folder describes them.
    std::function<QList<ProjectTable>()> tables;
    // Each result place and the inputs it is worked from.
    std::optional<QList<WorkedFrom>> workedFrom;
    std::optional<HandSteps> handSteps;
    std::optional<FormFacts> form;
    // The tables whose load ends at a blank row.
    std::optional<QList<EndTable>> savedRows;
    std::optional<SweepLines> sweep;
    std::optional<PaperLines> paper;
    // The results its report prints that its form does not show.
    std::optional<QList<PrintedPlace>> printedPlaces;
    // The places typed into that no column keeps, besides every program's specimen number.
    std::optional<QList<StoredNowhere>> storedNowhere;
    std::optional<QList<PeakBound>> peakBounds;
    std::optional<QList<Extreme>> extremes;
    // The box whose clearing makes working the test out warn before the preview; empty: none.
    std::optional<QString> previewWarningBox;
    // The relations its results keep; empty: none holds between its results (the entry says why).
    std::optional<QList<Relation>> relations;
    // Its replicates, and its curves' readings; empty: it has none (the entry says why).
    std::optional<QList<ReplicateSet>> replicates;
    std::optional<QList<CurveReadings>> curves;
};

// What a check says of a program that states no `line`: "Welds states no hand steps for the checks".
inline std::string statesNo(const QString &program, const char *line)
{
    return program.toStdString() + " states no " + line + " for the checks";
}

} // namespace gv
