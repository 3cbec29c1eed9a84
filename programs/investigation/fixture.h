#pragma once
// The investigation fixture grids the checks and benchmarks draw reports from.
#include "programs/investigation/tables.h"

namespace gv {

// The longest boring the grids hold: 999 samples every metre and 660 layers of about 1.5 m down to 1000 m, the
// layers described in a logger's full words; its report runs to 93 pages.
InvestigationGrids investigationLongFixtureData();

} // namespace gv
