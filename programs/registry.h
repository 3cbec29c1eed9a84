#pragma once
// Every test program of the suite as one list. The smoke test, the caption-fit check, the page lint and the
// start-up benchmark walk it, so a new program is checked once its line is in the list of registry.cpp; the checks
// read the lines its entry states for them (`checks`).
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/project/projectheader.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/surface.h"
#include "programs/programchecks.h"
#include "programs/storedplaces.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace gv {

// A table the program seeds in a new project, with its seeded row count.
struct SeededTable {
    QString name;
    int rows = 0;
};

struct ProgramEntry {
    QString name;   // the executable in the program folder, "Triaxial" (set by the list in registry.cpp)
    QString prefix; // project file prefix, "TRIAXIAL_"
    HeadLayout layout = HeadLayout::SoilHeadLayout;
    QList<SeededTable> tables; // in the order they are seeded: the program is ready when the last is full
    // Writes a project full of readings at path (it must not exist) and names it in programFolder's FileRecent.txt.
    std::function<bool(const QString &programFolder, const QString &path)> makeFixture;
    // The same with a laboratory's largest realistic data: at least 60 readings in every grid that appends rows,
    // every row of a fixed grid, every general-data box as long as its column takes, large realistic values.
    std::function<bool(const QString &programFolder, const QString &path)> makeLargeFixture;
    // The same large test in the form's other mode, walked as well (Hydrometer's 151H, Strevanna's bricks of sizes no
    // list holds, their areas typed); none when the form has one.
    std::function<bool(const QString &programFolder, const QString &path)> makeOtherTypeFixture;
    // The main form, not yet loaded.
    std::function<std::unique_ptr<TestForm>()> makeForm;
    // On a loaded form: the form's own computeResults, every step of the test in order (set by registry.cpp).
    std::function<void(TestForm &)> computeResults;
    // On a loaded form: the whole printed report drawn on a document surface.
    std::function<void(TestForm &, Surface &, const PageBrand &)> drawReport;
    // On a loaded form: every preview page routine, in order.
    std::function<QList<PreviewWindow::PageRoutine>(TestForm &)> previewPages;
    // Every place the program's form shows a result in, with the quantity it is.
    std::function<ResultPlaces()> resultPlaces;
    // Where the save stores each grid cell and box the user types into outside the general data.
    std::function<StoredPlaces()> storedPlaces;
    // The program's lines for the checks that walk every program (programchecks.h).
    ProgramChecks checks;
};

// The form an entry made, as the program's own form type.
template <typename Form> Form &programForm(TestForm &form)
{
    return static_cast<Form &>(form);
}

// The programs of the suite, in the order of the catalogue.
const QList<ProgramEntry> &programEntries();

// Each program's entry apart from its name, written in its own folder (entry.cpp).
ProgramEntry triaxialProgramEntry();
ProgramEntry vornashProgramEntry();
ProgramEntry hollisandProgramEntry();
ProgramEntry compactionProgramEntry();
ProgramEntry permeabilityProgramEntry();
ProgramEntry varnetteProgramEntry();
ProgramEntry pemberlinProgramEntry();
ProgramEntry kelpramProgramEntry();
ProgramEntry tamselProgramEntry();
ProgramEntry dunvierProgramEntry();
ProgramEntry unconfinedProgramEntry();
ProgramEntry ospheldProgramEntry();
ProgramEntry marrowickProgramEntry();
ProgramEntry taviscotProgramEntry();
ProgramEntry investigationProgramEntry();
ProgramEntry sieveProgramEntry();
ProgramEntry zobrintalProgramEntry();
ProgramEntry hydrometerProgramEntry();
ProgramEntry strevannaProgramEntry();
ProgramEntry absorptionProgramEntry();
ProgramEntry splittingProgramEntry();
ProgramEntry weldsProgramEntry();

} // namespace gv
