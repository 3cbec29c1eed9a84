#pragma once
// The checks' own table of what each result place of each program can hold in any real test: for every box, grid
// cell, graph text and printed-only result, the physical range of the quantity it shows and the reason for its
// tightness, held here apart from the programs' own bounds so a check never takes its answer from the program it
// checks.
#include "programs/checks/resultboundstesting.h"
#include "programs/programchecks.h"

#include <QList>
#include <QString>
#include <optional>

namespace gv {

// What a place's value can be: low to high in the unit the form shows or the page prints, and why no tighter or
// looser range holds ("a friction angle of sand or clay stands below 50 degrees").
struct PhysicalRange {
    double low, high;
    QString unit;
    QString reason;
    // "0 to 60 degrees", as a check names the range.
    QString what() const;
    bool holds(double v) const { return v >= low && v <= high; }
};

// One place of the table: a read-only box by its name (row and column kAny), cells of a grid by the grid's name in
// one row, one column or one cell (kAny for every one), a number a graph prints as text by its caption ("Internal
// Friction Angle"), or a result only the report prints by the caption it prints under or beside.
struct PhysicalPlace {
    enum class Kind { Shown, Graph, Printed };
    Kind kind = Kind::Shown;
    QString name;
    int row = kAny, column = kAny;
    PhysicalRange range;
    // "txtK", "MSHPenetration (any row, column 7)", "graph text \"Cohesion\"", "printed \"qu (ksc)\"".
    QString describe() const;
};

// The table's places of the program (by its ProgramEntry name), the most particular first.
const QList<PhysicalPlace> &physicalPlaces(const QString &program);
// The first place of the program's table a result of its form stands in; none when the table has none.
std::optional<PhysicalPlace> physicalPlaceOf(const QString &program, const ShownResult &result);
// The table's place for a number the program's report prints under or beside caption; none when it has none.
std::optional<PhysicalPlace> printedPhysicalPlaceOf(const QString &program, const QString &caption);

} // namespace gv
