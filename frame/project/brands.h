#pragma once
// The brand database "BrandList.mdb" (table BrandList1) and the logo files of its "BrandList" folder.
#include "platform/database.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace gv {

// One row of BrandList1: the key, the laboratory name and the logo's file name inside "BrandList".
struct BrandRecord {
    QString keyId;
    QString name;
    QString brandPath;
};

// The CREATE statement of table BrandList1.
QString createBrandTableStatement();

// Path of "BrandList.mdb" in a program folder (ending with "/").
QString brandDatabasePath(const QString &folder);

// Creates an empty "BrandList.mdb" with its table when the file is missing; returns an error text, empty on success.
// Every caller is a window the user opened: a list another program holds is refused within the short wait of a
// read the user asked for, not the engine's.
QString ensureBrandDatabase(const QString &folder);

// Every brand in key order; no value (and the database's error set) when the table cannot be read.
std::optional<QList<BrandRecord>> listBrands(Database &brands);

// The first brand with this name, or with this logo file name; no value when none matches or the query fails.
std::optional<BrandRecord> brandByName(Database &brands, const QString &name);
std::optional<BrandRecord> brandByPath(Database &brands, const QString &brandPath);

// Whether a logo name is a bare file name (no folder part, not "." or ".."), so it stays inside "BrandList".
bool isBareFileName(const QString &brandPath);

// The logo file of a brand: folder + "BrandList/" + the bare file name; empty when the name is not bare.
QString logoFilePath(const QString &folder, const QString &brandPath);

// Loads a brand's logo; a null image and the reason in `error` when the name is not bare or the file unreadable.
QImage loadLogo(const QString &folder, const QString &brandPath, QString *error = nullptr);

} // namespace gv
