#pragma once
// The first half of every test form's load: open the project named in "FileRecent.txt" and show its HEAD
// row in the general-data panel, telling each failure in a box so the form stays usable.
#include "frame/project/projectheader.h"
#include "frame/project/projectlock.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"

#include <QString>
#include <functional>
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

// Whether a file name matches a test's pattern ("TRIAXIAL*.mdb") or one of its ";"-joined patterns, without regard
// to case.
bool matchesProjectPattern(const QString &path, const QString &pattern);

// Opens the recent project into db, holding its lock, and reads HEAD. A missing recent file or database, a
// file whose name does not match the test's `pattern`, a file without HEAD (empty or foreign) and a project
// open in another program are each told in a box pointing to the file panel page `filePanelPage`, and leave
// no project open and no lock held. A missing HEAD row is told and leaves the project open: its save inserts it.
// `named` gets the path read from "FileRecent.txt" before any box is shown, so the status bar never names the
// previous project while a failure is told. A HEAD that lacks one of the `needed` columns (another test's layout, a
// damaged header) is refused like a foreign file: the file is left as it was and no lock is kept.
// Every other table of the file must be one of `own` (named in any case) holding at least its key and columns: a
// file of another test is refused by its tables, not only by its header. A file with HEAD alone is a new project.
FormProject openFormProject(QWidget *form, Database &db, ProjectLock &lock, const QString &pattern,
                            const QString &filePanelPage, const std::function<void(const QString &path)> &named = {},
                            const QStringList &needed = {}, const QList<ProjectTable> &own = {});

// Why a project's tables are not those of a test keeping `own`: the first table that is none of them, or one of
// them that lacks a column ("It holds the table …, which this test does not keep."); empty when they all fit.
QString foreignTables(Database &db, const QList<ProjectTable> &own);

// Shows the header row in the panel; a date that is no date is told in a box and today's date is shown.
void showFormHeader(QWidget *form, GeneralDataPanel &panel, const ProjectHeaderRecord &head);

} // namespace gv
