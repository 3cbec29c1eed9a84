#pragma once
// What the programs' tests share: a project made with its header row.
#include "frame/projectheader.h"
#include "platform/database.h"

#include <gtest/gtest.h>

namespace gv {

// A new project database at path holding the header row of `boxes`; the test fails where it cannot be made.
inline bool makeHeaderedProject(const QString &path, const HeaderBoxes &boxes,
                                HeadLayout layout = HeadLayout::SoilHeadLayout)
{
    EXPECT_EQ(createProjectDatabase(path, layout), QString());
    Database db;
    const bool made = db.open(path) && insertHeader(db, layout, headerFromBoxes(boxes));
    EXPECT_TRUE(made) << path.toStdString();
    return made;
}

} // namespace gv
