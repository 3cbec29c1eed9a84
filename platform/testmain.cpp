// Runs every GoogleTest case inside one QApplication, so widget, painter and font code works headless.
#include "platform/builtfoldertesting.h"
#include "platform/classicstyle.h"
#include "platform/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The font configuration the programs read, so that what the tests measure is what the forms show.
    gv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    gv::useClassicFrameStyle();
    // Run by hand from the build, a test finds the programs and the printer module in build/bin as ctest gives them.
    gv::findProgramFolderBesideTests();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
