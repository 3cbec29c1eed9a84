#pragma once
// Start-up work that needs nothing of the main thread runs on a second processor while the main thread starts the
// application: reading the font configuration (the first text would otherwise wait for it) and loading the
// database driver (the first project opened would). In a program's main:
//     gv::FontConfigWarmUp fonts;        // first, before the QApplication
//     QApplication app(argc, argv);
//     fonts.wait();                       // before the first widget
//     gv::DatabaseDriverWarmUp driver;    // while the first window is built
#include <thread>

namespace gv {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;
    // Waits until the font configuration is read (so that it is not read twice at once).
    void wait();
    // Whether the process reads the suite's own font configuration (after wait()), not the system's.
    static bool ownConfiguration();

private:
    std::thread m_thread;
};

// Needs the QApplication; it waits for its work before it ends.
class DatabaseDriverWarmUp {
public:
    DatabaseDriverWarmUp();
    ~DatabaseDriverWarmUp();
    DatabaseDriverWarmUp(const DatabaseDriverWarmUp &) = delete;
    DatabaseDriverWarmUp &operator=(const DatabaseDriverWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace gv
