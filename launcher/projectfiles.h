#pragma once
// Project files as the launcher opens, copies and renames them: always through the database engine, so that a save
// killed mid-way (its journal left beside the file) is rolled back first and a copy is one version of the project
// whole. What goes wrong is told in a sentence that names the file and what to do, never in the engine's words.
#include <QString>

namespace gv {

class Database;

// Opens a project file for reading and writing (which rolls back a save killed mid-way). Empty when it is open and
// holds the header table; else why it is no project, as a sentence naming `shown`.
QString openProjectFile(Database &db, const QString &path, const QString &shown);

// The engine's account of a failure on the file `shown`, as a sentence in the launcher's words.
QString plainFailure(const QString &engineText, const QString &shown);

// Copies the project `source` to `target` whole, as the engine restores it; the copy is checked against the source,
// table by table, before it takes the target's name. A target that exists is replaced only with `replace`.
// Empty when done, else a sentence naming the file.
QString copyProjectWhole(const QString &source, const QString &target, bool replace);

// Gives the project `source` the name `target` (which must be free): a whole copy under the new name, checked, and
// only then the old file removed. Empty when done, else a sentence naming the file; the old file stays then.
QString renameProjectWhole(const QString &source, const QString &target);

} // namespace gv
