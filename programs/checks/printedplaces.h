#pragma once
// The results a report prints that its form does not show, by the caption they print under or beside, each with the
// quantity it is: every other number a page prints is a value the form shows (typed, or a result of the form's own
// inventory), judged there. Each program's entry states its list (ProgramChecks::printedPlaces), apart from its
// report, so a check of a page never takes its answer from the code it checks.
#include "programs/registry.h"

#include <QString>
#include <optional>

namespace gv {

// The entry for a number program `p`'s page prints under or beside `caption`; none when its list has none.
inline std::optional<PrintedPlace> printedPlaceOf(const ProgramEntry &p, const QString &caption)
{
    for (const PrintedPlace &place : p.checks.printedPlaces.value_or(QList<PrintedPlace>{}))
        if (place.caption == caption)
            return place;
    return std::nullopt;
}

} // namespace gv
