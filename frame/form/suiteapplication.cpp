#include "frame/form/suiteapplication.h"

#include "platform/classicstyle.h"

namespace gv {

SuiteApplication::SuiteApplication(int &argc, char **argv) : m_app(argc, argv)
{
    m_fonts.wait();
    useClassicFrameStyle();
    m_driver.emplace();
}

} // namespace gv
