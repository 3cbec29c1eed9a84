#include "platform/database.h"
#include "platform/qtprint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    gv::Database db;

    void makeTable()
    {
        ASSERT_TRUE(db.create(path("P.mdb"))) << db.lastError().toStdString();
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE DATA(No text(5),Name text(10),Memo text(100))")));
    }
};

TEST_F(DatabaseTest, ValuesRoundTripWithApostrophesAndThaiText)
{
    makeTable();
    const QStringList row{QStringLiteral(" 1"), QStringLiteral("O'Brien's"), QStringLiteral("ทดสอบดิน ' ; --")};
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA (No, Name, Memo) VALUES (?, ?, ?)"), row));
    // Column names match in any case, as the stored statements spell them.
    const auto rows = db.query(QStringLiteral("select no, NAME, memo from data"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->values[0], row);
    EXPECT_EQ(rows->value(0, u"Memo"), row[2]);
    EXPECT_EQ(rows->value(0, u"nonexistent"), QString());
}

// A file the user may not change is said so in plain words, not in the engine's.
TEST_F(DatabaseTest, AWriteToAReadOnlyFileSaysSoPlainly)
{
    makeTable();
    db.close();
    ASSERT_TRUE(db.open(path("P.mdb"), gv::Database::Access::ReadOnly)) << db.lastError().toStdString();
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO DATA(No) VALUES (?)"), {QStringLiteral("1")}));
    EXPECT_EQ(db.lastError(), QStringLiteral("the project file \"%1\" is read-only").arg(path("P.mdb")));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file deleted, moved away or replaced while open is never written: no empty file appears in its place and a file
// put there keeps every byte.
TEST_F(DatabaseTest, AFileGoneOrReplacedWhileOpenIsNeverWritten)
{
    const QString insert = QStringLiteral("INSERT INTO DATA(No) VALUES (?)");
    for (const char *how : {"deleted", "moved", "replaced"}) {
        makeTable();
        const QString file = path("P.mdb");
        ASSERT_TRUE(db.exec(insert, {QStringLiteral("1")}));
        const std::string what = how;
        if (what == "deleted") {
            ASSERT_TRUE(QFile::remove(file));
        } else {
            ASSERT_TRUE(QFile::rename(file, path("Moved.mdb")));
            if (what == "replaced") {
                ASSERT_TRUE(QFile::copy(path("Moved.mdb"), file));
            }
        }
        const QByteArray before = fileBytes(file);
        EXPECT_FALSE(db.transaction()) << how;
        EXPECT_FALSE(db.exec(insert, {QStringLiteral("2")})) << how;
        EXPECT_FALSE(db.execBatch(insert, {{QStringLiteral("3")}})) << how;
        EXPECT_EQ(
            db.lastError(),
            QStringLiteral("the project file \"%1\" is no longer there (or was replaced); what you typed is still "
                           "on the form")
                .arg(file))
            << how;
        EXPECT_EQ(QFile::exists(file), what == "replaced") << how;
        EXPECT_EQ(fileBytes(file), before) << how;
        db.close();
        QFile::remove(file);
        QFile::remove(path("Moved.mdb"));
    }
}

// Another project's bytes written over the open file in place, with the same header version (change counter, page
// count and free list, bytes 24-39), as two projects written by the same steps have: the open connection reads and
// writes the file as it now is, never its own cached pages, so the other project keeps every byte.
TEST_F(DatabaseTest, AFileOverwrittenInPlaceIsReadAsItNowIs)
{
    const QString file = path("P.mdb"), other = path("O.mdb");
    {
        gv::Database o;
        ASSERT_TRUE(o.create(other));
        ASSERT_TRUE(o.exec(QStringLiteral("CREATE TABLE OTHER(Kind text(5),Weight text(10),Memo text(100))")));
    }
    makeTable();
    ASSERT_EQ(fileBytes(file).mid(24, 16), fileBytes(other).mid(24, 16)); // the engine cannot tell them apart
    ASSERT_EQ(db.tableColumns(QStringLiteral("DATA")).size(), 3);

    const QByteArray replacing = fileBytes(other);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(f.write(replacing), replacing.size());
    }
    EXPECT_TRUE(db.tableColumns(QStringLiteral("DATA")).isEmpty());
    EXPECT_EQ(db.tableColumns(QStringLiteral("OTHER")).size(), 3);
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO DATA(No) VALUES (?)"), {QStringLiteral("1")}));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("no such table"))) << db.lastError().toStdString();
    db.close();
    EXPECT_EQ(fileBytes(file), replacing);

    // The connection's own writes keep it on its cached pages: a write and a read after it see each other.
    ASSERT_TRUE(db.open(other));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OTHER(Kind) VALUES (?)"), {QStringLiteral("a")}));
    ASSERT_TRUE(db.inTransaction([&] { return db.exec(QStringLiteral("DELETE FROM OTHER")); }));
    const auto rows = db.query(QStringLiteral("SELECT count(*) FROM OTHER"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->values[0][0], QStringLiteral("0"));
}

TEST_F(DatabaseTest, NullValuesAreStoredAsEmptyText)
{
    makeTable();
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA (No, Name, Memo) VALUES (?, ?, ?)"),
                        {QString(), QStringLiteral("a"), QStringLiteral("")}));
    const auto rows = db.query(QStringLiteral("SELECT count(*) FROM DATA WHERE No = '' AND Memo = ''"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->values[0][0], QStringLiteral("1"));
}

TEST_F(DatabaseTest, ValueWiderThanItsColumnFailsTheWholeStatement)
{
    makeTable();
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA (No, Name) VALUES (?, ?)"),
                        {QStringLiteral("12345"), QStringLiteral("ทดสอบทดสอบ")})); // ten Thai characters fit
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO DATA (No, Name) VALUES (?, ?)"),
                         {QStringLiteral("123456"), QStringLiteral("x")}));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("No"))) << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("5 characters"))) << db.lastError().toStdString();
    // An update that widens one of several rows changes none of them.
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("abcdefghijk")}));
    // The refused column and its width, for the caller to name as its user sees them.
    ASSERT_TRUE(db.widthRefusal());
    EXPECT_EQ(db.widthRefusal()->column, QStringLiteral("Name"));
    EXPECT_EQ(db.widthRefusal()->width, 10);
    const auto rows = db.query(QStringLiteral("SELECT Name FROM DATA"));
    EXPECT_FALSE(db.widthRefusal()); // gone with the next statement that went through
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->values[0][0], QStringLiteral("ทดสอบทดสอบ"));
}

TEST_F(DatabaseTest, FailedTransactionLeavesNothingWritten)
{
    makeTable();
    const bool ok = db.inTransaction([&] {
        return db.exec(QStringLiteral("INSERT INTO DATA (No) VALUES (?)"), {QStringLiteral("1")}) &&
               db.exec(QStringLiteral("INSERT INTO DATA (No) VALUES (?)"), {QStringLiteral("toolong")});
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM DATA"))->size(), 0);

    EXPECT_TRUE(db.inTransaction([&] {
        return db.execBatch(QStringLiteral("INSERT INTO DATA (No) VALUES (?)"),
                            {{QStringLiteral("3")}, {QStringLiteral("1")}, {QStringLiteral("2")}});
    }));
    // Rows come back in the order they were written.
    const auto rows = db.query(QStringLiteral("SELECT No FROM DATA ORDER BY rowid"));
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->values[0][0], QStringLiteral("3"));
    EXPECT_EQ(rows->values[2][0], QStringLiteral("2"));
}

TEST_F(DatabaseTest, CreatingOverAnExistingFileFailsAndKeepsIt)
{
    QFile f(path("X.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    EXPECT_FALSE(db.create(path("X.mdb")));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("already exists")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(db.create(path("nofolder/Y.mdb")));
    EXPECT_FALSE(QFile::exists(path("nofolder/Y.mdb")));
}

// The engine names no file or journal by a path of 512 bytes or more: a project at 504 bytes (its journal at 512 with
// the end of the text) is made and opened, one at 505 is refused by both routes naming the cause and the limit, and
// nothing is made.
TEST_F(DatabaseTest, APathTooLongForTheEngineIsRefusedNamingItsLength)
{
    // Folders of 100 letters down to the length wanted, the rest in the file's name.
    auto deepPath = [&](qsizetype bytes) {
        QString folder = dir.path();
        while (bytes - QFile::encodeName(folder).size() > 200) {
            folder += u'/' + QString(100, u'f');
            EXPECT_TRUE(QDir().mkpath(folder));
        }
        const qsizetype rest = bytes - QFile::encodeName(folder).size() - 1;
        return folder + u'/' + QString(rest - 4, u'n') + QStringLiteral(".mdb");
    };
    const QString fits = deepPath(504);
    ASSERT_EQ(QFile::encodeName(fits).size(), 504);
    EXPECT_TRUE(db.create(fits)) << db.lastError().toStdString();
    db.close();
    EXPECT_TRUE(db.open(fits)) << db.lastError().toStdString();
    db.close();

    const QString tooLong = deepPath(505);
    ASSERT_EQ(QFile::encodeName(tooLong).size(), 505);
    EXPECT_FALSE(db.create(tooLong));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("is too long"))) << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("at most 504 bytes"))) << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("these take 505"))) << db.lastError().toStdString();
    EXPECT_FALSE(QFile::exists(tooLong));
    // A file made there by other means is refused on opening, with the same cause.
    ASSERT_TRUE(QFile::copy(fits, tooLong));
    EXPECT_FALSE(db.open(tooLong));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("at most 504 bytes"))) << db.lastError().toStdString();
}

TEST_F(DatabaseTest, OpeningMissingOrForeignFilesFailsWithAText)
{
    EXPECT_FALSE(db.open(path("missing.mdb")));
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_FALSE(QFile::exists(path("missing.mdb"))); // opening never creates a file

    QFile f(path("text.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(db.open(path("text.mdb")));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.exec(QStringLiteral("SELECT 1")));
}

TEST_F(DatabaseTest, ExistingTableIsKeptAndReported)
{
    makeTable();
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA (No) VALUES ('9')")));
    EXPECT_FALSE(db.exec(QStringLiteral("CREATE TABLE DATA(No text(5))")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("data")));
    EXPECT_FALSE(db.hasTable(QStringLiteral("TEST1")));
    EXPECT_EQ(db.tableColumns(QStringLiteral("DATA")),
              (QStringList{QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("Memo")}));
    db.close();
    gv::Database again;
    ASSERT_TRUE(again.open(path("P.mdb")));
    EXPECT_EQ(again.query(QStringLiteral("SELECT No FROM DATA"))->values[0][0], QStringLiteral("9"));
}

// A write rehearsed on a copy: the contents it would leave, the file itself never written, even one opened read-only,
// and the connection back on the file with what it knew of it.
TEST_F(DatabaseTest, ARehearsedWriteTellsWhatItWouldLeaveAndWritesNothing)
{
    makeTable();
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA (No, Name) VALUES (?, ?)"),
                        {QStringLiteral("1"), QStringLiteral("Clay")}));
    db.setHeldRows(QStringLiteral("DATA"), 1);
    db.close();
    for (const auto access : {gv::Database::Access::ReadWrite, gv::Database::Access::ReadOnly}) {
        ASSERT_TRUE(db.open(path("P.mdb"), access));
        db.setHeldRows(QStringLiteral("DATA"), 1);
        const QByteArray bytes = fileBytes(path("P.mdb"));
        const auto held = db.contents();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->value(QStringLiteral("DATA")),
                  (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("Clay"), QString()}}));

        // The same value written again leaves the same contents; another value does not.
        const auto same = db.rehearse([&] {
            return db.exec(QStringLiteral("UPDATE DATA SET Name = ? WHERE No = ?"),
                           {QStringLiteral("Clay"), QStringLiteral("1")});
        });
        ASSERT_TRUE(same);
        EXPECT_EQ(*same, *held);
        const auto other = db.rehearse([&] {
            db.setHeldRows(QStringLiteral("DATA"), 5);
            return db.transaction() &&
                   db.exec(QStringLiteral("UPDATE DATA SET Name = ? WHERE No = ?"),
                           {QStringLiteral("Silt"), QStringLiteral("1")}) &&
                   db.commit();
        });
        ASSERT_TRUE(other);
        EXPECT_EQ(other->value(QStringLiteral("DATA")).value(0).value(1), QStringLiteral("Silt"));
        // A failed write tells nothing.
        EXPECT_FALSE(db.rehearse([&] { return db.exec(QStringLiteral("UPDATE NOWHERE SET x = 1")); }));

        EXPECT_EQ(fileBytes(path("P.mdb")), bytes);
        EXPECT_EQ(db.path(), path("P.mdb"));
        EXPECT_EQ(db.heldRows(QStringLiteral("DATA")), 1);
        EXPECT_EQ(db.query(QStringLiteral("SELECT Name FROM DATA"))->values[0][0], QStringLiteral("Clay"));
        db.close();
    }
}

} // namespace

namespace {

// The engine's wait for a file another program holds, as the connection has it set now.
QString busyWaitOf(gv::Database &db)
{
    const std::optional<gv::Rows> rows = db.query(QStringLiteral("PRAGMA busy_timeout"));
    return rows && !rows->isEmpty() ? rows->values[0].value(0) : QString();
}

// Another program's write is known to the connection until the user takes the file as it stands; its own writes,
// reads and rehearsals never count, and a file held by another program's write is said within the short wait.
TEST_F(DatabaseTest, AWriteByAnotherProgramIsKnownUntilTheFileIsTakenAsItIs)
{
    makeTable();
    const QString file = path("P.mdb");
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA(No) VALUES (?)"), {QStringLiteral("1")}));
    ASSERT_TRUE(db.query(QStringLiteral("SELECT * FROM DATA")));
    ASSERT_TRUE(db.rehearse([&] { return db.exec(QStringLiteral("DELETE FROM DATA")); }));
    EXPECT_FALSE(db.writtenElsewhere());

    const struct {
        const char *name;
        bool readFirst; // the connection reads the file afresh before the question
    } cases[] = {{"asked before any read", false}, {"asked after a read", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            gv::Database other;
            ASSERT_TRUE(other.open(file));
            ASSERT_TRUE(other.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("other")}));
        }
        if (c.readFirst) {
            EXPECT_EQ(db.query(QStringLiteral("SELECT Name FROM DATA"))->values[0][0], QStringLiteral("other"));
        }
        EXPECT_TRUE(db.writtenElsewhere());
        EXPECT_TRUE(db.writtenElsewhere()); // asked again, still so
        db.acceptFileAsIs();
        EXPECT_FALSE(db.writtenElsewhere());
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("own")}));
        EXPECT_FALSE(db.writtenElsewhere());
    }

    // Another program in the middle of a write, or holding a read open (which keeps a write from being committed):
    // said by a check of its own, not after the connection's wait for the file (two minutes here, so that no busy
    // machine stretches the check's half second to a quarter of it), which is the connection's again afterwards;
    // nothing is held afterwards.
    const int given = 120000;
    const int kept = db.setBusyWait(given);
    const struct {
        const char *name;
        std::function<bool(gv::Database &)> hold;
    } holds[] = {
        {"a writer", [](gv::Database &other) {
             return other.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("held")});
         }},
        {"a reader", [](gv::Database &other) { return other.query(QStringLiteral("SELECT count(*) FROM DATA")).has_value(); }},
    };
    for (const auto &h : holds) {
        SCOPED_TRACE(h.name);
        gv::Database other;
        ASSERT_TRUE(other.open(file));
        ASSERT_TRUE(other.transaction());
        ASSERT_TRUE(h.hold(other));
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(db.busyElsewhere());
        EXPECT_LT(clock.elapsed(), given / 4);
        EXPECT_EQ(busyWaitOf(db), QString::number(given));
        ASSERT_TRUE(other.rollback());
        EXPECT_FALSE(db.busyElsewhere());
        EXPECT_TRUE(db.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("own again")}));
    }

    db.setBusyWait(kept);

    // A write that meets a reader after all is refused after the wait it was given (the engine's own setting, read
    // back), naming the file.
    gv::Database reader;
    ASSERT_TRUE(reader.open(file));
    ASSERT_TRUE(reader.transaction());
    ASSERT_TRUE(reader.query(QStringLiteral("SELECT count(*) FROM DATA")));
    EXPECT_EQ(db.setBusyWait(200), gv::Database::kDefaultBusyWait);
    EXPECT_EQ(busyWaitOf(db), QStringLiteral("200"));
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("refused")}));
    EXPECT_EQ(db.lastError(),
              QStringLiteral("the project file \"%1\" is in use by another program, which holds it locked").arg(file));
    ASSERT_TRUE(reader.rollback());
    EXPECT_TRUE(db.exec(QStringLiteral("UPDATE DATA SET Name = ?"), {QStringLiteral("own, last")}))
        << db.lastError().toStdString();
}

} // namespace
