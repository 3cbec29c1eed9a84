#pragma once
// The table checks the specimen-graph programs share: a save the tables refuse writes nothing. Each program's test
// gives its own data, its saves and the places their errors name.
#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace gv {

// A save the tables refuse: `change` made to the program's data of `readings` readings or to blank results, and the
// place its error names.
template <typename Data, typename Results> struct RefusedSave {
    const char *what;
    std::function<void(Data &, Results &)> change;
    int readings;
    const char *named;
};

// Each refused save returns false, names its place in the error and writes nothing: HEAD keeps its project "P",
// reading 1 of the readings table (`table`, its columns `prefix`_load and `prefix`_no) its seeded blank load, and the
// table its 50 seeded rows. `filled(n)` gives the program's data of n readings; `save` writes data and results.
template <typename Data, typename Results, std::size_t N, typename Filled, typename Save>
void expectSavesRefused(Database &db, const char *table, const char *prefix, Filled filled, Save save,
                        const RefusedSave<Data, Results> (&cases)[N])
{
    const QString t = QString::fromLatin1(table), p = QString::fromLatin1(prefix);
    for (const RefusedSave<Data, Results> &c : cases) {
        Data d = filled(c.readings);
        Results r;
        c.change(d, r);
        EXPECT_FALSE(save(d, r)) << c.what;
        EXPECT_TRUE(db.lastError().contains(QString::fromLatin1(c.named)))
            << c.what << ": " << db.lastError().toStdString();
        EXPECT_EQ(firstValue(db, QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("P")) << c.what;
        EXPECT_EQ(firstValue(db, QStringLiteral("SELECT %2_load FROM %1 WHERE %2_no = ' 1'").arg(t, p)),
                  QStringLiteral("   "))
            << c.what;
        EXPECT_EQ(firstValue(db, QStringLiteral("SELECT count(*) FROM %1").arg(t)), QStringLiteral("50")) << c.what;
    }
}

} // namespace gv
