#pragma once
// The results a report prints that its form does not show, by the caption they print under or beside, each with the
// quantity it is: every other number a page prints is a value the form shows (typed, or a result of the form's own
// inventory), judged there. Held here, apart from the programs, so a check of a page never takes its answer from the
// program it checks.
#include "frame/form/resultplaces.h"

#include <QList>
#include <QString>
#include <optional>

namespace gv {

struct PrintedPlace {
    QString program;
    QString caption; // as the page prints it: the heading a value stands under ("a | b"), or the text left of it
    Quantity quantity = Quantity::Unbounded;
    double perUnit = 1; // the printed value divided by this is in the quantity's unit (kN/m^3 to g/cm3: 9.80665)
    QString reason{};   // why no bound holds an unbounded place
};

inline const QList<PrintedPlace> &printedPlaces()
{
    static const QList<PrintedPlace> places{
        // The averages the page works out of the samples: the water content and the unit weight, each on its unit's line.
        {QStringLiteral("Hollisand"), QStringLiteral("(%)"), Quantity::WaterContent},
        {QStringLiteral("Hollisand"), QStringLiteral("(kN/m^3)"), Quantity::Density, 9.80665},
        // The averages of the readings' coefficients, at the test's temperature and at 20 degC.
        {QStringLiteral("Permeability"),
         QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at 20 Degree Celcius, K20 is"),
         Quantity::Permeability},
        {QStringLiteral("Permeability"),
         QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at T Degree Celcius, Kt is"),
         Quantity::Permeability},
        {QStringLiteral("Permeability"), QStringLiteral("Kt | (cm/sec)"), Quantity::Permeability},
        // The rows of the testing data are numbered on the page.
        {QStringLiteral("Pemberlin"), QStringLiteral("Testing Data"), Quantity::Unbounded,
         1, QStringLiteral("the number of a row of the testing data")},
    };
    return places;
}

// The entry for a number the program's page prints under or beside `caption`; none when the list has none.
inline std::optional<PrintedPlace> printedPlaceOf(const QString &program, const QString &caption)
{
    for (const PrintedPlace &p : printedPlaces())
        if (p.program == program && p.caption == caption)
            return p;
    return std::nullopt;
}

} // namespace gv
