#pragma once
// A graph with nothing plotted yet: its outer picture (already begun) closed around an empty plot frame.
#include "frame/graphs/graphpicture.h"

namespace gv {

inline void endEmptyGraph(GraphPicture &g)
{
    g.beginPlot();
    g.end();
    g.end();
}

} // namespace gv
