#pragma once
// The application object every program of the suite starts with: the font configuration is read on a second
// processor while the QApplication is made, the Thai word dictionary and the database driver load while the first
// window is built.
#include "platform/startup.h"

#include <QApplication>
#include <optional>

namespace gv {

// From here on SIGTERM (a logout, a shutdown) ends every event loop of the application: the program ends as a close
// does, asking nothing and storing nothing. A box standing then is closed as without a button (Cancel, No or OK), and
// no box is shown after it. Installed once; a second call does nothing.
void endProgramOnTerminate(QCoreApplication &app);

class SuiteApplication {
public:
    // argc must outlive the object, as QApplication requires.
    SuiteApplication(int &argc, char **argv);
    QApplication &app() { return m_app; }
    // Before the first Thai text is put into a widget: waits for the Thai word dictionary (see ThaiBreaksWarmUp).
    void waitForThaiText() { m_thai.wait(); }

private:
    FontConfigWarmUp m_fonts; // started before the QApplication, waited for before the first widget
    ThaiBreaksWarmUp m_thai;  // started before the QApplication, waited for before the first Thai text
    QApplication m_app;
    std::optional<DatabaseDriverWarmUp> m_driver;
};

} // namespace gv
