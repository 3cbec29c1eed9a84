#include "frame/project/writeguard.h"

#include "platform/messages.h"

#include <QDir>
#include <QWidget>

namespace gv {

WriteClearance clearProjectWrite(QWidget *over, Database &db, const QList<ProjectTable> &tables,
                                 const QString &questionTitle, const QString &retry, QString *cause)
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
        const Messages::Answer answer = Messages::show(
            over, questionTitle,
            QStringLiteral("The project file \"%1\" was changed by another program since this form read it.\n"
                           "Yes: save what this form holds over it.\n"
                           "No: keep what the file holds and show it here (what you typed is dropped).\n"
                           "Cancel: do neither for now.")
                .arg(file),
            Messages::Icon::Question, Messages::Buttons::YesNoCancel);
        if (answer == Messages::Answer::No)
            return WriteClearance::ReadAgain;
        if (answer != Messages::Answer::Yes)
            return WriteClearance::Held;
        db.acceptFileAsIs();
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

bool withShortBusyWait(Database &db, const std::function<bool()> &write)
{
    const int previous = db.setBusyWait(kUserWriteBusyWait);
    const bool done = write();
    db.setBusyWait(previous);
    return done;
}

} // namespace gv
