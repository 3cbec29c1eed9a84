#pragma once
// The first half of every test form's load: open the project named in "FileRecent.txt" and show its HEAD
// row in the general-data panel, telling each failure in a box so the form stays usable.
#include "frame/projectheader.h"
#include "platform/database.h"

#include <QString>
#include <optional>

class QWidget;

namespace gv {

class GeneralDataPanel;

// The project a form has opened: its path (empty when none could be opened) and its header row.
struct FormProject {
    QString path;
    QString recentPath; // the first line of "FileRecent.txt", for the status bar even when it failed
    std::optional<ProjectHeaderRecord> head;
    bool ok() const { return !path.isEmpty(); }
};

// Opens the recent project into db and reads HEAD. A missing recent file or database says so and points to
// the file panel page `filePanelPage`; a missing HEAD row says so and leaves the project open.
FormProject openFormProject(QWidget *form, Database &db, const QString &filePanelPage);

// Shows the header row in the panel; a date that is no date is told in a box and today's date is shown.
void showFormHeader(QWidget *form, GeneralDataPanel &panel, const ProjectHeaderRecord &head);

} // namespace gv
