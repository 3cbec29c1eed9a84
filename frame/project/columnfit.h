#pragma once
// Texts measured against the "text(n)" column that stores them. A computed value that does not fit its column
// is never written, so a save is never refused for it; a typed text is held to the same width by its box.
#include <QString>
#include <QStringView>

namespace gv {

// Characters a text takes in its column, as the database counts them (one per character, Thai included).
int columnLength(const QString &text);
// True when the text fits a column of that width; a width of 0 or less has no limit.
bool fitsColumn(const QString &text, int width);

// A computed value written in its pattern and checked against its column.
struct ColumnText {
    QString text;      // the value as the pattern writes it; empty when it is no finite number
    bool fits = false; // there is a text and it fits the column
    // What goes into the cell: the text when it fits, else nothing.
    QString stored() const { return fits ? text : QString(); }
};
ColumnText formatForColumn(double value, QStringView pattern, int width);

} // namespace gv
