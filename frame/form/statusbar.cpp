/*
 * Builds a two-panel status bar whose one-second timer rewrites the clock, while the database
 * panel changes only when a path is set.
 */
#include "frame/form/statusbar.h"

#include "platform/textnum.h"

#include <QDateTime>
#include <QLabel>

namespace gv {

ProgramStatusBar::ProgramStatusBar(QWidget *parent)
    : QStatusBar(parent), m_database(new QLabel(this)), m_clock(new QLabel(this))
{
    setObjectName(QStringLiteral("stbDes"));
    setSizeGripEnabled(false);
    m_database->setObjectName(QStringLiteral("stbPanel1"));
    m_clock->setObjectName(QStringLiteral("stbPanel2"));
    // The stretch of 1 gives this panel the spare width; the clock, added as a permanent widget,
    // stays at the far end.
    addWidget(m_database, 1);
    addPermanentWidget(m_clock);
    connect(&m_timer, &QTimer::timeout, this, &ProgramStatusBar::ShowClock);
    m_timer.start(1000);
}

void ProgramStatusBar::setDatabasePath(const QString &path, const QString &prefix)
{
    // With no project open the panel says so, rather than a prefix naming nothing.
    if (path.isEmpty()) {
        qsizetype blanks = 0;
        // Keeps the prefix's leading blanks so both texts start at the same place: " Database File
        // is " gives one blank before "No project".
        while (blanks < prefix.size() && prefix.at(blanks) == u' ')
            ++blanks;
        m_database->setText(prefix.left(blanks) + QStringLiteral("No project database is open."));
        return;
    }
    m_database->setText(prefix + path);
}

QString ProgramStatusBar::databaseText() const
{
    return m_database->text();
}

void ProgramStatusBar::ShowClock()
{
    m_clock->setText(Format(QDateTime::currentDateTime(), u"hh : mm : ss"));
}

} // namespace gv
