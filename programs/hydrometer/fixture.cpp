// The hydrometer analysis fixture projects, calculated: a 152H test of 50 g of soil with its calibration and nineteen
// readings from a quarter of a minute to two days; and a laboratory's largest realistic test, 100 g of clay read 79
// times over eight days.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/hydrometer/tables.h"

#include <QDateTime>
#include <cmath>

namespace gv {

namespace {

// One reading as typed: date, clock time, elapsed minutes, R and temperature.
struct HydrometerRow {
    QString date, time, elapsed, r, temp;
};

// The project of the set-up (its type "1" 151H, "2" 152H), the four calibration points and the readings (the first
// the start row, its elapsed time, reading and temperature 0), with the calibration and the grain sizes worked.
bool writeHydrometerProject(const QString &programFolder, const QString &path, const QStringList &setup,
                            const char *const calibration[4][3], const QList<HydrometerRow> &rows,
                            const ProjectHeaderRecord &general)
{
    HydrometerTestData data;
    data.setup = setup;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            data.calibration.setCell(r + 1, c, QString::fromLatin1(calibration[r][c]));
    const HydrometerType type = setup[SetupType] == QLatin1String("1") ? HydrometerType::H151 : HydrometerType::H152;
    const CalibrationResult fit = CalculateCalibration(data.calibration, type, data.setup[SetupVolumeTerm]);

    data.readings.setRows(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        data.readings.setCell(i + 1, SizeDate, rows[i].date);
        data.readings.setCell(i + 1, SizeTime, rows[i].time);
        data.readings.setCell(i + 1, SizeElapsed, rows[i].elapsed);
        data.readings.setCell(i + 1, type == HydrometerType::H151 ? SizeR151Reading : SizeR152, rows[i].r);
        data.readings.setCell(i + 1, SizeTemp, rows[i].temp);
    }
    GrainSizeInputs in;
    in.type = type;
    in.gs = data.setup[SetupGs];
    in.f200 = data.setup[SetupF200];
    in.ws = data.setup[SetupWs];
    in.ct = data.setup[SetupCt];
    in.cm = data.setup[SetupCm];
    in.cd = data.setup[SetupCd];
    in.a0 = fit.a0;
    in.b0 = fit.b0;
    in.a1 = fit.a1;
    in.b1 = fit.b1;
    CalculateGrainSize(data.readings, in);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout,
        [](Database &db) { return EnsureHydrometerTables(db).isEmpty(); },
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveHydrometerTestData(db, g, data); }, general);
}

QStringList setupOf(const char *const (&fields)[kSetupFields])
{
    QStringList setup;
    for (const char *f : fields)
        setup << QString::fromLatin1(f);
    return setup;
}

} // namespace

bool makeHydrometerFixture(const QString &programFolder, const QString &path)
{
    const char *const setup[kSetupFields] = {"2",    "152H-07", "6.35", "31.68", "500", "567",  "67",
                                             "1.06", "50",      "0",    "1.0",   "6.0", "2.65", "85.5"};
    const char *const calibration[4][3] = {
        {"0", "24.5", "14.0"}, {"20", "21.2", "14.0"}, {"40", "17.9", "14.0"}, {"60", "14.7", "14.0"}};
    const struct {
        const char *date, *time, *elapsed, *r, *temp;
    } rows[20] = {{"14/12/2026", "08:00", "0", "0", "0"},
                  {"14/12/2026", "", "0.25", "46", "24"},
                  {"14/12/2026", "", "0.5", "44", "24"},
                  {"14/12/2026", "", "1", "42", "24"},
                  {"14/12/2026", "", "2", "40", "24"},
                  {"14/12/2026", "08:04", "4", "37", "24"},
                  {"14/12/2026", "08:08", "8", "34", "24"},
                  {"14/12/2026", "08:15", "15", "31", "24.5"},
                  {"14/12/2026", "08:30", "30", "28", "25"},
                  {"14/12/2026", "09:00", "60", "25", "25"},
                  {"14/12/2026", "09:30", "90", "23.5", "25"},
                  {"14/12/2026", "10:00", "120", "22", "25.5"},
                  {"14/12/2026", "11:00", "180", "20.5", "26"},
                  {"14/12/2026", "12:00", "240", "19", "26"},
                  {"14/12/2026", "14:00", "360", "17.5", "26.5"},
                  {"14/12/2026", "16:00", "480", "16", "26"},
                  {"14/12/2026", "20:00", "720", "15", "25"},
                  {"15/12/2026", "02:00", "1080", "14.5", "23.5"},
                  {"15/12/2026", "08:00", "1440", "14", "23"},
                  {"16/12/2026", "08:00", "2880", "11", "22.5"}};
    QList<HydrometerRow> readings;
    for (const auto &r : rows)
        readings.append({QString::fromLatin1(r.date), QString::fromLatin1(r.time), QString::fromLatin1(r.elapsed),
                         QString::fromLatin1(r.r), QString::fromLatin1(r.temp)});
    return writeHydrometerProject(programFolder, path, setupOf(setup), calibration, readings, fixtureGeneralData());
}

namespace {

// 100 g of a fat clay in a 1000 cm^3 jar, read 79 times from a quarter of a minute to 12000 minutes (the start row
// makes 80): the first minutes closely, then hourly, then every four hours. R falls from 58 to about 16 as
// 58 - 9 log10(t / 0.25), to the half; the room warms and cools between 21.5 and 28.5 degrees. With a 151H the same
// test reads r = 1 + 0.0006 R (1.0348 down to about 1.0096), its calibration r 1.000 to 1.036, its temperature
// correction 0.5.
bool makeLargeProject(const QString &programFolder, const QString &path, HydrometerType type)
{
    const bool h151 = type == HydrometerType::H151;
    const char *const setup[kSetupFields] = {h151 ? "1" : "2", "152H-LAB/2026-7", "8.25", "53.48", "1000.5", "1067.5",
                                             "67",              "0.63",            "100.00", h151 ? "0.5" : "0",
                                             "1.5",             "5.5",             "2.72",   "98.5"};
    const char *const calibration152[4][3] = {
        {"0", "24.5", "14.0"}, {"20", "21.2", "14.0"}, {"40", "17.9", "14.0"}, {"60", "14.7", "14.0"}};
    const char *const calibration151[4][3] = {
        {"1.000", "24.5", "14.0"}, {"1.012", "21.2", "14.0"}, {"1.024", "17.9", "14.0"}, {"1.036", "14.7", "14.0"}};
    QList<double> minutes{0, 0.25, 0.5, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 75, 90, 105, 120};
    while (minutes.last() < 720)
        minutes << minutes.last() + 60;
    while (minutes.size() < 80)
        minutes << minutes.last() + 240;
    const QDateTime start(QDate(2026, 12, 14), QTime(8, 0));
    QList<HydrometerRow> readings;
    for (int i = 0; i < minutes.size(); ++i) {
        const double t = minutes[i];
        const QDateTime at = start.addSecs(qint64(t * 60));
        const bool whole = t == std::floor(t) && t >= 4;
        const double r = i == 0 ? 0 : std::round(2 * (58 - 9 * std::log10(t / 0.25))) / 2;
        // The start row holds no reading: its reading and temperature are the 0 of the start.
        const double temp = i == 0 ? 0 : 25 + 3.5 * std::sin(i * 0.7);
        readings.append({at.date().toString(QStringLiteral("dd/MM/yyyy")),
                         i == 0 || whole ? at.time().toString(QStringLiteral("HH:mm")) : QString(), plainText(t),
                         plainText(h151 && i > 0 ? 1 + 0.0006 * r : r), plainText(std::round(2 * temp) / 2)});
    }
    return writeHydrometerProject(programFolder, path, setupOf(setup), h151 ? calibration151 : calibration152, readings,
                                  largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace

bool makeHydrometerLargeFixture(const QString &programFolder, const QString &path)
{
    return makeLargeProject(programFolder, path, HydrometerType::H152);
}

bool makeHydrometer151LargeFixture(const QString &programFolder, const QString &path)
{
    return makeLargeProject(programFolder, path, HydrometerType::H151);
}

} // namespace gv
