#pragma once
// The project database file and its header table HEAD: one row of general data in one of seven layouts.
#include "platform/database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace gv {

enum class HeadLayout {
    SoilHeadLayout,
    CompactionHeadLayout,
    SieveHeadLayout,
    DensityHeadLayout,
    InvestigationHeadLayout,
    MaterialHeadLayout,
    WideMaterialHeadLayout,
};

struct HeadColumn {
    QString name;
    int width;
};

// The placeholder of an unset header value: four blanks.
inline const QString kUnsetHeaderValue = QStringLiteral("    ");

// The columns of a layout, in table order.
const QList<HeadColumn> &headColumns(HeadLayout layout);
// The CREATE TABLE statement of a layout.
QString createHeadStatement(HeadLayout layout);

// One row of HEAD: values by column name, any case. A column never set reads as empty text.
class ProjectHeaderRecord {
public:
    QString value(const QString &column) const { return m_values.value(column.toLower()); }
    void setValue(const QString &column, const QString &text) { m_values.insert(column.toLower(), text); }
    bool has(const QString &column) const { return m_values.contains(column.toLower()); }

private:
    QHash<QString, QString> m_values;
};

// The general-data boxes of the launcher from which the header row is built.
struct HeaderBoxes {
    QString sample, boring, labName, project, date, soil, location, test, check, depth;
};

// The row the launcher inserts: project_ID is sample and boring joined, extras hold four blanks,
// project_wtable takes the soil box ("Job No.") and project_job the sample box ("Water Table").
ProjectHeaderRecord headerFromBoxes(const HeaderBoxes &boxes);

// Path of a new project: folder, "/" unless the folder ends with one, prefix, name, ".mdb", trimmed.
QString projectDatabasePath(const QString &folder, const QString &prefix, const QString &name);

// The file-list pattern of a test: the prefix without its "_" and "*.mdb" ("WATER_" -> "WATER*.mdb").
QString projectFilePattern(const QString &prefix);

// Gives file `from` the name `to` only when that name is free, atomically where the file system allows: a file that
// appeared meanwhile is never replaced. An error text, empty on success.
QString renameNoReplace(const QString &from, const QString &to);

// A hidden name beside `target` that no file list shows, ending in ".<kind>" ("creating", "copying"). It is short
// whatever the target's name, so any name the disk holds can be written to, and holds the pid of the writing
// process, so that what a killed process left can be told from a write under way.
QString hiddenBeside(const QString &target, const QString &kind);

// Removes from the folder the hidden files of creations and copies whose process no longer runs (killed mid-way),
// with their journals, and the projects' locks such a process left, quietly; those of a running process, which may
// be writing now, stay.
void removeLeftTemporaries(const QString &folder);

// Creates the project file with its empty HEAD; fails, touching nothing, when the file exists.
// Returns an error text, empty on success. The file is completed under a temporary name in the same folder and
// only then takes its name, so a crash at any moment leaves either no file of that name or a complete one.
// `beforeRename` runs with the completed temporary file just before it is renamed (tests interrupt there).
QString createProjectDatabase(const QString &path, HeadLayout layout,
                              const std::function<void(const QString &temporary)> &beforeRename = {});

// Whether the open database is a project at all: it has the table HEAD (an empty or foreign file has not).
bool hasHeaderTable(Database &db);

// Inserts the header row. A value the user typed that is wider than its column refuses the whole row;
// the derived project_ID and the four-blank placeholders are cut to their column instead.
bool insertHeader(Database &db, HeadLayout layout, const ProjectHeaderRecord &record);

// Rewrites the general-data columns the launcher edits (name, date, location, tested and checked by,
// and for the soil layouts soil or job number, sample or water table, boring, depth).
bool updateGeneralData(Database &db, HeadLayout layout, const ProjectHeaderRecord &record);

// A program's save of its general data, inside the caller's transaction: the row is rewritten as
// updateGeneralData does, or, when HEAD has no row yet, inserted from the record (project_ID from the sample
// and boring values, unset columns four blanks), so the general data is never dropped.
bool saveGeneralData(Database &db, HeadLayout layout, const ProjectHeaderRecord &record);

// Rewrites the named columns of HEAD (every row); the columns must belong to the layout.
bool updateHeaderColumns(Database &db, HeadLayout layout, const QList<QPair<QString, QString>> &values);

// Stores the chosen brand (the logo's file name) in project_brand.
bool storeBrand(Database &db, const QString &brandPath);

// Reads the first row of HEAD; no value (and the database's error set) when HEAD is missing or empty.
std::optional<ProjectHeaderRecord> readHeader(Database &db);

// The chosen brand with blanks removed; empty when none is chosen.
QString readBrand(Database &db);

} // namespace gv
