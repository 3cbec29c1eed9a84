/*
 * Waits for the fonts first, then starts the database driver's warm-up.
 */
#include "frame/suiteapplication.h"

namespace gv {

SuiteApplication::SuiteApplication(int &argc, char **argv) : m_app(argc, argv)
{
    m_fonts.wait();
    m_driver.emplace();
}

} // namespace gv
