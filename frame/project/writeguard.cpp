#include "frame/project/writeguard.h"

#include "platform/messages.h"

#include <QDir>
#include <QWidget>

namespace gv {

WriteClearance clearProjectWrite(QWidget *over, Database &db, const QList<ProjectTable> &tables,
                                 const QString &questionTitle, const QString &retry, QString *cause,
                                 const QString &part)
{
    const QString file = QDir::toNativeSeparators(db.path());
    const auto refuse = [&](const QString &why) {
        if (cause)
            *cause = why;
        return WriteClearance::Refused;
    };
    if (!db.isOpen())
        return refuse(QStringLiteral("no project database is open"));
    // A file deleted or moved away, or another file moved into its place.
    if (!db.fileGone().isEmpty())
        return refuse(QStringLiteral("the project file \"%1\" is no longer there (or was replaced)").arg(file));
    // A file another program is writing or reading is said at once, rather than after the engine's wait.
    if (db.busyElsewhere()) {
        Messages::show(over, QStringLiteral("Can't update this file."),
                       QStringLiteral("The project file \"%1\" is in use by another program: try %2 again in a "
                                      "moment. Nothing was saved.")
                           .arg(file, retry),
                       Messages::Icon::Information);
        return WriteClearance::Held;
    }
    // A file overwritten in place by another one keeps its name and inode but no longer holds this test's tables
    // with their columns.
    for (const ProjectTable &table : tables) {
        const QStringList have = db.tableColumns(table.name);
        QStringList wanted = table.columnNames();
        if (!table.key.isEmpty())
            wanted << table.key;
        for (const QString &column : wanted)
            if (!have.contains(column, Qt::CaseInsensitive))
                return refuse(QStringLiteral("the project file \"%1\" was replaced by another file").arg(file));
    }
    // A file another program wrote since it was read is never written over without asking.
    if (db.writtenElsewhere()) {
        const QString yes = part.isEmpty()
                                ? QStringLiteral("Yes: save what this form holds over it.")
                                : QStringLiteral("Yes: store %1 in it and nothing else; Save still asks before it "
                                                 "writes what this form holds over it.")
                                      .arg(part);
        const Messages::Answer answer = Messages::show(
            over, questionTitle,
            QStringLiteral("The project file \"%1\" was changed by another program since this form read it.\n"
                           "%2\n"
                           "No: keep what the file holds and show it here (what you typed is dropped).\n"
                           "Cancel: do neither for now.")
                .arg(file, yes),
            Messages::Icon::Question, Messages::Buttons::YesNoCancel);
        if (answer == Messages::Answer::No)
            return WriteClearance::ReadAgain;
        if (answer != Messages::Answer::Yes)
            return WriteClearance::Held;
        // Only the part goes over the other program's change: the file stays one the form has not read.
        if (part.isEmpty())
            db.acceptFileAsIs();
        else
            db.keepWrittenElsewhere();
    }
    return WriteClearance::Write;
}

ProjectWriter *projectWriterOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *writer = dynamic_cast<ProjectWriter *>(w))
            return writer;
    return nullptr;
}

bool heldLocked(const QString &engineText)
{
    return engineText.contains(QLatin1String("locked by another program")) ||
           engineText.contains(QLatin1String("which holds it locked"));
}

QString inUseNow(const QString &shown, const QString &retry)
{
    return QStringLiteral("The project file \"%1\" is in use by another program: %2 again in a moment.")
        .arg(shown, retry);
}

UserOpen openForUserWrite(Database &db, const QString &path)
{
    db.close();
    db.setBusyWait(kUserWriteBusyWait);
    if (!db.open(path))
        return heldLocked(db.lastError()) ? UserOpen::Held : UserOpen::Failed;
    return db.busyElsewhere() ? UserOpen::Held : UserOpen::Open;
}

bool withShortBusyWait(Database &db, const std::function<bool()> &write)
{
    const int previous = db.setBusyWait(kUserWriteBusyWait);
    const bool done = write();
    db.setBusyWait(previous);
    return done;
}

} // namespace gv
