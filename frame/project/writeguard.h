#pragma once
// What every write the user asks for passes before it reaches the open project file (the form's Save, the
// preview's brand choice): a file another program holds is said at once, a file deleted or replaced by another one
// (another test's tables) is refused, and a file another program changed since it was read is written only on the
// user's word.
#include "frame/project/projecttables.h"
#include "platform/database.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace gv {

// The engine's wait for a file another program holds while a write the user asked for runs: the user hears of it
// within a second rather than after the engine's usual ten.
inline constexpr int kUserWriteBusyWait = 500;

enum class WriteClearance {
    Write,     // write now
    Refused,   // not written: `cause` says why (the caller says it in its own sentence)
    ReadAgain, // the user chose to keep what the file holds: the form reads it again
    Held,      // not written, and already said (in use) or the user chose to do neither for now
};

// Checks the open project `db` before a write the user asked for. `tables` are the test's own: a file without one
// of them with its columns was replaced by another test's file. `over` is the window the boxes stand over,
// `questionTitle` the title of the question on a file changed elsewhere, `retry` what the user does again later
// ("Save"). A refusal's `cause` names the file ("the project file "…" was replaced by another file").
// A write of one `part` of the project (the brand "Geo Lab") asks about that part alone; its Yes writes over the
// file that part only, and the form's own next Save still asks before it writes the rest over the file.
WriteClearance clearProjectWrite(QWidget *over, Database &db, const QList<ProjectTable> &tables,
                                 const QString &questionTitle, const QString &retry, QString *cause,
                                 const QString &part = {});

// The window that owns an open project (a test form): a window it opened (its preview) writes through it, so every
// write passes the same checks.
class ProjectWriter {
public:
    virtual ~ProjectWriter() = default;
    // clearProjectWrite with the owner's tables; ReadAgain has the owner read the file again once `over` is done.
    virtual WriteClearance clearWrite(QWidget *over, const QString &retry, QString *cause,
                                      const QString &part = {}) = 0;
};

// The project writer `widget` belongs to: itself or the nearest of the windows it stands on; none when there is none.
ProjectWriter *projectWriterOf(QWidget *widget);

// True when the engine's text is its refusal of a file another program holds locked.
bool heldLocked(const QString &engineText);
// A project file another program holds so that it cannot be read now, said at once: `retry` is what the user does
// again in a moment ("click it in the list").
QString inUseNow(const QString &shown, const QString &retry);

// Opens `path` into `db` for a write the user asked for, the engine's wait kept to kUserWriteBusyWait for as long
// as the connection stands: Held when another program holds the file so that it could not be read, or so that a
// write would have to wait for it (said at once by the caller, not after the engine's wait).
enum class UserOpen { Open, Held, Failed };
UserOpen openForUserWrite(Database &db, const QString &path);

// Runs `write` with the engine's wait for another program kept to kUserWriteBusyWait; the wait is restored after.
bool withShortBusyWait(Database &db, const std::function<bool()> &write);

} // namespace gv
