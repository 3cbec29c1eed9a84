#pragma once
// A long walk over one program's inputs run in shares, each a ctest entry of its own (gv_add_per_program_tests in
// programs/CMakeLists.txt): GV_WALK_SHARD "i/n" walks the inputs whose place in the walk's order is i - 1 modulo n,
// so every share meets the start, the middle and the end of the form. Unset, the walk takes every input.
#include <QString>
#include <gtest/gtest.h>

namespace gv {

struct WalkShard {
    int index = 1; // 1 .. count
    int count = 1;

    // Whether the input at `place` (0-based, in the walk's order) is this share's.
    bool takes(qsizetype place) const { return place % count == index - 1; }
    // The first share also runs the checks that walk no inputs.
    bool first() const { return index == 1; }
    // "share 2 of 3", or empty for a whole walk.
    std::string name() const
    {
        return count == 1 ? std::string() : "share " + std::to_string(index) + " of " + std::to_string(count);
    }
};

// The share GV_WALK_SHARD gives; a value that is not "i/n" with 1 <= i <= n fails the test and walks everything.
inline WalkShard walkShard()
{
    const QString given = qEnvironmentVariable("GV_WALK_SHARD");
    if (given.isEmpty())
        return {};
    const QStringList parts = given.split(u'/');
    bool indexRead = false, countRead = false;
    const int index = parts.value(0).toInt(&indexRead), count = parts.value(1).toInt(&countRead);
    if (parts.size() != 2 || !indexRead || !countRead || count < 1 || index < 1 || index > count) {
        ADD_FAILURE() << "GV_WALK_SHARD is \"" << given.toStdString() << "\", not i/n with 1 <= i <= n";
        return {};
    }
    return {index, count};
}

} // namespace gv
