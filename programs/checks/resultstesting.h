#pragma once
// What a program's form shows as results, for telling whether a step changed them.
#include "frame/form/testform.h"
#include "programs/checks/resultboundstesting.h"

#include <QMap>
#include <QSet>
#include <QString>

namespace gv {

// Every text a calculation may write where the user sees it, by place (the result places every walk reads, blanks too,
// those kept out of sight left out), without their outer blanks. Without graphsToo, what only the graph steps draw is
// left out: the graphs' texts and the grids no editor types into (a graph's points), which a save never keeps.
inline QMap<QString, QString> formResults(TestForm &form, bool graphsToo = true)
{
    QSet<QString> typedGrids;
    for (const TestForm::EntryButtons &b : form.entryButtons())
        typedGrids << b.editor->grid()->objectName();
    QMap<QString, QString> shown;
    for (const ShownResult &r : shownResultPlaces(form, true, graphsToo, false))
        if (graphsToo || r.row < 0 || typedGrids.contains(r.name))
            shown.insert(r.place(), r.text);
    return shown;
}

} // namespace gv
