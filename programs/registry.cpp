#include "programs/registry.h"

namespace gv {

namespace {

// Every program of the suite by its executable name, with the routine in its folder that gives the rest of its
// entry. A new program adds its line here, and states its lines for the checks in that entry (programchecks.h).
const struct {
    const char *name;
    ProgramEntry (*entry)();
} kPrograms[] = {
    {"Triaxial", triaxialProgramEntry},
    {"Vornash", vornashProgramEntry},
    {"Hollisand", hollisandProgramEntry},
    {"Compaction", compactionProgramEntry},
    {"Permeability", permeabilityProgramEntry},
    {"Varnette", varnetteProgramEntry},
    {"Pemberlin", pemberlinProgramEntry},
    {"Kelpram", kelpramProgramEntry},
    {"Tamsel", tamselProgramEntry},
    {"Dunvier", dunvierProgramEntry},
    {"Unconfined", unconfinedProgramEntry},
    {"Ospheld", ospheldProgramEntry},
    {"Marrowick", marrowickProgramEntry},
    {"Taviscot", taviscotProgramEntry},
    {"Investigation", investigationProgramEntry},
    {"Sieve", sieveProgramEntry},
    {"Zobrintal", zobrintalProgramEntry},
    {"Hydrometer", hydrometerProgramEntry},
    {"Strevanna", strevannaProgramEntry},
    {"Absorption", absorptionProgramEntry},
    {"Splitting", splittingProgramEntry},
    {"Welds", weldsProgramEntry},
};

} // namespace

const QList<ProgramEntry> &programEntries()
{
    static const QList<ProgramEntry> entries = [] {
        QList<ProgramEntry> list;
        for (const auto &program : kPrograms) {
            ProgramEntry e = program.entry();
            e.name = QString::fromLatin1(program.name);
            e.computeResults = [](TestForm &form) { form.computeResults(); };
            list << e;
        }
        return list;
    }();
    return entries;
}

} // namespace gv
