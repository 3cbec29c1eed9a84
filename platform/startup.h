#pragma once
// Start-up work that needs nothing of the main thread runs on a second processor while the main thread starts the
// application: reading the font configuration (the first text would otherwise wait for it), loading the Thai word
// dictionary (the first Thai text laid out would) and loading the database driver (the first project opened
// would). In a program's main:
//     gv::FontConfigWarmUp fonts;        // first, before the QApplication
//     gv::ThaiBreaksWarmUp thai;
//     QApplication app(argc, argv);
//     fonts.wait();                       // before the first widget
//     thai.wait();                        // before the first Thai text is put into a widget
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

// Thai text is broken into words with a dictionary that its first layout loads (some ten milliseconds); this loads
// it. The loading is not safe to run twice at once, so no Thai text is laid out before wait(): call it before the
// first Thai text is put into a widget (a project's data loaded, a window of Thai captions built).
class ThaiBreaksWarmUp {
public:
    ThaiBreaksWarmUp();
    ~ThaiBreaksWarmUp();
    ThaiBreaksWarmUp(const ThaiBreaksWarmUp &) = delete;
    ThaiBreaksWarmUp &operator=(const ThaiBreaksWarmUp &) = delete;
    void wait();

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
