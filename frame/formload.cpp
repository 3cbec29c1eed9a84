/*
 * Opens the recent project for a form and reads its header, with two kinds of failure. If the
 * project can't be opened, the returned path stays empty. If only the header can't be read, ok()
 * is still true while head is empty, so a caller has to test head before it calls showFormHeader.
 */
#include "frame/formload.h"

#include "frame/connections.h"
#include "frame/generaldata.h"
#include "platform/messages.h"

namespace gv {

FormProject openFormProject(QWidget *form, Database &db, const QString &filePanelPage)
{
    FormProject project;
    const RecentProject recent = openRecentProject(ProgramFolder(), db);
    // Set before the check, so the early return carries it too.
    project.recentPath = recent.path;
    if (!recent.ok()) {
        Messages::show(form, QStringLiteral("Warning"),
                       recent.error + QStringLiteral("\nChoose a project on the page \"%1\".").arg(filePanelPage),
                       Messages::Icon::Critical);
        return project;
    }
    project.path = recent.path;
    project.head = readHeader(db);
    // Both texts go into one arg call, so a "%2" inside the path isn't taken for a placeholder.
    if (!project.head)
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("The general data of \"%1\" cannot be read. %2").arg(recent.path, db.lastError()),
                       Messages::Icon::Critical);
    return project;
}

void showFormHeader(QWidget *form, GeneralDataPanel &panel, const ProjectHeaderRecord &head)
{
    if (!panel.showHeader(head))
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("The date of test \"%1\" is not a date; today's date is shown.")
                           .arg(head.value(QStringLiteral("project_date"))),
                       Messages::Icon::Exclamation);
}

} // namespace gv
