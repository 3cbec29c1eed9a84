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

struct ProgramChecks {
    // The tables the program keeps beside HEAD, as its folder describes them.
    std::function<QList<ProjectTable>()> tables;
    std::optional<HandSteps> handSteps;
    std::optional<FormFacts> form;
    std::optional<QList<EndTable>> savedRows; // the tables whose load ends at a blank row
    std::optional<QList<PrintedPlace>> printedPlaces;
    std::optional<QList<StoredNowhere>> storedNowhere;
    std::optional<QList<PeakBound>> peakBounds;
};

// What a check says of a program that states no `line`: "Welds states no hand steps for the checks".
inline std::string statesNo(const QString &program, const char *line)
{
    return program.toStdString() + " states no " + line + " for the checks";
}

} // namespace gv
