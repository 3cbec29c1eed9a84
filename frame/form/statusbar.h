#pragma once
// The status bar of a test form: panel 1 names the open database, panel 2 shows a clock ticking every second.
#include <QStatusBar>
#include <QTimer>

class QLabel;

namespace gv {

class ProgramStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit ProgramStatusBar(QWidget *parent = nullptr);
    // Panel 1: the prefix ("Database File is ", in some programs with a leading blank) and the path; without a
    // path, "No project database is open.".
    void setDatabasePath(const QString &path, const QString &prefix = QStringLiteral("Database File is "));
    QString databaseText() const;
    // Writes the time as "hh : mm : ss" into panel 2.
    void ShowClock();

private:
    QLabel *m_database;
    QLabel *m_clock;
    QTimer m_timer;
};

} // namespace gv
