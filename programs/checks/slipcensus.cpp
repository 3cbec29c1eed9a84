/*
 * Tells whether a mistyped value of a given kind, at a given input of a given program, is one that
 * may pass, and gives the reason in prose. Each program has a function building a list of entries,
 * which pair a pattern for the input's description with the kinds of slip excused there. census()
 * files the lists under program names, slipsThatMayPass() builds that table once and lends out one
 * list, and slipThatMayPass() returns the first entry fitting both input and kind. The typed value
 * is not part of the lookup, so an entry covers its slip at every value.
 */
#include "programs/checks/slipcensus.h"

#include <QHash>
#include <QRegularExpression>

namespace gv {
namespace {

// The arguments fill SlipThatMayPass in this order: a regular expression, the kinds of slip parted
// by blanks (or a lone "*" for any kind), and the reason. Nothing is checked here: a misspelt kind
// simply never equals the one asked for, and the entry then excuses nothing.
SlipThatMayPass mayPass(const char *input, const char *slips, const char *why)
{
    // The pattern and the reason are read as UTF-8, so a degree sign or the like would survive in
    // them; the kinds are read as Latin-1, which is enough for words such as "/10" and
    // "neighbour".
    return {QString::fromUtf8(input), QString::fromLatin1(slips), QString::fromUtf8(why)};
}

// Each program's slips, one function a program, in the order of the program list.

QList<SlipThatMayPass> triaxialSlips()
{
    // The patterns expect a description such as MSHData2 (1, 0) "Deform...: the control's name,
    // two numbers in brackets, then the caption. The first number counts readings from 0, so (1,
    // 0) is the second reading and (2, 0) stays outside the excuse, while \d+ for volume change
    // takes in every reading. The captions are left without a closing quote, so whatever follows
    // the words given still matches.
    return {
        mayPass(R"(^MSHData[123] \(\d+, 11\) "Volume Change)", "*",
                "the burette reads the water a specimen takes in or gives out: from hundredths of a cc in an undrained "
                "stage to a few percent of its 100 to 600 cc in a drained one"),
        mayPass(R"(^MSHData[123] \(1, 0\) "Deform)", "/10 /100 digit-dropped",
                "the second reading is taken as the load takes hold, at any small deformation: it still lies between "
                "the first and the third"),
        mayPass(R"(^MSHData[123] \(1, 3\) "Load Reading)", "neighbour",
                "the ring still reads 0 at the second reading while the piston seats on the top cap"),
        mayPass(
            R"(^txtSamdia_[123] "Sample Diameter)", "digit-dropped",
            "7.12 cm is as much a 71 mm specimen's diameter as 7.112: trimming leaves it within a few tenths of a mm"),
        mayPass(R"(^txtRing_[123] "Ring Constant)", "/10 digit-dropped",
                "a soft clay is sheared through a ring of a few hundredths of a kg/div, a stiff one through one of "
                "about 0.5: each constant is a ring's, and the stresses it gives a clay's"),
        mayPass(R"(^txtStrain_[123] "Loading Rate)", "*",
                "a drained stage on a plastic clay runs at 0.0001 to 0.001 mm/min, an undrained one up to about 1.5: "
                "each of these is a rate the press is set to"),
        mayPass(R"(^txtInvol_[123] "Back Pressure)", "/10 /100 digit-dropped",
                "a back pressure of 0 (none) to a few tens of t/m2 saturates a specimen as well as 250"),
        mayPass(R"(^MSHData[123] \(1, 12\) "Excess Pore)", "neighbour digit-dropped x10",
                "at the second reading the pore pressure of a soft clay is anywhere from 0 to a tenth of its cell "
                "pressure, as it starts to build"),
    };
}

// Most entries here go by cell number alone, without the caption, so a row or column added to one
// of these grids shifts what they excuse. No two of the patterns can match the same cell, so their
// order does not matter.
QList<SlipThatMayPass> vornashSlips()
{
    // The \b in the txtK pattern ends the name there: txtK followed by a blank matches, but txtK1
    // does not, since K and 1 are both word characters with no boundary between them.
    return {
        mayPass(R"(^MSHSdata \(4, [345]\))", "/10 /100 digit-dropped neighbour",
                "a normal load is the tester's choice: a box is loaded from a few hundredths to tens of ksc, and a "
                "specimen at a tenth, a hundredth or another's load is still a point of a soil's envelope"),
        mayPass(R"(^MSHSdata \(1, [345]\))", "neighbour",
                "containers of one set weigh alike within a few grams: another's weight moves the water content by "
                "a fraction of a point"),
        mayPass(R"(^MSHSdata \([23], [345]\))", "neighbour",
                "the containers hold alike amounts of the sample: another's weight gives a water content a few points "
                "off, as a clay sheared under another normal load holds"),
        mayPass(R"(^MSHSdata \(2, 1\))", "digit-dropped",
                "a specimen 2.40 cm high for 2.540 is still a ring's or box's specimen (2 to 2.54 cm), its densities "
                "a soil's unless they pass the zero-air-voids line, which is named"),
        mayPass(R"(^txtK\b)", "/10 /100 digit-dropped",
                "proving rings of 0.005 to 1 kg/div are made for soft clays to dense sands: a tenth, a hundredth or "
                "another constant of the same order is another ring's, and the stresses it gives a softer soil's"),
        mayPass(R"(^MSHPenetration \(2, 0\))", "/10 /100 digit-dropped",
                "the first reading is taken at whatever small displacement the box has moved when the ring first "
                "reads: a tenth or a hundredth of it is as good a first reading"),
        mayPass(R"(^MSHPenetration \(3, [456]\))", "/10 /100 digit-dropped neighbour",
                "right after the start the ring reads little while the box seats: a tenth, a hundredth or the reading "
                "beside it is one the ring gives there"),
        mayPass(R"(^MSHPenetration \([23], [123]\))", "/10 /100 digit-dropped neighbour",
                "at the start of shear the box settles or rises by hundredths of a mm about 0: a tenth, a hundredth, "
                "a dropped digit or the reading beside it is one the dial gives there"),
    };
}

// These patterns have no ^, so they are found anywhere in the description. The blank after MSHWt
// is what keeps the can entries off MSHWt1, where the sample rings are.
QList<SlipThatMayPass> hollisandSlips()
{
    // The raw strings carry the delimiter re because the first pattern holds a bracket followed at
    // once by a quote, which would end a plain R"( string early. That same pattern goes on to
    // \(g\) after "Can", so it takes the empty can and leaves "Can + Wet Soil" to the next entry,
    // which excuses a neighbour's value but not a tenth of the weight.
    return {
        mayPass(R"re(MSHWt \(\d+, \d+\) "Mass of Can \(g\)")re", "/10 /100 digit-dropped neighbour",
                "moisture cans run from a foil dish of a few grams to a tin of some hundred grams, and 0 on a balance "
                "tared with the can: each of these is a can's mass"),
        mayPass(R"re(MSHWt \(\d+, \d+\) "Mass of Can \+ (Wet|Dry) Soil)re", "neighbour",
                "the cans of three samples of one soil hold like masses: the next can's weighing gives a water content "
                "such a soil holds"),
        mayPass(R"re(MSHWt1 \(\d+, \d+\) "(Diameter|Height) of Sample Ring)re", "neighbour",
                "the rings of one set are of one nominal size within a few millimetres: the next ring's size is one "
                "this ring may have"),
        mayPass(R"re(MSHWt1 \(\d+, \d+\) "Mass of Sample Ring)re", "neighbour",
                "rings of one set weigh alike and hold like masses of one soil, within the spread of its density"),
    };
}

// The excuses follow how much each input bears on the result. The can number is a label, so any
// slip in it passes; the assumed water content is only an aim, so four kinds pass; the weighings,
// which do set the density and water content, are excused for a neighbour's value alone.
QList<SlipThatMayPass> compactionSlips()
{
    // The two MSHWt entries are told apart by caption, not by cell: the second takes any row, row
    // 1 included, but needs "Wt. of Can + Wet Soil" or its dry twin. The dots and plus signs are
    // escaped so that they stand for themselves.
    return {
        mayPass(R"re(MSHWt \(1, \d+\) "Moisture can No)re", "*",
                "a can's number is the label on its side: any number names a can, and none is weighed"),
        mayPass(R"re(MSHDensity \(0, \d+\) "Assumed Water Content)re", "/10 /100 digit-dropped neighbour",
                "the water content a point is mixed to is the technician's aim before the cans are weighed, from a dry "
                "gravel's 1 % to the next point's aim; the cans give the point's own"),
        mayPass(R"re(MSHDensity \(1, \d+\) "Wt\. of Soil \+ Mold)re", "neighbour",
                "the points of one curve hold masses of soil within a few percent of each other's: the next point's "
                "weighing gives a dry density within the curve's own span"),
        mayPass(R"re(MSHWt \(\d+, \d+\) "Wt\. of Can \+ (Wet|Dry) Soil)re", "neighbour",
                "the cans of one test hold like masses of soil: the next can's weighing moves a water content by less "
                "than the percent two cans of one point may differ by"),
    };
}

// One pattern serves both MSHChead and MSHFhead, since the readings of either are excused for the
// same reason. The .* skips the cell numbers, so the caption alone picks the columns.
QList<SlipThatMayPass> permeabilitySlips()
{
    // In the optional group (ho |h1 )? the blank belongs to the group, so "Head (cm)", "Head ho
    // (cm)" and "Head h1 (cm)" all match with single blanks. With the blank outside, the plain
    // "Head (cm)" would need two and would drop out.
    return {
        mayPass(R"x(MSH[CF]head .*"(Temp\. \(celsius\)|Head (ho |h1 )?\(cm\)|Discharged \(cc\)|Time \(sec\))")x",
                "neighbour",
                "a run steps through its heads, volumes, times and temperatures: the next reading's value is one of "
                "this specimen's, moving its coefficient within the run's own scatter"),
        mayPass(R"x(txtDiaBurette)x", "digit-dropped",
                "a standpipe of 15 mm instead of 12.5 mm is a standpipe of the falling-head apparatus too"),
        mayPass(R"x(txtWcontent)x", "/10 /100 digit-dropped",
                "a permeameter takes a dry sand of 0.1 to 1 % of water: the water content feeds only the dry density "
                "and void ratio, which stay those of a soil, and less water leaves the voids less full"),
        mayPass(R"x(txtGs)x", "digit-dropped", "solids of 2.2 are those of an organic soil"),
    };
}

// The weighings are excused only for a neighbour's value: a tenth of a weight or a dropped digit
// finds no entry. The natural water content is the reverse, excused for a tenth, a hundredth or a
// dropped digit but not for a neighbour's value.
QList<SlipThatMayPass> varnetteSlips()
{
    // The blank after the bracketed names ends them, so a grid called MSHLL1 would not match. The
    // shrinkage pattern crosses two choices, wet soil or mercury with dish or tray, and so accepts
    // four captions.
    return {
        mayPass(R"re(^(MSHLL|MSHPL) .*"Wt\. of can \+ (wet|dry) soil \(g\)")re", "neighbour",
                "one soil's trials are weighed in like cans with like amounts of soil: the next can's weighing lies "
                "within a gram and moves the water content by about 1 %, within the scatter of the flow curve and of "
                "the threads"),
        mayPass(R"re(^MSHShrinkage .*"Wt\. of (wet soil|mercury) \+ (dish|tray), g")re", "neighbour",
                "one soil's pats are moulded in like dishes and weighed alike: the next pat's weighing lies within a "
                "gram or two and moves the shrinkage limit by less than the pats' own spread"),
        mayPass(R"re("Natural Water Content\(%\)")re", "/10 /100 digit-dropped",
                "a clay near the surface of a dry region holds from about 1 % of water in a desiccated crust upward: "
                "a natural water content a tenth or a hundredth as large is one such a soil has"),
    };
}

// The two temperature entries differ in reach. A calibration point's temperature is excused only
// for a tenth or a hundredth, while a trial's is excused for a dropped digit and a neighbour's
// value as well.
QList<SlipThatMayPass> pemberlinSlips()
{
    // The quote straight before "Temperature" matters: the calibration pattern cannot match a
    // caption that starts with "1. Temperature", which has its own entry below. For a calibration
    // point typed 0.4 instead of 4 the kind is "/10", and the second entry answers; a neighbour's
    // temperature at the same cell gets no answer.
    return {
        mayPass(R"re(^MSHCalibration .*"Flask \+ Water \(g\)")re", "neighbour",
                "a neighbouring calibration point of one flask weighs within about a gram of it (water's density "
                "changes by 0.1 % from 4 to 15 degrees Celsius): the point stays within its curve's spread and the "
                "trials' specific gravities move by under 0.02"),
        mayPass(R"re(^MSHCalibration .*"Temperature \(celsius\)")re", "/10 /100",
                "water from 0 to 4 degrees Celsius is within 0.02 % of its densest, so a point weighed at 0.4 "
                "degrees lies on the flask's curve as at 4; a warmer point typed a tenth is heavier than its flask "
                "can be and is named"),
        mayPass(R"re("1\. Temperature \(Degree Celsius\)")re", "/10 /100 digit-dropped neighbour",
                "a trial's water may stand at any temperature the flask was calibrated over, from its densest at 4 "
                "degrees to 40: the flask + water is read from the calibration there and the trial's Gs moves by "
                "less than the 0.06 two trials of one soil may differ by"),
        mayPass(R"re("(3\. Flask \+ Water \+ Soil|5\. Dry Soil \+ Container|6\. Weight of Container) \(g\)")re",
                "neighbour",
                "one soil's trials are weighed in like flasks and containers with like amounts of soil: the next "
                "trial's weighing lies within a few grams and moves the Gs by less than the 0.06 two trials may "
                "differ by, which the trials' agreement judges"),
    };
}

// These patterns name no grid, only the caption, so they hold for any control of this program that
// carries it. All of them excuse a neighbour's value and nothing else.
QList<SlipThatMayPass> kelpramSlips()
{
    // These are ordinary strings, so each backslash meant for the pattern is doubled and each
    // quote escaped. The quote before "Load" shuts out longer captions such as "Max. Load (kg)",
    // and the one after No.\d allows a single digit: No.3 matches, No.10 does not.
    return {
        mayPass(
            "\"Elongation after Test", "neighbour",
            "plates cut from one plate of steel stretch alike: the next specimen's elongation is one this one gives"),
        mayPass("\"Load \\(kg\\)\"", "neighbour",
                "the grips seat under the first pull: a first reading of no load, the load of the one before it, is a "
                "reading of this test"),
        mayPass(
            "\"Deformation \\(mm\\) No\\.\\d\"", "neighbour",
            "plates of one steel stretch alike under one load, and the dial stands still under the first pull while "
            "the grips seat"),
    };
}

// The column sets keep entries on the same row apart: MSHSwell row 3 is split between column 1, a
// time of day, and columns 3, 5 and 7, the dial readings, and MSHPenetrate1 row 1 between column 0
// and columns 1, 4 and 7. Widening a set could make two entries overlap, and the earlier one would
// then answer for the kinds they share.
QList<SlipThatMayPass> tamselSlips()
{
    // For the swell time, a start at 14.30 becomes 1.43 when divided by ten and 1.30 when the 4 is
    // dropped; both read as hours, so both kinds are listed.
    return {
        mayPass(R"(^MSHWater \(4, [1-6]\))", "/10 /100 digit-dropped",
                "the dry soil in a container weighs over a kilogram: a tin of 25 or 2.5 g for 250 moves its water "
                "content by under a point, still its soil's"),
        mayPass(R"(^MSHWater \(2, [1-6]\))", "neighbour",
                "the wet weights of one condition's containers lie within a few grams: another's moves the water "
                "content by a tenth of a point"),
        mayPass(R"(^MSHCompaction \(4, [1-6]\))", "neighbour",
                "the molds of one condition weigh within a few hundred grams: another's gives a density a few "
                "hundredths off, still its soil's"),
        mayPass(R"(^MSHSwell \(3, [357]\))", "neighbour",
                "a soaked specimen may not swell between two readings: the dial then reads the same"),
        mayPass(R"(^MSHPenetrate1 \(1, 0\))", "/10 /100",
                "the readings before 0.1 in only draw the curve's foot: a piston a thousandth of an inch down is a "
                "depth the dial reads as the piston seats"),
        mayPass(R"(^MSHSwell \(3, 1\))", "/10 /100 digit-dropped",
                "the first reading's time is a time of day: 1.43 or 1.30 is an hour a soak can start at"),
        mayPass(R"(^MSHPenetrate1 \(1, [147]\))", "/10 /100 digit-dropped neighbour",
                "right after the piston seats the dial reads little: a tenth, a hundredth or the reading beside it is "
                "one the ring gives there"),
        mayPass(R"(^txtK\b)", "/10 digit-dropped",
                "a ring of 1 lb/div is a soft-soil ring: the ratios it gives, a tenth of a base course's, are a "
                "subgrade's"),
    };
}

// A dropped digit turns a 3.5 inch thickness into 3, a 7.25 inch width into 7.5 and a 1.5 inch
// splice plate into 1, all sizes the reasons accept. The weight alone is also excused for a tenth
// and for a neighbour's value, because no typed length is there to hold it against.
QList<SlipThatMayPass> dunvierSlips()
{
    // Only letter case may differ between these captions and the description; any other change of
    // wording stops the match, and the slip is then no longer excused.
    return {
        mayPass("\"Thickness of Specimen \\(inch\\)\"", "digit-dropped",
                "joint members are sawn 1 1/2 to 4 inches thick: 3 inches for 3.5 is a member of this test, and the "
                "bolt fits it"),
        mayPass("\"Width of Specimen \\(inch\\)\"", "digit-dropped",
                "joint members are sawn 3 1/2 to 11 inches wide: 7.5 for 7.25 is a member of this test"),
        mayPass("\"Thickness of Splice Plated \\(inch\\)\"", "digit-dropped",
                "splice plates are 1/4 inch steel to 2 inch timber: 1 inch for 1.5 is a plate of this test"),
        mayPass("\"Weight of Specimen \\(g\\)\"", "/10 neighbour digit-dropped",
                "a specimen's length is not typed and runs 20 to 100 cm: a tenth of its weight, another specimen's or "
                "a digit fewer is a specimen as short of a light wood"),
    };
}

// The 1? after a name makes one entry serve two controls, such as MSHSdata and MSHSdata1, or txtK
// and txtK1. The last entry leaves it out on purpose of reach: a tenth of the ring constant is
// excused for txtK1 only.
QList<SlipThatMayPass> unconfinedSlips()
{
    // txtK1 fits two entries. Asked about "/10", the lookup meets the shared entry first, finds
    // only "digit-dropped" there, goes on and returns the last one. Asked the same about txtK it
    // returns null, as the last pattern needs the 1.
    return {
        mayPass(R"(^MSHSdata1? \(1, 3\) "Water Content)", "/10 /100 digit-dropped",
                "a clay core dried in the store or a soil-cement core holds 0.2 to 2 % of water, as a dry sand does"),
        mayPass(
            R"(^MSHUnconfined1? \(2, 0\) "Deformation Dial)", "/10 digit-dropped",
            "the second dial reading is taken as the load takes hold, at 2 or 2.5 div as readily as at the routine's "
            "25: it still lies between the first and the third"),
        mayPass(R"(^MSHUnconfined1? \(2, 1\) "Load Proving Ring)", "neighbour",
                "the ring still reads 0 at the second reading while the piston seats on the specimen's cap"),
        mayPass(R"(^txtK1? "Proving Ring Constant)", "digit-dropped",
                "a ring of 2 kg/div is as much a proving ring as one of 2.5: only its calibration tells them apart"),
        mayPass(R"(^txtK1 "Proving Ring Constant)", "/10",
                "the remolded specimen, a fraction of the undisturbed one's strength, is loaded on a lighter ring of "
                "about a tenth of the constant"),
    };
}

// Sizes and the greatest deflection are excused for a dropped digit, weights, loads and the
// deflection readings for a neighbour's value, so swapping the kinds between entries would change
// what passes. The specimen number passes whatever the slip, since it only chooses what is drawn.
QList<SlipThatMayPass> ospheldSlips()
{
    // The closing quote and $ in the specimen number's pattern tie it to a description that ends
    // right there. With "*" as its kind, a looser pattern would excuse every slip in whatever else
    // it happened to match.
    return {
        mayPass("\"Dimension (Width|Depth)\\(cm\\)\"", "digit-dropped",
                "the standard 5 cm section is sawn to within some millimetres: a beam 5.2 or 5.4 cm across is a beam "
                "of this test"),
        mayPass("\"Weight \\(g\\) (Before|After)\"", "neighbour",
                "beams sawn from one board to one size weigh within some percent of each other"),
        mayPass("\"Max\\. Load \\(kg\\)\"", "neighbour",
                "beams of one board break within some percent of each other's load"),
        mayPass("\"Max\\. Def\\. \\(cm\\)\"", "digit-dropped",
                "beams of one wood deflect at failure within some tenths of a centimetre of each other"),
        mayPass("\"Center Deformation \\(cm\\) No\\.\\d\"", "neighbour",
                "beams of one board deflect alike under one load, and a beam seats on its supports under the first "
                "load with no deflection read"),
        mayPass(R"re(^txtNo "Specimen number"$)re", "*",
                "the specimen number only picks which beam the graph and the line are drawn for: no size, load or "
                "deflection of the test is read from it"),
    };
}

// A container's own mass is excused for four kinds of slip, but a mass that includes soil or sand
// only for a neighbour's value, since a tenth of such a weighing is no weighing of the kind the
// reasons describe.
QList<SlipThatMayPass> marrowickSlips()
{
    // The bar in the middle of the first pattern splits it in two whole alternatives: the jar
    // weighings in MSHWsand, MSHVolume or MSHDsand, and the mold weighing in MSHDsand alone. Each
    // half therefore spells out its own grid name and cell numbers.
    return {
        mayPass(
            R"re(MSH(Wsand|Volume|Dsand) \(\d+, \d+\) "(Initial|Final) Mass of Sand \+ Jar \+ Cone|MSHDsand \(\d+, \d+\) "Mass of Mold \+ Sand)re",
            "neighbour",
            "the jar is filled to one mark and the calibrations agree within 1 %: the next determination's or "
            "hole's weighing is one this one may read"),
        mayPass(R"re(MSHWsoil \(2, \d+\) "Mass of Pan)re", "/10 /100 digit-dropped neighbour",
                "the soil dug from a hole is weighed in a pan, a bag of a few grams or on a balance tared with it: any "
                "of these is a container's mass"),
        mayPass(R"re(MSHWsoil \(1, \d+\) "Mass of Wet Soil \+ Pan)re", "neighbour",
                "holes dug alike in one fill hold masses of soil within about a tenth of each other's"),
        mayPass(R"re(MSHWater \(\d+, \d+\) "Mass of (Wet|Dry) Soil \+ Can)re", "neighbour",
                "the cans of one fill hold like masses of soil, and the next can's weighing gives a water content such "
                "a fill holds"),
        mayPass(R"re(MSHWater \(3, \d+\) "Mass of Can)re", "/10 /100 digit-dropped neighbour",
                "moisture cans run from a foil dish of a few grams to a tin of some hundred grams, and 0 on a balance "
                "tared with the can: each of these is a can's mass"),
        mayPass(
            R"re(MSHSummary \(1, \d+\) "Maximum Dry Density in Laboratory)re", "digit-dropped neighbour",
            "the maximum dry densities of one fill's compaction tests lie within a few hundredths, and one of 1.2 to "
            "2.0 g/cm3 is a compacted soil's whose relative compaction stays one a field gives"),
    };
}

// Both entries excuse a neighbour's value only, because the specimens of a lot share one size. A
// tenth of a width or a dropped digit finds nothing here.
QList<SlipThatMayPass> taviscotSlips()
{
    // The first pattern crosses before and after with three dimensions, so it stands for six
    // captions; the second stands for two.
    return {
        mayPass(R"re("(Before|After) Oven (Width|Thickness|Length) \(mm\)")re", "neighbour",
                "the specimens of one lot are sawn to one size: the next specimen's width, thickness or length lies "
                "within a millimetre or so of this one's and gives a shrinkage within the lot's own spread"),
        mayPass(R"re("(Before|After) Oven Weight \(gm\)")re", "neighbour",
                "specimens of one lot and size weigh within a few tenths of a percent of each other: the next "
                "specimen's weight moves the moisture content by less than the lot's own spread"),
    };
}

// The caption "Depth(m) To" occurs in both MSHDatainvest and MSHData1 with different excuses: a
// sample's foot passes for a dropped digit only, a stratum's also for a tenth or a hundredth. The
// grid name in front is what keeps them apart, so it must stay in both patterns.
QList<SlipThatMayPass> investigationSlips()
{
    // The strength entry lists "x10" beside "/10" because its range spans two powers of ten: 3
    // t/m2 typed as 30 or as 0.3 still lies within the 0.3 to 30 its reason gives. The caret in
    // t/m\^2 is escaped, as a bare one would mean the start of the text and never match there.
    return {
        mayPass(R"re(^MSHDatainvest .*"Depth\(m\) From")re", "/10 /100",
                "a tube is pushed from any depth above its foot: a sample taken from near the surface down to its To "
                "is a sample of the boring, and its recovery is judged against that length"),
        mayPass(R"re(^MSHDatainvest .*"Depth\(m\) To")re", "digit-dropped",
                "a shorter push of the tube (0.5 for 0.75 m) is still a sample deeper than its From, its recovery "
                "judged against the shorter length"),
        mayPass(R"re(^MSHData1 .*"Depth\(m\) To")re", "/10 /100 digit-dropped",
                "a boring's strata are drawn where they were seen: a layer's foot above the next layer's top leaves "
                "a depth no sample came up from undescribed, as a log may"),
        mayPass(R"re("Water Content \(%\)")re", "/10 /100 digit-dropped neighbour",
                "above the water table a sand or a dried crust holds a few percent of water, and air-dry soil "
                "down to a few tenths: such a sample is one of the boring; the next sample's water content is that "
                "of the same stratum"),
        mayPass(R"re("Varnette Limit\(%\) [LP]\.L\.")re", "neighbour",
                "the next sample's limits are those of a like soil of the same stratum, below the U-line and the "
                "liquid limit above the plastic"),
        mayPass(R"re("Wet Unit Weight \(t/m\^3\)")re", "digit-dropped neighbour",
                "a soft organic clay weighs about 1.5 t/m3 and the next sample one of its stratum: both lie among the "
                "0.9 to 2.6 t/m3 soils weigh, with no more water than a cubic metre holds"),
        mayPass(R"re("Shear Strength Su\(t/m\^2\)")re", "x10 /10 digit-dropped neighbour",
                "a boring's clays run from very soft, about 0.3 t/m2, to hard, about 30 t/m2: a strength ten times "
                "as large or small, or the next sample's, is one its samples hold"),
        mayPass(R"re("SPT")re", "digit-dropped neighbour",
                "a very soft clay gives N of 1 or 2 blows, and the next spoon's count is one of the same stratum"),
        mayPass(R"re("Recovery Length \(m\)")re", "/10 /100 digit-dropped neighbour",
                "a sample may come up with any part of its length, down to none from a loose sand that runs out of "
                "the tube: any recovery up to the sample's length is a reading"),
    };
}

// A neighbour's tare is the one slip excused for a sieve's own weight; a tenth of it or a dropped
// digit finds no entry.
QList<SlipThatMayPass> sieveSlips()
{
    // "Seive" is matched letter by letter, so the spelling here has to stay the same as the
    // caption's in the description.
    return {
        mayPass(R"x(MSHSieve .*"Weight Seive \(g\)")x", "neighbour",
                "the sieves of one nest weigh within a few percent of each other: a neighbour's tare keeps the total "
                "retained within the 0.5 % the report allows"),
    };
}

// A count of 12 with a digit dropped becomes 1 or 2, which the reason accepts as a count in very
// soft ground. The pattern names no grid and has both quotes, so it takes exactly this caption
// wherever it stands.
QList<SlipThatMayPass> zobrintalSlips()
{
    return {
        mayPass(R"re("Blows per 20 cm")re", "digit-dropped neighbour",
                "a probe's count changes from one 20 cm to the next by a few blows as the soil changes, and a very "
                "soft clay or a peat lens takes a single blow: the next layer's count or one blow is a count of this "
                "probing"),
    };
}

// The inputs are found by control name alone, with neither ^ nor \b, so a longer name containing
// one of these would match as well.
QList<SlipThatMayPass> hydrometerSlips()
{
    // For a correction of 0.5, a tenth gives 0.05 and dropping the 5 leaves 0, the two values the
    // txtCt reason names. The other inputs here are excused for a dropped digit only.
    return {
        mayPass(R"x(txtCm)x", "digit-dropped", "a meniscus of 1 division is a 152H's usual one"),
        mayPass(R"x(txtCd)x", "digit-dropped",
                "a zero correction of 5 divisions is that of the usual dispersing agent"),
        mayPass(R"x(txtCt)x", "/10 /100 digit-dropped",
                "a 151H's temperature correction crosses 0 near 20 degrees: 0.05 or 0 is that of a suspension there"),
        mayPass(R"x(txtDia)x", "digit-dropped", "a jar of 8.5 cm is a 1000 ml sedimentation cylinder as well"),
    };
}

// Load and area are excused for different kinds: dropping the 3 from 0.3275 gives 0.275 and
// passes, while a neighbour's load does not, and for the area it is the other way round.
QList<SlipThatMayPass> strevannaSlips()
{
    return {mayPass(R"re(^MSHCompress .*"Max\. Load \(MN\)"$)re", "digit-dropped",
                    "a load read to the ten-thousandth of a meganewton with its first decimal dropped (0.3275 as "
                    "0.275) is a fifth lower, still a load its type's bricks break at: bricks of one lot scatter by "
                    "about a fifth about their mean"),
            mayPass(R"re(^MSHCompress .*"Area \(m\^2\)"$)re", "neighbour",
                    "the bed faces of one lot of unlisted bricks differ by a millimetre in length: the neighbour's "
                    "typed area, some tenths of a percent off, is one this brick's bed face has")};
}

// The input is a grade rather than a measured number, so the only slip listed is taking the
// neighbour's.
QList<SlipThatMayPass> absorptionSlips()
{
    return {mayPass(R"re(^MSHAbsorp .*"Brick Type"$)re", "neighbour",
                    "the type is the laboratory's grade of the brick, read from no weight: a brick of a size typed "
                    "outside the lists weighs and takes up water alike under either type")};
}

// The specimen number passes for any slip, whereas sizes, weight and load pass only for a
// neighbour's value.
QList<SlipThatMayPass> splittingSlips()
{
    // The pattern lets any of the four names stand with either unit, so "Pmax (kg)" and "Diameter
    // (cm)" both match without an entry each.
    return {mayPass(R"re(^MSHCompress .*"Specimen"$)re", "*",
                    "a specimen's number only tells the cylinders apart: no size, weight or load of the test is read "
                    "from it"),
            mayPass(R"re(^MSHCompress .*"(Diameter|Length|Weight|Pmax) \((cm|kg)\)"$)re", "neighbour",
                    "cylinders cast from one batch in one mould size differ by a millimetre in size, some grams in "
                    "weight and a few percent in load: the neighbour's value is one this cylinder can have")};
}

// Only a neighbour's load is excused; a tenth of the load or a dropped digit finds no entry for
// this program.
QList<SlipThatMayPass> weldsSlips()
{
    return {mayPass(R"re(^MSHWelds .*"Maximum Load \(kg\)"$)re", "neighbour",
                    "the three specimens of one order are cut from plates of like grade to like sections and break "
                    "at loads within about a fifth of each other: the neighbour's load over this section is still a "
                    "weld's strength in steel")};
}

// Joins each program's name to its list. A list that is not entered here is never consulted, and
// slips in that program then count as having no excuse.
QHash<QString, QList<SlipThatMayPass>> census()
{
    // The keys are compared exactly, letter case included, unlike the patterns. Should a name be
    // entered twice, the later list replaces the earlier one rather than adding to it. The hash
    // keeps no order among programs, but each list keeps its own, which the lookup relies on.
    return {
        {QStringLiteral("Triaxial"), triaxialSlips()},
        {QStringLiteral("Vornash"), vornashSlips()},
        {QStringLiteral("Hollisand"), hollisandSlips()},
        {QStringLiteral("Compaction"), compactionSlips()},
        {QStringLiteral("Permeability"), permeabilitySlips()},
        {QStringLiteral("Varnette"), varnetteSlips()},
        {QStringLiteral("Pemberlin"), pemberlinSlips()},
        {QStringLiteral("Kelpram"), kelpramSlips()},
        {QStringLiteral("Tamsel"), tamselSlips()},
        {QStringLiteral("Dunvier"), dunvierSlips()},
        {QStringLiteral("Unconfined"), unconfinedSlips()},
        {QStringLiteral("Ospheld"), ospheldSlips()},
        {QStringLiteral("Marrowick"), marrowickSlips()},
        {QStringLiteral("Taviscot"), taviscotSlips()},
        {QStringLiteral("Investigation"), investigationSlips()},
        {QStringLiteral("Sieve"), sieveSlips()},
        {QStringLiteral("Zobrintal"), zobrintalSlips()},
        {QStringLiteral("Hydrometer"), hydrometerSlips()},
        {QStringLiteral("Strevanna"), strevannaSlips()},
        {QStringLiteral("Absorption"), absorptionSlips()},
        {QStringLiteral("Splitting"), splittingSlips()},
        {QStringLiteral("Welds"), weldsSlips()},
    };
}

} // namespace

// Returns the program's entries, or an empty list for an unknown name, so callers can loop over
// the result without a test. The reference stays good until the program ends, and
// slipThatMayPass() depends on that: returning a copy instead would leave its pointers dangling.
const QList<SlipThatMayPass> &slipsThatMayPass(const QString &program)
{
    // Built on the first call and kept, with the language guarding the setup if several threads
    // arrive at once. Being const, the table is never changed afterwards, so references into it
    // hold.
    static const QHash<QString, QList<SlipThatMayPass>> table = census();
    static const QList<SlipThatMayPass> none;
    // constFind() neither inserts a missing name nor copies the list, as operator[] or value()
    // would.
    const auto it = table.constFind(program);
    // Both branches are const lists that outlive the call, so the result refers to one of them and
    // not to a temporary.
    return it == table.cend() ? none : *it;
}

// Returns the first entry whose pattern is found in the description and whose kinds include the
// one asked for, or null when there is none. The pointer leads into the static table: the caller
// must not delete it and may keep it.
const SlipThatMayPass *slipThatMayPass(const QString &program, const QString &described, const QString &kind)
{
    for (const SlipThatMayPass &p : slipsThatMayPass(program)) {
        // The pattern is compiled anew for every entry on every call. It is searched for anywhere
        // in the description unless it carries its own ^ or $. A pattern that does not compile
        // never matches, so a mistake in one silences its entry instead of stopping the lookup.
        const QRegularExpression input(p.input, QRegularExpression::CaseInsensitiveOption);
        // Both conditions must hold in the same entry; if the input fits but the kind does not,
        // the loop goes on, as a later entry may cover that input. The kinds are split at blanks
        // and compared as whole words, so "/10" is not found in a list holding just "/100". The
        // "*" counts only when it is the whole string.
        if (input.match(described).hasMatch() &&
            (p.slips == QLatin1String("*") || p.slips.split(u' ', Qt::SkipEmptyParts).contains(kind)))
            return &p;
    }
    // Null means that no entry excuses this slip, either because none fits or because the program
    // has no list.
    return nullptr;
}

} // namespace gv
