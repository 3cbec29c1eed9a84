#pragma once
// The application object every program of the suite starts with: the font configuration is read on a second
// processor while the QApplication is made, and the database driver loads while the first window is built.
#include "platform/startup.h"

#include <QApplication>
#include <optional>

namespace gv {

class SuiteApplication {
public:
    // argc must outlive the object, as QApplication requires.
    SuiteApplication(int &argc, char **argv);
    QApplication &app() { return m_app; }

private:
    FontConfigWarmUp m_fonts; // started before the QApplication, waited for before the first widget
    QApplication m_app;
    std::optional<DatabaseDriverWarmUp> m_driver;
};

} // namespace gv
