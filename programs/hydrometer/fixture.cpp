// The hydrometer analysis fixture project: a 152H test of 50 g of soil with its calibration and nineteen readings from
// a quarter of a minute to two days, calculated.
#include "programs/fixture.h"
#include "programs/hydrometer/tables.h"

namespace gv {

bool makeHydrometerFixture(const QString &programFolder, const QString &path) {
    HydrometerTestData data;
    const char *const setup[kSetupFields] = {"2",    "152H-07", "6.35", "31.68", "500", "567",  "67",
                                             "1.06", "50",      "0",    "1.0",   "6.0", "2.65", "85.5"};
    for (int f = 0; f < kSetupFields; ++f)
        data.setup[f] = QString::fromLatin1(setup[f]);
    const char *const calibration[4][3] = {
        {"0", "24.5", "14.0"}, {"20", "21.2", "14.0"}, {"40", "17.9", "14.0"}, {"60", "14.7", "14.0"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            data.calibration.setCell(r + 1, c, QString::fromLatin1(calibration[r][c]));
    const HydrometerType type = HydrometerType::H152;
    const CalibrationResult fit = CalculateCalibration(data.calibration, type, data.setup[SetupVolumeTerm]);

    // Date, clock time, elapsed minutes, R and temperature of each reading; the first is the start row.
    const struct {
        const char *date, *time, *elapsed, *r, *temp;
    } rows[20] = {{"14/12/2026", "08:00", "0", "0", "24"},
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
    data.readings.setRows(21);
    for (int i = 0; i < 20; ++i) {
        data.readings.setCell(i + 1, SizeDate, QString::fromLatin1(rows[i].date));
        data.readings.setCell(i + 1, SizeTime, QString::fromLatin1(rows[i].time));
        data.readings.setCell(i + 1, SizeElapsed, QString::fromLatin1(rows[i].elapsed));
        data.readings.setCell(i + 1, SizeR152, QString::fromLatin1(rows[i].r));
        data.readings.setCell(i + 1, SizeTemp, QString::fromLatin1(rows[i].temp));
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
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveHydrometerTestData(db, general, data); });
}

} // namespace gv
