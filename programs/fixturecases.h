#pragma once
// The checks that walk the program list on both fixtures: each program on its fixture and on its large fixture.
#include "programs/registry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gv {

enum class Fixture { Usual, Large };

struct FixtureCase {
    ProgramEntry program;
    Fixture fixture;

    bool large() const { return fixture == Fixture::Large; }
    // Writes the case's project at path; false when it cannot be made.
    bool make(const QString &programFolder, const QString &path) const
    {
        const auto &maker = large() ? program.makeLargeFixture : program.makeFixture;
        return maker && maker(programFolder, path);
    }
};

// Every program of the list on each fixture.
inline std::vector<FixtureCase> fixtureCases()
{
    std::vector<FixtureCase> cases;
    for (const ProgramEntry &p : programEntries())
        for (Fixture f : {Fixture::Usual, Fixture::Large})
            cases.push_back({p, f});
    return cases;
}

// Names a case in the test's output by its program and fixture.
inline void PrintTo(const FixtureCase &c, std::ostream *out)
{
    *out << c.program.name.toStdString() << (c.large() ? " on its large fixture" : " on its fixture");
}

inline std::string fixtureCaseName(const ::testing::TestParamInfo<FixtureCase> &info)
{
    return info.param.program.name.toStdString() + (info.param.large() ? "_large" : "_usual");
}

} // namespace gv
