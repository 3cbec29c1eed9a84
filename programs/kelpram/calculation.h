#pragma once
// The steel tension calculations, free of widgets: stress and strain of the readings, and the strength results of
// one specimen from its data, the picked proportional limit and the fitted reference line.
#include "frame/form/resultplaces.h"
#include "frame/materials/samplescale.h"
#include "platform/texttable.h"
#include "tools/firstreach.h"

#include <QString>
#include <QStringList>

namespace gv {

constexpr int kTensionSpecimens = 3;
// MSHSdata: captions in row 0 and column 0; rows 1 to 6 of columns 1 to 3 are the specimens' data.
constexpr int kSampleGridRows = 7, kSampleGridCols = 4;
constexpr int kWidthRow = 1, kThickRow = 2, kAreaBeforeRow = 3, kAreaAfterRow = 4, kGaugeRow = 5, kElongRow = 6;
// MSHTension: load, three deformations, then stress and strain of each specimen.
constexpr int kReadingCols = 10;
constexpr int kSeededReadings = 50;

// Specimen n's stress and strain columns of the readings grid.
constexpr int stressColumn(int n)
{
    return 2 * n + 2;
}
constexpr int strainColumn(int n)
{
    return 2 * n + 3;
}

// What a steel plate or bar in tension gives, narrower than its quantities' (its loads are held to
// machineLoadBounds()): a strength of 1000 to 10000 ksc (mild steel yields near 2400 and breaks near 4100, the
// strongest bars and quenched plates break near 9000; below 1000 no steel leaves its straight line), a stress of a
// reading within the strongest's, a strain of a reading below 0.6 (a bar breaks before it stretches 60 %), a strain at
// P.L. of 0.0002 to 0.01 (the P.L. strength over the modulus, with room for a pick off the line), a modulus of 1.5E6
// to 2.5E6 ksc (every steel's is about 2.1E6; a line read with the grips' slack gives somewhat less), a modulus of
// resilience of 0.2 to 35 kg-cm/cm3 (the P.L. strength squared over twice the modulus), an elongation of 5 to 60 %
// and a reduction of area of 10 to 80 %.
const QuantityBounds &tensionStrengthBounds();
const QuantityBounds &tensionReadingStressBounds();
const QuantityBounds &tensionStrainBounds();
const QuantityBounds &tensionPlStrainBounds();
const QuantityBounds &tensionModulusBounds();
const QuantityBounds &tensionResilienceBounds();
const QuantityBounds &tensionElongationBounds();
const QuantityBounds &tensionReductionBounds();

// The strain is kept to five decimals: steel leaves its elastic range near 0.001.
inline constexpr QStringView kStrainPattern = u"#0.00000";

// "Calculate": the stress and strain columns of every reading. A load that is blank, no number or below 0 blanks the
// row's stresses, such a deformation (blank or no number; either sign is a reading) its strain, each named by its
// column and reading, as is every reading left blank; a specimen whose area before the test or gauge length is
// blank, no number or not above 0 keeps those blank, one line each, unnamed for a specimen left out altogether (no
// data and no deformation typed). Rows past the last load or deformation, and the strains of a specimen without any
// deformation, are emptied unnamed. A stress or strain wider than its 10-character column is left blank and its cause
// named once: the area or gauge length when it spoils several readings of the specimen, else the reading's load or
// deformation.
QStringList CalculateStressStrain(const TextTable &sample, TextTable &readings);

// The lines naming specimen n's area before the test and gauge length when either is blank, no number or not above 0
// (none for a specimen left out altogether), one each, as "Calculate" and "Result" both say them.
struct SpecimenSizeLines {
    QStringList lines;
    bool area = false, gauge = false; // the line names it
};
SpecimenSizeLines specimenSizeLines(const TextTable &sample, const TextTable &readings, int n);

// The specimen's points for its graph: stress as y, strain as x, of every reading that has both; strains of every
// row widen the strain axis.
SpecimenReadings specimenReadings(const TextTable &readings, int specimen);

// The specimen's readings for the strain at a load: (strain, load in kg) of every reading, in reading order, whose
// load and strain are both numbers.
std::vector<ReadingPoint> loadStrainReadings(const TextTable &readings, int specimen);

// The strain at the proportional limit: where the readings first reach the picked load (kg), on the straight line
// between the two readings around it, written "#0.00000"; blank with `why` when the load is above every reading or
// the specimen has no strains.
struct PlStrain {
    QString strain, why;
    std::optional<double> value; // the strain before it is written
};
PlStrain strainAtLoad(const std::vector<ReadingPoint> &loadStrain, double load);

// The boxes of one specimen's results, as the RESULT row holds them.
struct TensileResults {
    QString pl, yield, ultimate, modulus, elong, reduction, resilience; // the seven results
    QString loadPl, defPl, loadYield;                                   // txtPL, txtDef, txtStrengthy
    QString a, b, x1, x2;                                               // the stored reference line
    QStringList values() const;                                         // in RESULT's column order
    static TensileResults fromValues(const QStringList &values);
};

// The inputs of "Result" for one specimen, as their boxes and cells hold them.
struct TensileInputs {
    QString areaBefore, areaAfter, gauge, elongation; // MSHSdata rows 3 to 6
    QString loadYield, loadUltimate;                  // txtLoady(n), txtLoadm(n)
    int specimen = 0;                                 // named in the message; 0: none
    std::vector<ReadingPoint> loadStrain;             // loadStrainReadings of the specimen
    // Unless set, a specimen with no load at P.L. picked yet has the results resting on it left blank unnamed: they
    // wait for a pick, not for an input.
    bool pickAsked = true;
    // The area before the test and the gauge length are named in lines of their own (specimenSizeLines), which the
    // stresses and strains share: when set, they are not named again here.
    bool areaNamed = false, gaugeNamed = false;
};

// "Result": the reference line and every result whose inputs are present into r; a result whose input is blank,
// no number or out of its range is left blank and the input named in the returned message. The areas, the gauge
// length, the typed yield and ultimate loads and the strain at P.L. must be above 0, the picked load and the
// elongation 0 or more, and the area after the test
// not above the one before. The strengths keep ultimate >= yield >= P.L.: a yield strength below the P.L. strength, or
// an ultimate strength below the yield strength (below the P.L. strength when there is no yield), is left blank and
// named with the loads it comes from. A load, strain, modulus or resilience beyond a steel bar's (tension*Bounds) is
// named with what it is worked from and left blank with what rests on it. txtPL is read from r as the pick left it;
// txtDef is worked out again from it and the readings (strainAtLoad), and the moduli take that strain unrounded. The
// missing inputs are named in one line, the missing pick in another. The lines that
// name a result beyond its quantity's bounds are given in `beyond` too (when given).
QStringList CalculateTensileResults(const TensileInputs &in, const ReferenceLine &line, TensileResults &r,
                                    QStringList *beyond = nullptr);

// The proportional-limit pick at a point of the plot: txtPL (the load at the clicked height, kg) and txtDef (the
// strain of the readings at that load, strainAtLoad). An area that is blank, no number or not above 0 leaves the
// load blank and says so; a strain that cannot be read is left blank and why is said.
struct PickedLoad {
    QString load, strain, message;
};
PickedLoad pickProportionalLimit(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore,
                                 const std::vector<ReadingPoint> &loadStrain = {});
// The load at the yield point at the clicked height on the graph's own scale, kg.
PickedLoad pickYieldLoad(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore);

// A reference line drawn upright, both ends at one strain (on a wide strain axis a steel's elastic range is narrower
// than a pixel): the stored line y' = a + b x cannot stand upright, so it is kept running one twip across, from the
// start to the end's height, which draws as the line drawn. None before a plot, for ends at one point, or when a
// term would not fit its 15 characters.
std::optional<ReferenceLine> uprightLine(QPointF start, QPointF end, const SpecimenScale &scale);

// What a tension project holds besides its general data and results, laid out as the form shows it.
struct TensionTestData {
    TextTable sample{kSampleGridRows, kSampleGridCols};        // MSHSdata (captions not stored)
    QStringList loadYield{QString(), QString(), QString()};    // txtLoady(1..3)
    QStringList loadUltimate{QString(), QString(), QString()}; // txtLoadm(1..3)
    TextTable readings{1, kReadingCols};                       // MSHTension, one row per reading
};

} // namespace gv
