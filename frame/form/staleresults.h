#pragma once
// Results a specimen program stored from a specimen's inputs (and a line the user picked) go when those inputs
// change: an entry in the sample or readings grid, or a typed box the results read, left with another text than
// the results stand on clears at once those results of the specimen that are worked out from it, and the user is
// told once which results went, with the input by its caption and its new value, in a note on the status bar: a box
// would take the keys typed on into the grid.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;

namespace gv {

// Two texts of an input give another value: numbers are compared as numbers ("92.5" is "92.50"), other texts
// without their outer blanks.
bool differs(const QString &a, const QString &b);

// Names that end in the same word said once with it, in the plural: "yield strength" and "ultimate strength" as
// "yield and ultimate strengths"; a name of one word stays as it is.
QStringList sharingTheirLastWord(const QStringList &names);

class GridCellEditor;

class StaleResultsWatch : public QObject {
public:
    // Results are named by their places in a specimen's results row; an empty list stands for the whole row.
    using Places = QList<int>;
    struct Rules {
        int specimens = 3;
        // The specimens whose results are worked out from a cell of the sample grid.
        std::function<QList<int>(int row, int col)> sampleFeeds;
        // The results worked out from a cell of the sample grid, and from a column of the readings grid (none
        // given: every result).
        std::function<Places(int row, int col)> sampleResults;
        std::function<Places(int col)> readingResults;
        // The specimen holds any of the results, stored or shown.
        std::function<bool(int specimen, const Places &results)> held;
        // Clears those it holds in the boxes (when shown) and in the stored row; their names, each once.
        std::function<QStringList(int specimen, const Places &results)> clear;
        QString inputs; // what the results were worked out from, "the readings or sample data", when no input is named
        // What the user does for new results, once those cleared are gone.
        std::function<QString(const Places &cleared)> again;
    };
    // In the readings grid a load (column 0) is every specimen's, a deformation (column n) specimen n's.
    StaleResultsWatch(QWidget *form, GridCellEditor *sample, GridCellEditor *readings, Rules rules);

    // A typed box of `specimen` that the results at `results` read.
    void watchBox(QLineEdit *box, int specimen, const Places &results = {});
    // What the grids' current cells and the boxes hold now is what the results stand on (after a load).
    void remember();
    // The results now stand on the box's text.
    void rememberBox(const QLineEdit *box);
    // Clears the results at `results` of those specimens that hold any and says once which went, of which specimen,
    // and the input that changed when one is named ("\"Area (mm^2)\" is now 12"); the specimens cleared.
    QList<int> clear(const QList<int> &specimens, const Places &results = {}, const QString &changed = {});
    // The specimens a cell of a grid of readings feeds: a load (column 0) every one's, a deformation (column n)
    // specimen n's.
    static QList<int> readingFeeds(int col, int specimens);

private:
    // A typed value as the message names it.
    static QString newValue(const QString &text);
    void entered(GridCellEditor *editor, QString &before, int row, int col, bool readings);
    QWidget *m_form;
    GridCellEditor *m_sample, *m_readings;
    Rules m_rules;
    QString m_sampleBefore, m_readingsBefore;
    QHash<const QLineEdit *, QString> m_boxBefore;
};

} // namespace gv
