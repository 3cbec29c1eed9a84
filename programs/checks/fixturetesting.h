#pragma once
// The checks that walk the program list on its fixtures: each program on its fixture, on its large fixture, and on
// the large fixture as a slip of the hand types it (every number a hundred times as large).
#include "platform/database.h"
#include "platform/textnum.h"
#include "programs/registry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gv {

enum class Fixture { Usual, Large, Slip };

// Every number of the project's test tables (HEAD and the keys that number rows kept) made a hundred times as large
// where the larger text still fits its column: the values a cm or kg figure typed into a mm or g box gives.
inline bool slipOfTheHand(const QString &path)
{
    Database db;
    if (!db.open(path))
        return false;
    const std::optional<Rows> tables = db.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name <> 'HEAD'"));
    if (!tables)
        return false;
    return db.inTransaction([&] {
        for (const QStringList &t : tables->values) {
            const QString table = t.value(0);
            const std::optional<Rows> rows = db.query(QStringLiteral("SELECT rowid, * FROM \"%1\"").arg(table));
            if (!rows)
                return false;
            for (int c = 1; c < rows->columns.size(); ++c) {
                // A column that holds each row's number is the table's key.
                bool key = true;
                for (int r = 0; r < rows->size() && key; ++r)
                    key = rows->values[r].value(c).trimmed() == QString::number(r + 1);
                if (key && rows->size() > 0)
                    continue;
                for (int r = 0; r < rows->size(); ++r) {
                    const std::optional<double> v = strictNumber(rows->values[r].value(c));
                    if (!v || *v == 0)
                        continue;
                    // A value whose larger text is too wide for its column is left as it is.
                    db.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?").arg(table, rows->columns[c]),
                            {plainText(*v * 100), rows->values[r].value(0)});
                }
            }
        }
        return true;
    });
}

struct FixtureCase {
    ProgramEntry program;
    Fixture fixture;

    bool large() const { return fixture != Fixture::Usual; }
    // Writes the case's project at path; false when it cannot be made.
    bool make(const QString &programFolder, const QString &path) const
    {
        const auto &maker = large() ? program.makeLargeFixture : program.makeFixture;
        return maker && maker(programFolder, path) && (fixture != Fixture::Slip || slipOfTheHand(path));
    }
};

// Every program of the list on each fixture.
inline std::vector<FixtureCase> fixtureCases(bool slips = false)
{
    std::vector<FixtureCase> cases;
    for (const ProgramEntry &p : programEntries())
        for (Fixture f : {Fixture::Usual, Fixture::Large, Fixture::Slip})
            if (f != Fixture::Slip || slips)
                cases.push_back({p, f});
    return cases;
}

// Names a case in the test's output by its program and fixture.
inline void PrintTo(const FixtureCase &c, std::ostream *out)
{
    *out << c.program.name.toStdString()
         << (c.fixture == Fixture::Slip ? " on its large fixture typed a hundred times as large"
             : c.large()                ? " on its large fixture"
                                        : " on its fixture");
}

inline std::string fixtureCaseName(const ::testing::TestParamInfo<FixtureCase> &info)
{
    return info.param.program.name.toStdString() + (info.param.fixture == Fixture::Slip ? "_slip"
                                                    : info.param.large()                ? "_large"
                                                                                        : "_usual");
}

} // namespace gv
