#include "programs/registry.h"

namespace gv {

const QList<ProgramEntry> &programEntries()
{
    static const QList<ProgramEntry> entries = {triaxialProgramEntry(), vornashProgramEntry()};
    return entries;
}

} // namespace gv
