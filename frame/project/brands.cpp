/*
 * Keeps the brand list of a program folder in a small database and turns a stored logo name into a
 * picture. A caller has the database made first, then opens it on a connection of its own and
 * hands that to the lookups. The two single-brand lookups share one helper, so a failed query and
 * an empty result both come back as no value, with the reason left in the connection. Logo files
 * are reached through a path builder that refuses all but bare file names.
 */
#include "frame/project/brands.h"

#include "frame/project/writeguard.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace gv {

namespace {

BrandRecord brandOf(const Rows &rows, int row)
{
    return {rows.value(row, u"Key_ID"), rows.value(row, u"Name"), rows.value(row, u"BrandPath")};
}

std::optional<BrandRecord> firstBrand(Database &brands, const QString &sql, const QString &value)
{
    const auto rows = brands.query(sql, {value});
    if (!rows)
        return std::nullopt;
    if (rows->isEmpty()) {
        // Finding no row is not an error to the database, so the text is set here and the caller
        // can read lastError() in either case.
        brands.setError(QStringLiteral("The brand \"%1\" is not in the brand list.").arg(value));
        return std::nullopt;
    }
    return brandOf(*rows, 0);
}

} // namespace

QString createBrandTableStatement()
{
    // BrandPath fits the project_brand column of HEAD (text(50)) that stores it.
    return QStringLiteral("CREATE TABLE BrandList1(Key_ID text(10),Name text(100),BrandPath text(50))");
}

QString brandDatabasePath(const QString &folder)
{
    return folder + QStringLiteral("BrandList.mdb");
}

QString ensureBrandDatabase(const QString &folder)
{
    const QString path = brandDatabasePath(folder);
    Database db;
    db.setBusyWait(kUserWriteBusyWait);
    if (QFileInfo::exists(path)) {
        if (!db.open(path))
            return db.lastError();
        // A file without the table gets it here; a table already present keeps its rows, so a
        // repeated call changes nothing.
        if (db.hasTable(QStringLiteral("BrandList1")) || db.exec(createBrandTableStatement()))
            return QString();
        return db.lastError();
    }
    if (!db.create(path))
        return db.lastError();
    if (!db.exec(createBrandTableStatement())) {
        // The text is taken before close() so that closing cannot alter it. Removing the file
        // keeps a failed call from leaving a database without its table.
        const QString error = db.lastError();
        db.close();
        QFile::remove(path);
        return error;
    }
    return QString();
}

std::optional<QList<BrandRecord>> listBrands(Database &brands)
{
    // Sorting by rowid avoids the text order of Key_ID, which would put "10" before "2".
    const auto rows = brands.query(QStringLiteral("SELECT * FROM BrandList1 ORDER BY rowid"));
    if (!rows)
        return std::nullopt;
    QList<BrandRecord> list;
    for (int r = 0; r < rows->size(); ++r)
        list.append(brandOf(*rows, r));
    return list;
}

std::optional<BrandRecord> brandByName(Database &brands, const QString &name)
{
    return firstBrand(brands, QStringLiteral("SELECT * FROM BrandList1 WHERE Name = ? ORDER BY rowid"), name);
}

std::optional<BrandRecord> brandByPath(Database &brands, const QString &brandPath)
{
    return firstBrand(brands, QStringLiteral("SELECT * FROM BrandList1 WHERE BrandPath = ? ORDER BY rowid"), brandPath);
}

bool isBareFileName(const QString &brandPath)
{
    const QString name = brandPath.trimmed();
    // Trimming serves only the tests for blank and dot names: " .. " is refused, while " logo.png"
    // passes and keeps its blank. The colon test refuses drive forms such as "C:logo.png".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !brandPath.contains(u'/') &&
           !brandPath.contains(u'\\') && !brandPath.contains(u':') && !brandPath.contains(QChar(0));
}

QString logoFilePath(const QString &folder, const QString &brandPath)
{
    if (!isBareFileName(brandPath))
        return QString();
    return folder + QStringLiteral("BrandList/") + brandPath;
}

QImage loadLogo(const QString &folder, const QString &brandPath, QString *error)
{
    const QString path = logoFilePath(folder, brandPath);
    QString why;
    QImage image;
    if (path.isEmpty()) {
        why = QStringLiteral("The logo \"%1\" is not a file name inside the folder \"BrandList\".").arg(brandPath);
    } else {
        QImageReader reader(path);
        image = reader.read();
        if (image.isNull())
            why = QStringLiteral("The logo file \"%1\" cannot be loaded: %2.").arg(path, reader.errorString());
    }
    // Written on success too, as an empty text, so the reason of an earlier call does not linger
    // in the caller's variable.
    if (error)
        *error = why;
    return image;
}

} // namespace gv
