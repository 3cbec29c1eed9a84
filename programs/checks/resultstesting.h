#pragma once
// What a program's form shows as results, for telling whether a step changed them.
#include "frame/project/filepanel.h"
#include "frame/form/testform.h"
#include "platform/grid.h"

#include <QLineEdit>
#include <QMap>
#include <QString>

namespace gv {

// Every text a calculation may write, by place: the grids' cells that take no input and the read-only boxes (the
// project file panel's left out), without their outer blanks.
inline QMap<QString, QString> formResults(TestForm &form)
{
    QMap<QString, QString> shown;
    for (const TestForm::EntryButtons &b : form.entryButtons()) {
        ReadingsGrid *g = b.editor->grid();
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            for (int c = g->fixedCols(); c < g->cols(); ++c)
                if (!b.editor->isInputCell(r, c))
                    shown.insert(QStringLiteral("%1 (%2, %3)").arg(g->objectName()).arg(r).arg(c),
                                 g->textMatrix(r, c).trimmed());
    }
    const auto *files = form.findChild<ProjectFilePanel *>();
    for (QLineEdit *box : form.findChildren<QLineEdit *>())
        if (box->isReadOnly() && !(files && files->isAncestorOf(box)))
            shown.insert(box->objectName(), box->text().trimmed());
    return shown;
}

} // namespace gv
