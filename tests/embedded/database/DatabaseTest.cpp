/*
 * Exercises a project's record tables and the SQLite file that it is saved to and opened from, all
 * in one process. Most tests add bar records to the fixture's table, save the project to a
 * temporary path, often alter that file with SQL or raw bytes, and then open it and compare the
 * records of the two sides. A file altered by SQL no longer fits its stored checksum, so a test
 * that wants to reach the checks behind the checksum reseals the file first. The free helpers
 * build raw stream bytes, so that a test can store streams that the library itself would not
 * write.
 */
#include "tests/support/BuildingTest.h"

#include "embedded/platform/FileSystem.h"
#include "host/database/HDWDBRecord.h"
#include "host/database/WDbArchiveImpl.h"
#include "host/geometry/CSurface.h"
#include "tests/support/Files.h"
#include "tests/support/ProjectFile.h"
#include "tests/support/ProjectState.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace testing;

namespace {

class Database : public HostTest
{
protected:
    // Gives the index that the setters take; the getters are used with an index or with a name.
    int field(const wchar_t *name) const { return table->fieldIndex(name); }

    // The values are set before the record joins the table, so observers hear one addition and no
    // updates for them. The record returned is a handle on the stored one: what a caller sets
    // through it afterwards counts as an update.
    HDWDBRecord addRecord(qint64 owner, double diameter)
    {
        HDWDBRecord record(table, table->NewRecord());
        record.setInt64(field(L"OwnerID"), owner);
        record.setDouble(field(L"Diameter"), diameter);
        record.add();
        return record;
    }

    /// The first value of the first row, if the statement gives one.
    static std::string runSql(const QString &file, const char *sql)
    {
        sqlite3 *connection = nullptr;
        sqlite3_open(file.toUtf8().constData(), &connection);
        std::string first;
        // The lambda captures nothing, because only then does it convert to the plain function
        // pointer that SQLite takes; the string to fill travels through the `void *` argument
        // instead.
        const auto keep = [](void *out, int, char **values, char **) {
            *static_cast<std::string *>(out) = values[0];
            // Zero lets SQLite go on; any other value would stop the run with SQLITE_ABORT and so
            // fail the expectation below.
            return 0;
        };
        // sqlite3_exec runs each statement of the text in turn, which is why one string can hold
        // several steps separated by semicolons.
        EXPECT_EQ(sqlite3_exec(connection, sql, keep, &first, nullptr), SQLITE_OK) << sql;
        // Closed before returning, since callers go on to read, reseal or replace the file's
        // bytes.
        sqlite3_close(connection);
        return first;
    }

    /// The id that the project gives out next.
    static qint64 newIdIn(embedded::Project &of)
    {
        znt::CDBTable *bars = of.dbManager()->getTable(L"ColumnStraightBar");
        // A record has its ID as soon as it is made, so this one is read and dropped without being
        // added, and the table's records stay as they were.
        return HDWDBRecord(bars, bars->NewRecord()).getInt64(L"ID", -1);
    }

    // Relies on the base class having built `project` already. The pointer is also used after
    // `project` has opened another file, so the table object has to outlive an open.
    znt::CDBTable *table = project.dbManager()->getTable(L"ColumnStraightBar");
    QTemporaryDir folder;
    // Must stay declared after `folder`, which it is computed from. The space and the Chinese
    // characters make each test that uses the path check its encoding too.
    QString path = folder.filePath("项目 1.sqlite"_qs);
};

// Writes what it hears into one string, in order, each entry ending in a space, so that a test can
// compare the whole sequence at once. A question mark stands for the call before a change, and the
// number is the record's owner at that moment.
struct Observer : znt::CAddRecordObserver, znt::CDeleteRecordObserver, znt::CUpdateRecordObserver
{
    void BeforeAddRecord(znt::CDBTable *) override { heard += "add? "; }
    void AfterAddRecord(znt::CDBTable *, znt::CDBRecord *record) override { note("added", record); }
    void BeforeDeleteRecord(znt::CDBTable *, znt::CDBRecord *record) override
    {
        note("delete?", record);
        // Removes the record again from inside its own removal. The expected log holds "delete?2
        // deleted " just once, so the nested call must neither notify again nor recurse without
        // end.
        HDWDBRecord(record).remove();
    }
    void AfterDeleteRecord(znt::CDBTable *) override { heard += "deleted "; }
    void BeforeUpdateRecord(znt::CDBTable *, znt::CDBField *, znt::CDBRecord *record) override
    {
        note("update?", record);
    }
    void AfterUpdateRecord(znt::CDBTable *, znt::CDBField *, znt::CDBRecord *record) override
    {
        note("updated", record);
    }
    // Reads the owner from the record at the time of the call rather than from the event, so the
    // log shows whether the new value was already in place.
    void note(const std::string &event, znt::CDBRecord *record)
    {
        // The record must still belong to its table at each of these events, the one before a
        // deletion included.
        EXPECT_FALSE(record->IsAlone());
        heard += event + std::to_string(HDWDBRecord(record).getInt64(L"OwnerID", -1)) + ' ';
    }

    std::string heard;
};

TEST_F(Database, ObserversSeeTheRecordOnBothSidesOfAChange)
{
    Observer ofTable;
    Observer ofField;
    table->RegisterAddRecordObserver(&ofTable);
    table->RegisterDeleteRecordObserver(&ofTable);
    table->RegisterUpdateRecordObserver(&ofTable);
    // Registered on a single field, so it must stay silent when the owner changes.
    table->fieldByName(L"Diameter")->RegisterUpdateRecordObserver(&ofField);

    HDWDBRecord record = addRecord(1, 20);
    record.setInt64(field(L"OwnerID"), 2);
    record.setDouble(field(L"Diameter"), 22);
    record.remove();
    // The owner goes from 1 to 2, hence "update?1 updated2"; the diameter change that follows
    // finds owner 2 on both sides, hence "update?2 updated2".
    EXPECT_EQ(ofTable.heard, "add? added1 update?1 updated2 update?2 updated2 delete?2 deleted ");
    EXPECT_EQ(ofField.heard, "update?2 updated2 ");

    EXPECT_TRUE(znt::CDBRecord(table, record.address()).IsAlone());
    // The handle outlives its record: reads give the fallback while the record is gone. The undo
    // puts the record back at the same address, so the same handle reads 22 again.
    EXPECT_EQ(record.getDouble(field(L"Diameter"), -7), -7);
    project.undo();
    EXPECT_EQ(record.getDouble(field(L"Diameter"), -7), 22);
}

TEST_F(Database, ReadsGiveTheFallbackWhereThereIsNoSuchValue)
{
    HDWDBRecord record(table, table->NewRecord());
    EXPECT_GT(record.getInt64(L"ID", -1), 0);
    // BarLevel holds whole numbers, so 1.5 must not be rounded into it: the read below still gives
    // its fallback, 9.
    record.setDouble(field(L"BarLevel"), 1.5);
    // No field has index -1; the write must be ignored.
    record.setInteger(-1, 1);
    EXPECT_EQ(record.getInteger(L"BarLevel", 9), 9);
    // The ID is a 64-bit field, and a 32-bit read of it gives the fallback rather than a shortened
    // number.
    EXPECT_EQ(record.getInteger(L"ID", 9), 9);
    EXPECT_EQ(record.getInteger(L"Unknown", 9), 9);
    EXPECT_EQ(HDWDBRecord(table, {}).getInt64(L"ID", 9), 9);
}

TEST_F(Database, QueryMatchesExactlyAndNothingWhenMalformed)
{
    // 2^53 + 1 is the first whole number that a double cannot hold: it would round to 2^53, which
    // is the owner of the second record. A query that compared owners as doubles would therefore
    // mix the two up.
    constexpr qint64 Big = (1LL << 53) + 1;
    addRecord(Big, 20);
    addRecord(Big - 1, 25);
    addRecord(Big, 25);
    // Takes position 3 and is removed at once, so a query that still looked at removed records
    // would show a 3.
    addRecord(Big, 32).remove();

    // Positions count from 0. In the second case the diameter leaves records 1 and 2, and the
    // owner then rules out 1. The third-last malformed kinds matter as much: a condition that
    // breaks off or names an unknown field gives nothing at all, not the matches of its readable
    // part. BarLevel is left unset by addRecord, and an unset value does not even match `!=`.
    const std::pair<const wchar_t *, std::vector<int>> cases[] = {
        {L"OwnerID==9007199254740993", {0, 2}},
        {L" Diameter >= 20.5 && OwnerID != 9007199254740992 ", {2}},
        {L"Diameter<25", {0}},
        {L"BarLevel!=1", {}},
        {L"", {}},
        {L"Diameter==", {}},
        {L"Diameter=25", {}},
        {L"Diameter==25 &&", {}},
        {L"Unknown==25", {}},
        {L"InsertPt==0", {}},
        {L"Diameter==25 OR 1=1; DROP TABLE ColumnStraightBar", {}},
    };
    for (const auto &[condition, expected] : cases) {
        znt::CFileAddressList found(1);
        table->Query(condition, found, false);
        std::vector<int> positions;
        for (const znt::FileAddress address : found)
            positions.push_back(address.position);
        EXPECT_EQ(positions, expected) << condition;
    }
}

TEST_F(Database, EveryValueSurvivesTheFile)
{
    const DrawObj *column = addColumn(floor(1), eightBars());
    // Values that a careless format loses: 0.1 + 0.2 needs 17 digits, -0.0 its sign, and 5e-324 is
    // the smallest double above zero. SQLite turns a bound NaN into NULL, so that one needs care
    // of its own.
    for (const double diameter : {0.1 + 0.2, -0.0, 5e-324, -25.0, double(NAN), double(-INFINITY)})
        addRecord(std::numeric_limits<qint64>::min(), diameter);
    HDWDBRecord record = addRecord(7, 25);
    record.setInteger(field(L"BarLevel"), std::numeric_limits<int>::min());
    record.setBool(field(L"IsHighPile"), false);
    record.setVector2d(field(L"InsertPt"), {1.0 / 3, -1e300});
    // The zero byte in the middle must not end the stream, hence the explicit length of 3.
    record.setStream(field(L"MainLines3D"), znt::makeRef<znt::CStream>(QByteArray("a\0b", 3)));
    record.setStream(field(L"LeftLines3D"), znt::makeRef<znt::CStream>(QByteArray()));
    // The undo below takes this record away again, but its id has been given out. The last
    // expectation of the test checks that the opened project does not give it out a second time.
    const qint64 lastId = addRecord(8, 8).getInt64(L"ID", -1);
    project.undo();
    // Streams are the library's to read, however damaged; a section that does not read is none.
    znt::CDBTable *sections = project.dbManager()->getTable(L"SBEBarModel");
    znt::CFileAddressList addresses;
    sections->GetAllRecords(addresses);
    HDWDBRecord(sections, addresses.front())
        .setStream(sections->fieldIndex(L"BarModel"),
                   znt::makeRef<znt::CStream>(QByteArray::fromHex("03000000ff")));
    ASSERT_TRUE(project.saveDatabase(path));
    // Values arrive here as text, and a whole number would read "25"; the ".0" shows that the file
    // holds a real number that SQL tools can work with.
    EXPECT_EQ(runSql(path, "SELECT Diameter FROM ColumnStraightBar WHERE OwnerID = 7"), "25.0");

    embedded::Project other;
    ASSERT_TRUE(other.openDatabase(path));
    EXPECT_EQ(recordsOf(other), recordsOf(project));
    EXPECT_FALSE(other.sections().load(column->ownerElementId()));
    EXPECT_GT(other.addFloor()->id(), lastId);
}

TEST_F(Database, AFileThatIsNoSoundProjectIsRefusedWithItsReasonAndChangesNothing)
{
    addRecord(7, 25);
    addRecord(8, 20);
    ASSERT_TRUE(project.saveDatabase(path));
    const QByteArray sound = contentOf(path);
    // Exists only in memory, so the project differs from the file. An open that was refused
    // halfway but had already replaced some records would show in the comparison with `before`.
    addRecord(9, 16);
    const auto before = recordsOf(project);

    // The returned function captures `sql` by value, because the parameter is gone by the time the
    // damage is run.
    const auto altered = [&](const char *sql) { return [this, sql] { runSql(path, sql); }; };
    // As a faulty writer would leave it: with a checksum that fits.
    const auto sealed = [&](const char *sql) {
        return [this, sql] {
            runSql(path, sql);
            writeFile(path, resealed(contentOf(path)));
        };
    };
    // The record with owner 7 has ID 5 and the one with owner 8 has ID 6, which the expected
    // sentences build on: lowering the second by one gives 5 twice, and a next id of 6 is not
    // above the ID 6 in use. Wrong types are named even where the checksum does not fit, while a
    // well-typed change such as Diameter = 26 shows only as damaged content. The faults in ids
    // come after the checksum, so those cases are sealed.
    const std::pair<std::function<void()>, std::string> damages[] = {
        {[&] { QFile::remove(path); }, "No such file or directory"},
        {[&] {
             QFile::remove(path);
             QDir().mkdir(path);
         },
         "it is a folder"},
        {[&] {
             QFile::remove(path);
             // An open that waited for a writer at the other end of the pipe would hang here
             // instead of failing.
             mkfifo(QFile::encodeName(path), 0600);
         },
         "it is not a regular file"},
        {[&] { writeFile(path, {}); }, "it is not a project database"},
        {[&] { writeFile(path, QByteArray(5000, 'x')); }, "it is not a project database"},
        {[&] {
             QFile::remove(path);
             // SQLite creates the file anew, so this is a readable database that has a `_File`
             // table but is still no project.
             runSql(path, "CREATE TABLE _File (NextID, Checksum)");
         },
         "it is not a project database"},
        {[&] { writeFile(path, sound.left(sound.size() / 2)); }, "it is damaged"},
        {[&] { writeFile(path, sound.left(100)); }, "it is damaged"},
        {altered("PRAGMA application_id = 1"), "it is not a project database"},
        {altered("DROP TABLE SBEBarModel"), "it has no table \"SBEBarModel\""},
        {altered("DROP TABLE SBEBarModel; CREATE VIEW SBEBarModel AS WITH RECURSIVE n(i) AS "
                 "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i, i, i FROM n"),
         "its \"SBEBarModel\" is no ordinary table"},
        {altered("ALTER TABLE ColumnStraightBar DROP COLUMN JointType"),
         "its table \"ColumnStraightBar\" has no field \"JointType\""},
        {altered("ALTER TABLE _File DROP COLUMN Checksum"),
         "its table \"_File\" has no field \"Checksum\""},
        {altered("UPDATE ColumnStraightBar SET Diameter = 'thick' WHERE OwnerID = 8"),
         "\"ColumnStraightBar\", record 2: its \"Diameter\" is not of the field's type"},
        {altered("UPDATE ColumnStraightBar SET BarLevel = 4294967296"),
         "\"ColumnStraightBar\", record 1: its \"BarLevel\" is not of the field's type"},
        {altered("UPDATE ColumnStraightBar SET InsertPt = '1'"), "its \"InsertPt\" is not"},
        {altered("UPDATE ColumnStraightBar SET Diameter = 26"), "its content is damaged"},
        {altered("DELETE FROM _File"), "its table \"_File\" is empty"},
        {altered("UPDATE _File SET NextID = NULL"), "its table \"_File\" holds no next id"},
        {sealed("UPDATE ColumnStraightBar SET ID = NULL WHERE OwnerID = 8"),
         "\"ColumnStraightBar\", record 2: it has no ID"},
        {sealed("UPDATE ColumnStraightBar SET ID = ID - 1 WHERE OwnerID = 8"),
         "\"ColumnStraightBar\", record 2: its ID 5 is also that of \"ColumnStraightBar\", "
         "record 1"},
        {sealed("INSERT INTO SBEBarModel (ID) VALUES (5)"),
         "\"SBEBarModel\", record 1: its ID 5 is also that of \"ColumnStraightBar\", record 1"},
        {sealed("UPDATE ColumnStraightBar SET ID = 0 WHERE OwnerID = 8"),
         "\"ColumnStraightBar\", record 2: its ID 0 is no id"},
        {sealed("UPDATE _File SET NextID = 6"),
         "\"ColumnStraightBar\", record 2: its ID 6 is not below the next free id 6"},
        {sealed("UPDATE _File SET NextID = 9223372036854775807"),
         "its next free id 9223372036854775807 is out of range"},
        {sealed("UPDATE _File SET NextID = 0"), "its next free id 0 is out of range"},
    };
    for (const auto &[damage, reason] : damages) {
        SCOPED_TRACE(reason);
        // The case before may have left a file, a pipe or a folder at the path. One of these two
        // calls clears it, so that the sound bytes go into an ordinary file.
        QFile::remove(path);
        QDir(path).removeRecursively();
        writeFile(path, sound);
        damage();
        EXPECT_THAT(
            project.openDatabase(path).error.toStdString(),
            AllOf(HasSubstr(QDir::toNativeSeparators(path).toStdString()), HasSubstr(reason)));
        EXPECT_EQ(recordsOf(project), before);
    }
    EXPECT_TRUE(project.undo()) << "the history is kept too";
}

TEST_F(Database, WhatLiesBesideTheFileIsNoConcernOfIt)
{
    addRecord(7, 25);
    ASSERT_TRUE(project.saveDatabase(path));
    // Filled with one letter, neither file starts with the header that SQLite looks for in a
    // journal or log, so there is nothing in them to roll back or read.
    writeFile(path + "-journal"_qs, QByteArray(4096, 'j'));
    writeFile(path + "-wal"_qs, QByteArray(4096, 'w'));

    embedded::Project other;
    EXPECT_TRUE(other.openDatabase(path));
    EXPECT_EQ(recordsOf(other), recordsOf(project));
}

TEST_F(Database, IdsStayUniqueAfterAFileIsOpened)
{
    // Owners of no id, as they count as references too.
    HDWDBRecord record = addRecord(-1, 25);
    const qint64 id = record.getInt64(L"ID", -1);
    // Field 0 is the ID, and writing to it must have no effect.
    record.setInt64(0, id + 1);
    EXPECT_EQ(record.getInt64(L"ID", -1), id) << "a record keeps its id";

    // A record may refer to an id that nothing has yet, the next one or one further on; then
    // nothing new may take it.
    for (const qint64 further : {1, 5}) {
        SCOPED_TRACE(further);
        // If the new record gets id 10, the reference names 11 and then 15. The opened project has
        // to start above the reference, not just above the highest ID in use.
        const qint64 ahead = addRecord(-1, 20).getInt64(L"ID", -1) + further;
        record.setInt64(field(L"UpStraightBarID"), ahead);
        ASSERT_TRUE(project.saveDatabase(path));

        embedded::Project other;
        ASSERT_TRUE(other.openDatabase(path));
        EXPECT_GT(newIdIn(other), ahead);
    }

    // Nor may an id that the project gave out before it opened a file with fewer.
    ASSERT_TRUE(embedded::Project().saveDatabase(path));
    const qint64 last = addRecord(-1, 20).getInt64(L"ID", -1);
    ASSERT_TRUE(project.openDatabase(path));
    EXPECT_GT(newIdIn(project), last);
}

TEST_F(Database, ANextIdUpToTheLastOneThatIdsCanReachOpens)
{
    addRecord(7, 25);
    ASSERT_TRUE(project.saveDatabase(path));
    // This is 2^62, one above the reference 2^62 - 1 that a later test stores. The SQL leaves the
    // checksum behind, so the file is resealed next.
    runSql(path, "UPDATE _File SET NextID = 4611686018427387904");
    writeFile(path, resealed(contentOf(path)));
    embedded::Project other;
    const embedded::Outcome opened = other.openDatabase(path);
    EXPECT_TRUE(opened) << opened.error.toStdString();
}

TEST_F(Database, AFileIsOpenedNeitherDuringAnEditNorFromADiskThatFails)
{
    addRecord(7, 25);
    ASSERT_TRUE(project.saveDatabase(path));
    const auto saved = recordsOf(project);
    {
        // The edit lasts as long as this object, so the open has to be tried inside the same
        // block.
        const embedded::Edit edit = project.edit();
        EXPECT_THAT(project.openDatabase(path).error.toStdString(),
                    HasSubstr("an edit is in progress"));
    }

    /// A disk that cannot read the file.
    struct : embedded::FileSystemOverride
    {
        int open(const char *, int, mode_t) override
        {
            // The expected "Input/output error" is the system's text for this code, so it has to
            // be set before the call returns -1.
            errno = EIO;
            return -1;
        }
    } failing;
    embedded::Project other;
    EXPECT_THAT(other.openDatabase(path).error.toStdString(), HasSubstr("Input/output error"));
    EXPECT_THAT(recordsOf(other), IsEmpty());
}

TEST_F(Database, AProjectThatRefersToAnyIdCanBeOpenedAgainAfterMoreEdits)
{
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    // The last reference leaves no number above it, so the next id cannot simply be the highest
    // reference plus one.
    for (const qint64 reference : {qint64(1) << 40, (qint64(1) << 62) - 1, Largest}) {
        SCOPED_TRACE(reference);
        embedded::Project first;
        znt::CDBTable *bars = first.dbManager()->getTable(L"ColumnStraightBar");
        HDWDBRecord record(bars, bars->NewRecord());
        record.setInt64(field(L"OwnerID"), reference);
        record.add();
        ASSERT_TRUE(first.saveDatabase(path));

        embedded::Project second;
        ASSERT_TRUE(second.openDatabase(path));
        const qint64 newId = second.addFloor()->id();
        EXPECT_NE(newId, reference);
        ASSERT_TRUE(second.saveDatabase(path));
        // The file saved after the edit must pass the open's own check of the next id; a project
        // that had counted past the permitted range would save but never open again.
        const embedded::Outcome opened = embedded::Project().openDatabase(path);
        EXPECT_TRUE(opened) << opened.error.toStdString();
    }
}

TEST_F(Database, AFlippedByteIsNoticedOrHarmless)
{
    addColumn(floor(1), eightBars());
    for (int i = 0; i < 50; ++i)
        addRecord(i, 20.5 + i);
    ASSERT_TRUE(project.saveDatabase(path));
    const QByteArray sound = contentOf(path);
    const auto saved = recordsOf(project);

    int noticed = 0;
    // Steps byte by byte through the first 200, where SQLite's file header lies, and then every
    // 23rd byte to keep the test short.
    for (int at = 0; at < sound.size(); at += at < 200 ? 1 : 23) {
        QByteArray damaged = sound;
        // The bit changes with the position: byte 10 has its bit 2 flipped. As 23 leaves 7 when
        // divided by 8, the long steps still go through all eight bits.
        damaged[at] = char(damaged[at] ^ (1 << at % 8));
        writeFile(path, damaged);
        if (project.openDatabase(path))
            ASSERT_EQ(recordsOf(project), saved) << "byte " << at;
        else
            ++noticed;
    }
    // Without this, the test would also pass if hardly a flip were ever refused.
    EXPECT_GT(noticed, 100);
}

TEST_F(Database, AFailedSaveSaysSoAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(project.saveDatabase(path));
    const QByteArray earlier = contentOf(path);
    addRecord(7, 25);

    // With 0 the first byte already fails. One byte less than the earlier file lets nearly all of
    // it be written, and the new file, with one record more, still cannot fit.
    for (const int bytesLeft : {0, earlier.size() - 1}) {
        // The limit ends with the lambda, before the file is read back for the comparison.
        const embedded::Outcome outcome = [&] {
            const FullDisk full{rlim_t(bytesLeft)};
            return project.saveDatabase(path);
        }();
        EXPECT_FALSE(outcome);
        EXPECT_EQ(contentOf(path), earlier);
    }
    // Only the project itself may remain; hidden files are counted so that a leftover temporary
    // file would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(project.saveDatabase(folder.filePath("missing/project.sqlite"_qs)));
}

// Four bytes, lowest first, as the streams store their counts and text lengths.
QByteArray int32(qint32 number)
{
    QByteArray bytes(sizeof number, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// Writes sound values before and after the face, so that whatever an open objects to lies in what
// `writeFace` wrote.
QByteArray calcSettingsWithFace(const std::function<void(znt::WDbArchiveImpl &)> &writeFace)
{
    znt::WMemStream memory;
    znt::WDbArchiveImpl archive(memory);
    archive.WriteInt(1);
    archive.WriteBool(false);
    writeFace(archive);
    for (const double value : {0.0, 3000.0, 0.0, 500.0})
        archive.WriteDouble(value);
    return memory.Bytes();
}

QByteArray calcSettingsWithFace(const znt::CGeometry &face)
{
    return calcSettingsWithFace([&face](auto &archive) { face.SerializeNormal(archive); });
}

TEST_F(Database, AnOpenNamesEveryStreamThatItCannotReadAndKeepsItsBytes)
{
    const znt::CLine3d line({0, 0, 0}, {0, 0, 1000});
    const QByteArray text = QByteArray::fromStdString(line.AsString());
    // A stored curve is the length of its text followed by the text.
    const QByteArray curve = int32(text.size()) + text;
    // Entries count from 1. In the second case the stream promises 3 entries and holds the text
    // "line", a real curve and an empty text, so two are no curve and the first of them is curve
    // 1. An empty stream is no fault.
    const std::tuple<const wchar_t *, QByteArray, std::string> bars[] = {
        {L"MainLines3D", int32(5) + curve + curve, "ends after 2 of its 5 curves"},
        {L"LeftLines3D", int32(3) + int32(4) + "line" + curve + int32(0),
         "has 2 of its 3 entries that are no 3D curve, the first curve 1"},
        {L"RightLines3D", int32(-1), "gives -1 as its count of curves"},
        {L"RightLines3D", int32(1) + curve + "xy", "has 2 bytes after its last curve"},
        {L"MainLines3D", "ab", "ends before its count of curves"},
        {L"MainLines3D", int32(2) + curve + int32(text.size()) + text.chopped(3),
         "ends after 1 of its 2 curves"},
        {L"LeftLines3D", QByteArray(), ""},
        {L"CalcSettings", int32(1) + '\1' + QByteArray(3 * 8, '\0'), "is damaged"},
        {L"CalcSettings", calcSettingsWithFace(line), "holds a face that is no surface"},
        {L"CalcSettings", calcSettingsWithFace(znt::CCylinder(line)) + QByteArray(8, '\0'),
         "has 8 bytes after its last value"},
        // A cylinder whose axis is longer than the largest number.
        {L"CalcSettings", calcSettingsWithFace([](znt::WDbArchiveImpl &archive) {
             archive.WriteInt(int(znt::CGeometry::Kind::Cylinder));
             for (const double end : {-1.7e308, 0.0, 0.0, 1.7e308, 0.0, 0.0})
                 archive.WriteDouble(end);
         }),
         "holds a face that is no surface"},
    };
    std::vector<std::string> expected;
    // Called right after a record is added, so the count is also the number of that record in the
    // sentences.
    const auto recordCount = [](znt::CDBTable *of) {
        znt::CFileAddressList addresses;
        of->GetAllRecords(addresses);
        return std::to_string(addresses.size());
    };
    for (const auto &[name, bytes, fault] : bars) {
        addRecord(7, 25).setStream(field(name), znt::makeRef<znt::CStream>(bytes));
        if (!fault.empty())
            expected.push_back("\"ColumnStraightBar\", record " + recordCount(table) + ": its \""
                               + QString::fromWCharArray(name).toStdString() + "\" " + fault);
    }
    // Sections as a version that did not check what it stored left them.
    Section unplaced = eightBars();
    // Index 2 is point bar 3 in the sentence below, which counts from 1.
    unplaced.pointBars[2].point->y = NAN;
    unplaced.sideLines[1].line = znt::CLine2d({0, 0}, {INFINITY, 0});
    const std::pair<QByteArray, std::vector<std::string>> sections[] = {
        {unplaced.toStream()->bytes(),
         {"has point bar 3 at a point that is no finite number, read as not placed",
          "has side lines with ends not finite, left out: 1"}},
        {eightBars().toStream()->bytes() + "z", {"has 1 byte after its end"}},
        {eightBars().toStream()->bytes().chopped(1), {"is damaged"}},
        {eightBars().toStream()->bytes(), {}},
    };
    znt::CDBTable *models = project.dbManager()->getTable(L"SBEBarModel");
    std::vector<qint64> elements;
    for (const auto &[bytes, faults] : sections) {
        // Adding the element stores a sound section as the last record of the table; its stream is
        // then replaced with the bytes under test.
        elements.push_back(project.addColumnElement("KZ"_qs, eightBars())->id());
        znt::CFileAddressList addresses;
        models->GetAllRecords(addresses);
        HDWDBRecord(models, addresses.back())
            .setStream(models->fieldIndex(L"BarModel"), znt::makeRef<znt::CStream>(bytes));
        for (const std::string &fault : faults)
            expected.push_back("\"SBEBarModel\", record " + recordCount(models)
                               + ": its \"BarModel\" " + fault);
    }
    ASSERT_TRUE(project.saveDatabase(path));

    embedded::Project other;
    const embedded::Outcome opened = other.openDatabase(path);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    std::vector<std::string> unread;
    for (const QString &sentence : opened.unread)
        unread.push_back(sentence.toStdString());
    const std::string file = QDir::toNativeSeparators(path).toStdString() + ": ";
    for (std::string &sentence : expected)
        sentence.insert(0, file);
    // Compares the order too: the bars' sentences come before those of the sections, and each
    // table's follow its records.
    EXPECT_EQ(unread, expected);
    EXPECT_EQ(recordsOf(other), recordsOf(project)) << "every byte is kept";
    const std::optional<Section> read = other.sections().load(elements.front());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pointBars.size(), 8u);
    // The section is mended only as it is read: the bar loses its point and its neighbour keeps
    // its own, while the comparison above shows the stored bytes unchanged.
    EXPECT_FALSE(read->pointBars[2].point);
    EXPECT_EQ(read->pointBars[3].point, unplaced.pointBars[3].point);
    EXPECT_EQ(read->sideLines.size(), 3u);
    // A surplus byte is reported but does not stop the section from being read; a missing one
    // does.
    EXPECT_TRUE(other.sections().load(elements[1]));
    EXPECT_FALSE(other.sections().load(elements[2]));
}

// The sample's project of two floors with a column each, as the version before the file layer
// learnt to name unread streams wrote it: the bars, their lines, the sections and the settings.
TEST_F(Database, AFileOfTheVersionBeforeOpensWhollyAndSavesToTheSameBytes)
{
    const QString earlier = QStringLiteral(KRS_EARLIER_PROJECT);
    const embedded::Outcome opened = project.openDatabase(earlier);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    EXPECT_THAT(opened.unread, IsEmpty());

    KRSColumnStraightBarManager &store = *KRSColumnStraightBarManager::instance();
    // The store finds bars in the project it is given here, so this has to come after the open and
    // before the first `find`.
    store.resetService(&project);
    znt::CFileAddressList addresses;
    table->GetAllRecords(addresses);
    ASSERT_EQ(addresses.size(), 24U);
    for (const znt::FileAddress address : addresses) {
        Bar *bar = store.find(HDWDBRecord(table, address).getInt64(L"ID", -1));
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->mainLine3d().empty()) << bar->id();
        EXPECT_GT(bar->diameter(), 0) << bar->id();
    }
    // The store is shared by the whole process, while this project ends with the test, so it is
    // detached here.
    store.resetService(nullptr);

    ASSERT_TRUE(project.saveDatabase(path));
    // Holds only if a save depends on nothing but the project's contents: the order of records,
    // the next id and the checksum all have to come out the same.
    EXPECT_EQ(contentOf(path), contentOf(earlier));
}

TEST_F(Database, AnOpenNamesEveryValueThatStandsForNothingAndKeepsIt)
{
    const auto bar = [this](double diameter) { return addRecord(7, diameter); };
    const auto id = [](const HDWDBRecord &record) { return record.getInt64(L"ID", -1); };
    const auto linkUp = [this, id](HDWDBRecord &lower, const HDWDBRecord &upper) {
        lower.setInt64(field(L"UpStraightBarID"), id(upper));
    };
    const auto linkDown = [this, id](HDWDBRecord &upper, const HDWDBRecord &lower) {
        upper.setInt64(field(L"DownStraightBarID"), id(lower));
    };

    // Records 1 to 4: a pair linked both ways, a bar that links up to the upper one, which links
    // down to the other, and a bar of -0 mm that links to nothing.
    HDWDBRecord lower = bar(25);
    HDWDBRecord upper = bar(22);
    HDWDBRecord stray = bar(25);
    linkUp(lower, upper);
    linkDown(upper, lower);
    linkUp(stray, upper);
    // Neither value is a fault, so record 4 is missing from the list below: -0.0 is not less than
    // zero, and -1 stands for no link.
    bar(-0.0).setInt64(field(L"DownStraightBarID"), -1);
    // Records 5 to 9.
    bar(NAN);
    // Two faults in one record, which must both be named, in the order Diameter, UpperDiameter.
    bar(-25).setDouble(field(L"UpperDiameter"), INFINITY);
    // Minus infinity is reported as negative, not as lacking a finite value.
    bar(20).setDouble(field(L"LowerDiameter"), -INFINITY);
    // With nothing set at all, only the missing owner is a fault; absent diameters and links are
    // not.
    HDWDBRecord(table, table->NewRecord()).add();
    bar(20).setInt64(field(L"DownStraightBarID"), 999);
    // Records 10 and 11: ids count from 1.
    addRecord(0, 20);
    addRecord(-1, 20);
    // Record 3 links up to record 2, but record 2 links down to record 1, so only the stray bar is
    // named and the pair is not.
    const std::tuple<int, const char *, const char *> faults[] = {
        {3, "UpStraightBarID",
         "links to record 2, which does not link back by its \"DownStraightBarID\""},
        {5, "Diameter", "is not a finite number"},
        {6, "Diameter", "is negative"},
        {6, "UpperDiameter", "is not a finite number"},
        {7, "LowerDiameter", "is negative"},
        {8, "OwnerID", "names no column"},
        {9, "DownStraightBarID", "links to 999, which no record of the table has"},
        {10, "OwnerID", "names no column"},
        {11, "OwnerID", "names no column"},
    };

    ASSERT_TRUE(project.saveDatabase(path));
    embedded::Project other;
    const embedded::Outcome opened = other.openDatabase(path);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    QStringList expected;
    for (const auto &[row, name, fault] : faults) {
        // All four texts go into one `arg` call, which fills the places in a single pass, so a
        // percent sign in the path cannot be taken for a place.
        expected.append(QStringLiteral("%1: \"ColumnStraightBar\", record %2: its \"%3\" %4")
                            .arg(QDir::toNativeSeparators(path), QString::number(row),
                                 QString::fromUtf8(name), QString::fromUtf8(fault)));
    }
    EXPECT_EQ(opened.unread, expected);
    EXPECT_EQ(recordsOf(other), recordsOf(project)) << "every value is kept";
}

TEST_F(Database, AFileOpensAsSqliteWouldReadItButOnlyFromOrdinaryTables)
{
    addRecord(7, 25);
    addRecord(8, 20);
    ASSERT_TRUE(project.saveDatabase(path));
    const QByteArray sound = contentOf(path);
    const auto saved = recordsOf(project);
    // The column names joined by commas, in the table's order, so that the virtual table below can
    // be declared with the same columns and filled with `SELECT *`.
    const std::string fields =
        runSql(path, "SELECT group_concat(name, ', ') FROM pragma_table_info('ColumnStraightBar')");
    const std::string moveBarsAside = "ALTER TABLE ColumnStraightBar RENAME TO Earlier; ";

    // An empty reason means that the file must open. SQLite ignores the case of column names, so
    // renaming a column to other letters of the same name changes nothing, while a table replaced
    // by a view or a virtual table is refused even with the same records in it.
    const std::pair<std::string, std::string> cases[] = {
        {"UPDATE _File SET Checksum = 'sealed'",
         "its table \"_File\" holds no next id and checksum"},
        {"UPDATE _File SET Checksum = 1.5", "its table \"_File\" holds no next id and checksum"},
        {"ALTER TABLE ColumnStraightBar RENAME COLUMN Diameter TO diameter", ""},
        {"ALTER TABLE _File RENAME COLUMN Checksum TO CHECKSUM", ""},
        // With the same records, so that the checksum fits.
        {moveBarsAside + "CREATE VIRTUAL TABLE ColumnStraightBar USING fts5(" + fields
             + "); INSERT INTO ColumnStraightBar SELECT * FROM Earlier; DROP TABLE Earlier",
         "its \"ColumnStraightBar\" is no ordinary table"},
        {moveBarsAside + "CREATE VIEW ColumnStraightBar AS SELECT * FROM Earlier",
         "its \"ColumnStraightBar\" is no ordinary table"},
    };
    for (const auto &[sql, reason] : cases) {
        SCOPED_TRACE(sql);
        writeFile(path, sound);
        runSql(path, sql.c_str());
        embedded::Project other;
        const embedded::Outcome opened = other.openDatabase(path);
        if (reason.empty()) {
            EXPECT_TRUE(opened) << opened.error.toStdString();
            EXPECT_EQ(recordsOf(other), saved);
        } else {
            EXPECT_THAT(opened.error.toStdString(), HasSubstr(reason));
        }
    }
}

TEST(Archive, StaysFailedOnceItRunsShort)
{
    // Nine bytes: four for the number -2, one for true, and four left over. The double needs eight
    // and fails; the integer after it would fit into those four, yet must give 0, because a failed
    // archive stays failed.
    znt::WMemStream memory(QByteArray::fromHex("feffffff0101010101"));
    znt::WDbArchiveImpl archive(memory);
    EXPECT_EQ(archive.ReadInt(), -2);
    EXPECT_TRUE(archive.ReadBool());
    EXPECT_FALSE(archive.HasFailed());
    EXPECT_EQ(archive.ReadDouble(), 0);
    EXPECT_EQ(archive.ReadInt(), 0);
    EXPECT_TRUE(archive.HasFailed());
}

} // namespace
