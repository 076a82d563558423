#include "embedded/model/Project.h"
#include "embedded/platform/FileSystem.h"
#include "host/database/HDWDBRecord.h"
#include "host/geometry/CSurface.h"
#include "tests/support/AccessLists.h"
#include "tests/support/Files.h"
#include "tests/support/Matchers.h"
#include "tests/support/Processes.h"
#include "tests/support/ProjectState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <optional>

// A project file meets other programs: saves of ours that die or run side by side, and SQL tools
// that leave their journal or log beside it.

using namespace testing;

namespace {

/// A list of straight 3D curves, as a bar's lines are stored.
QByteArray curves(int count)
{
    const QByteArray text =
        QByteArray::fromStdString(znt::CLine3d({0, 0, 0}, {0, 0, 3000}).AsString());
    QByteArray stream(4, '\0');
    qToLittleEndian(qint32(count), stream.data());
    QByteArray curve(4, '\0');
    qToLittleEndian(qint32(text.size()), curve.data());
    curve += text;
    return stream + curve.repeated(count);
}

/// Bars of one diameter, with lines enough to make a file of `megabytes`.
void addBars(embedded::Project &project, double diameter, int megabytes)
{
    znt::CDBTable *bars = project.dbManager()->getTable(L"ColumnStraightBar");
    const QByteArray lines = curves(10000); // about half a megabyte
    const embedded::Edit edit = project.edit();
    for (int bar = 0; bar < 2 * megabytes; ++bar) {
        HDWDBRecord record(bars, bars->NewRecord());
        record.setInt64(bars->fieldIndex(L"OwnerID"), 7);
        record.setDouble(bars->fieldIndex(L"Diameter"), diameter);
        record.setStream(bars->fieldIndex(L"MainLines3D"), znt::makeRef<znt::CStream>(lines));
        record.add();
    }
    // Read after the bars, so that an open that read the two apart would mix two saves.
    znt::CDBTable *sections = project.dbManager()->getTable(L"SBEBarModel");
    HDWDBRecord section(sections, sections->NewRecord());
    section.setInt64(sections->fieldIndex(L"ElementID"), qint64(diameter));
    section.add();
}

/// Every entry of a folder, hidden ones too.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                  | QDir::NoDotAndDotDot);
}

/// A program that holds SQLite's lock on a file, as a tool does while it writes it.
class Tool
{
public:
    explicit Tool(const QString &path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_connection);
    }
    ~Tool() { sqlite3_close(m_connection); }
    Q_DISABLE_COPY_MOVE(Tool)

    int run(const char *sql) { return sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr); }
    /// The first value of the first row.
    std::string value(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        std::string first;
        if (sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            first = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return first;
    }

private:
    sqlite3 *m_connection = nullptr;
};

/// Another program that holds SQLite's lock on a file, as a tool does while it writes it, until it
/// is told to let go. Just before, it may put another file in the file's place, as a save by
/// rename of a program that takes no lock would.
class LockHolder
{
public:
    explicit LockHolder(const QString &path, const QString &replacement = {})
    {
        if (pipe(m_held) != 0 || pipe(m_go) != 0)
            return;
        m_holder = fork();
        if (m_holder == 0) {
            {
                Tool tool(path);
                char signal = 'h';
                if (tool.run("BEGIN EXCLUSIVE") != SQLITE_OK || write(m_held[1], &signal, 1) != 1
                    || read(m_go[0], &signal, 1) != 1)
                    _exit(1);
                if (!replacement.isEmpty()
                    && rename(QFile::encodeName(replacement).constData(),
                              QFile::encodeName(path).constData())
                           != 0)
                    _exit(1);
                tool.run("ROLLBACK");
            }
            _exit(0);
        }
        char signal = 0;
        m_isHolding = m_holder > 0 && read(m_held[0], &signal, 1) == 1;
    }
    ~LockHolder()
    {
        for (int *ends : {m_held, m_go}) {
            close(ends[0]);
            close(ends[1]);
        }
        if (m_holder > 0)
            waitpid(m_holder, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(LockHolder)

    bool isHolding() const { return m_isHolding; }
    /// Whether it let go as it should.
    bool letGo()
    {
        const char signal = 'g';
        if (write(m_go[1], &signal, 1) != 1)
            return false;
        int status = 0;
        const bool ended = waitpid(std::exchange(m_holder, -1), &status, 0) > 0;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int m_held[2] = {-1, -1};
    int m_go[2] = {-1, -1};
    pid_t m_holder = -1;
    bool m_isHolding = false;
};

/// As a user sees the files who may not write to them. The tests run with rights to write any.
struct ReadOnlyFiles final : embedded::FileSystemOverride
{
    int access(const char *at, int mode) override
    {
        if (mode & W_OK) {
            errno = EACCES;
            return -1;
        }
        return FileSystem::access(at, mode);
    }
};

/// SQLite's disk, on which the nth call of one kind fails, as a failing or full disk would.
class FaultyDisk
{
public:
    /// SyncFolderAfterRemoval removes the journal, then fails to sync its folder.
    enum Call {
        WriteFile,
        WriteJournal,
        Sync,
        Truncate,
        OpenJournal,
        RemoveJournal,
        SyncFolderAfterRemoval
    };

    FaultyDisk(Call call, int nth, int result) : m_call(call), m_left(nth), m_result(result)
    {
        sqlite3_vfs *system = sqlite3_vfs_find(nullptr);
        m_vfs = *system;
        m_vfs.pAppData = system;
        m_vfs.zName = "faulty";
        m_vfs.szOsFile = int(sizeof(File)) + system->szOsFile;
        m_vfs.xOpen = &FaultyDisk::open;
        m_vfs.xDelete = &FaultyDisk::remove;
        s_current = this;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FaultyDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        s_current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(FaultyDisk)

    bool hasFailed() const { return m_hasFailed; }
    /// How often a journal was removed with its folder synced after, which makes a commit last.
    int syncedRemovals() const { return m_syncedRemovals; }

private:
    struct File
    {
        sqlite3_file base;
        bool isJournal;
        sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };

    static sqlite3_vfs *system() { return static_cast<sqlite3_vfs *>(s_current->m_vfs.pAppData); }
    static File *of(sqlite3_file *file) { return reinterpret_cast<File *>(file); }
    static sqlite3_file *real(sqlite3_file *file) { return of(file)->real(); }
    /// Whether this call is the one that fails.
    static bool fails(Call call)
    {
        if (s_current->m_call != call || --s_current->m_left != 0)
            return false;
        s_current->m_hasFailed = true;
        return true;
    }

    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        File *faulty = of(file);
        faulty->base.pMethods = nullptr;
        faulty->isJournal = flags & SQLITE_OPEN_MAIN_JOURNAL;
        if (faulty->isJournal && fails(OpenJournal))
            return SQLITE_CANTOPEN;
        const int result = system()->xOpen(system(), name, faulty->real(), flags, outFlags);
        if (result == SQLITE_OK)
            faulty->base.pMethods = &Methods;
        return result;
    }
    static int remove(sqlite3_vfs *, const char *name, int syncFolder)
    {
        const bool isJournal = QByteArray(name).endsWith("-journal");
        if (isJournal && fails(RemoveJournal))
            return s_current->m_result;
        if (isJournal && syncFolder && fails(SyncFolderAfterRemoval)) {
            system()->xDelete(system(), name, 0);
            return SQLITE_IOERR_DIR_FSYNC;
        }
        s_current->m_syncedRemovals += isJournal && syncFolder;
        return system()->xDelete(system(), name, syncFolder);
    }
    static int write(sqlite3_file *file, const void *data, int size, sqlite3_int64 at)
    {
        if (fails(of(file)->isJournal ? WriteJournal : WriteFile))
            return s_current->m_result;
        return real(file)->pMethods->xWrite(real(file), data, size, at);
    }
    static int sync(sqlite3_file *file, int flags)
    {
        return fails(Sync) ? s_current->m_result : real(file)->pMethods->xSync(real(file), flags);
    }
    static int truncate(sqlite3_file *file, sqlite3_int64 size)
    {
        return fails(Truncate) ? s_current->m_result
                               : real(file)->pMethods->xTruncate(real(file), size);
    }

    static constexpr sqlite3_io_methods Methods = {
        1,
        [](sqlite3_file *file) { return real(file)->pMethods->xClose(real(file)); },
        [](sqlite3_file *file, void *data, int size, sqlite3_int64 at) {
            return real(file)->pMethods->xRead(real(file), data, size, at);
        },
        &FaultyDisk::write,
        &FaultyDisk::truncate,
        &FaultyDisk::sync,
        [](sqlite3_file *file, sqlite3_int64 *size) {
            return real(file)->pMethods->xFileSize(real(file), size);
        },
        [](sqlite3_file *file, int lock) { return real(file)->pMethods->xLock(real(file), lock); },
        [](sqlite3_file *file, int lock) {
            return real(file)->pMethods->xUnlock(real(file), lock);
        },
        [](sqlite3_file *file, int *isReserved) {
            return real(file)->pMethods->xCheckReservedLock(real(file), isReserved);
        },
        [](sqlite3_file *file, int operation, void *argument) {
            return real(file)->pMethods->xFileControl(real(file), operation, argument);
        },
        [](sqlite3_file *file) { return real(file)->pMethods->xSectorSize(real(file)); },
        [](sqlite3_file *file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
        // The first version has no shared memory and no memory maps.
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };

    static inline FaultyDisk *s_current = nullptr;
    sqlite3_vfs m_vfs{};
    Call m_call;
    int m_left;
    int m_result;
    bool m_hasFailed = false;
    int m_syncedRemovals = 0;
};

class SharedFile : public Test
{
protected:
    SharedFile()
    {
        addBars(earlier, 25, 1);
        addBars(later, 32, 1);
    }

    /// Which of the two projects the file holds, or what the open said.
    std::string heldBy(const QString &at)
    {
        embedded::Project reader;
        const embedded::Outcome opened = reader.openDatabase(at);
        if (!opened)
            return opened.error.toStdString();
        const auto records = recordsOf(reader);
        return records == recordsOf(earlier) ? "earlier"
               : records == recordsOf(later) ? "later"
                                             : "something else";
    }

    /// As an SQL tool leaves the file: in log mode, with a change in its log, merged into the file
    /// if `merge` says so, and the log kept beside it.
    void leaveInLog(const char *change, const char *merge = "") const
    {
        ASSERT_EQ(Tool(path).value("PRAGMA journal_mode = WAL"), "wal");
        sqlite3 *connection = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &connection);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(connection, change, nullptr, nullptr, nullptr);
        sqlite3_exec(connection, merge, nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    }

    bool giveSecondName() const
    {
        return link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData())
               == 0;
    }

    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("项目.sqlite"_qs);
    const QString journal = path + "-journal"_qs;
    const QString otherName = QDir(folder.path()).filePath("other name.sqlite"_qs);
    embedded::Project earlier;
    embedded::Project later;
};

TEST_F(SharedFile, ASaveInPlaceKilledAtAnyMomentLeavesTheOldOrTheNewContentsAndNothingBeside)
{
    embedded::Project large;
    addBars(large, 25, 5);
    addBars(later, 32, 4);
    ASSERT_TRUE(large.saveDatabase(path));
    ASSERT_TRUE(giveSecondName());
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(later.saveDatabase(path));
    const qint64 saveTime = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000); // µs
    const auto recordsA = recordsOf(large);
    const auto recordsB = recordsOf(later);

    constexpr int Kills = 30;
    int hotJournals = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(Message() << "kill " << kill);
        const pid_t saver = inAnotherProcess([&] {
            for (;;)
                (void)(large.saveDatabase(path) && later.saveDatabase(path));
        });
        ASSERT_GT(saver, 0);
        // Every other kill lands once the journal is there, so that some land inside a save.
        if (kill % 2 == 0) {
            for (int wait = 0; wait < 50000 && !QFileInfo::exists(journal); ++wait)
                usleep(100);
        }
        usleep(useconds_t(QRandomGenerator::global()->bounded(quint32(2 * saveTime))));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        hotJournals += QFileInfo::exists(journal);

        embedded::Project reader;
        const embedded::Outcome opened = reader.openDatabase(path);
        ASSERT_TRUE(opened) << opened.error.toStdString();
        const auto records = recordsOf(reader);
        EXPECT_TRUE(records == recordsA || records == recordsB);
        EXPECT_EQ(contentOf(otherName), contentOf(path));
        QStringList beside = entriesOf(folder.path());
        beside.removeAll(QFileInfo(journal).fileName()); // no longer hot, it waits for a save
        EXPECT_EQ(beside, (QStringList{"other name.sqlite"_qs, "项目.sqlite"_qs}));
    }
    EXPECT_GT(hotJournals, 0) << "no kill landed inside a save";
    ASSERT_TRUE(later.saveDatabase(path));
    EXPECT_EQ(entriesOf(folder.path()), (QStringList{"other name.sqlite"_qs, "项目.sqlite"_qs}));
    EXPECT_EQ(heldBy(otherName), "later");
}

TEST_F(SharedFile, AnOpenWaitsForASaveInPlaceAndNeverSeesHalfOfOne)
{
    // Large enough that writing it takes a while.
    addBars(earlier, 25, 4);
    addBars(later, 32, 4);
    ASSERT_TRUE(earlier.saveDatabase(path));
    ASSERT_TRUE(giveSecondName());
    const pid_t saver = inAnotherProcess([&] {
        /// Whatever writes through the host's file calls goes slowly, a little at a time.
        struct : embedded::FileSystemOverride
        {
            ssize_t write(int file, const void *data, size_t size) override
            {
                usleep(100);
                return FileSystem::write(file, data, std::min<size_t>(size, 1 << 16));
            }
        } slowDisk;
        for (int save = 0; save < 20; ++save) {
            if (!(later.saveDatabase(path) && earlier.saveDatabase(path)))
                _exit(1);
        }
    });
    int opens = 0;
    while (isRunning(saver)) {
        const std::string held = heldBy(path);
        ASSERT_TRUE(held == "earlier" || held == "later") << held;
        ++opens;
    }
    EXPECT_GT(opens, 0);
    EXPECT_EQ(heldBy(path), "earlier");
}

TEST_F(SharedFile, SavesInPlaceAndByRenameTakeTurnsAndWriteTheFileAtThePath)
{
    ASSERT_TRUE(earlier.saveDatabase(path));
    const QString elsewhere = QDir(folder.path()).filePath("elsewhere.sqlite"_qs);
    const auto inodeAtPath = [&] {
        struct stat status = {};
        stat(QFile::encodeName(path).constData(), &status);
        return status.st_ino;
    };

    // A save by rename waits while another program writes the file.
    {
        LockHolder tool(path);
        ASSERT_TRUE(tool.isHolding());
        const ino_t before = inodeAtPath();
        const pid_t saver = inAnotherProcess([&] { _exit(later.saveDatabase(path) ? 0 : 1); });
        usleep(300000);
        EXPECT_EQ(inodeAtPath(), before) << "renamed while the file was written";
        EXPECT_TRUE(isRunning(saver));
        EXPECT_TRUE(tool.letGo());
        EXPECT_TRUE(endedWell(saver));
    }
    EXPECT_EQ(heldBy(path), "later");

    // A save in place that waited for its turn while another save put a new file at the path
    // writes that new file, not the one that it first opened.
    ASSERT_TRUE(giveSecondName());
    ASSERT_TRUE(later.saveDatabase(elsewhere));
    {
        LockHolder tool(path, elsewhere);
        ASSERT_TRUE(tool.isHolding());
        const pid_t saver = inAnotherProcess([&] { _exit(earlier.saveDatabase(path) ? 0 : 1); });
        usleep(300000);
        EXPECT_TRUE(isRunning(saver));
        EXPECT_TRUE(tool.letGo());
        EXPECT_TRUE(endedWell(saver));
    }
    EXPECT_EQ(heldBy(path), "earlier");
    EXPECT_EQ(heldBy(otherName), "later") << "the name of the file that was taken off the path";
}

TEST_F(SharedFile, AJournalOrLogThatAnSqlToolLeftIsRolledBackOrReadAsSqliteWould)
{
    const auto dieWriting = [&] {
        const pid_t tool = inAnotherProcess([&] {
            Tool writer(path);
            // Few pages in memory, so that changed pages reach the file before the commit.
            writer.run("PRAGMA cache_size = 2; BEGIN; "
                       "UPDATE ColumnStraightBar SET MainLines3D = randomblob(400000)");
            kill(getpid(), SIGKILL);
        });
        waitpid(tool, nullptr, 0);
        return QFileInfo(journal).size() > 0;
    };
    ASSERT_TRUE(earlier.saveDatabase(path));
    ASSERT_TRUE(dieWriting());

    // Who may not write the file cannot roll the journal back, and is told where it waits.
    {
        const ReadOnlyFiles readOnly;
        EXPECT_THAT(heldBy(path),
                    AllOf(HasSubstr("\"项目.sqlite-journal\""), HasSubstr("right to write it")));
    }
    EXPECT_TRUE(QFileInfo::exists(journal));
    // Nor can who may not remove it from its folder.
    {
        const FaultyDisk folderReadOnly(FaultyDisk::RemoveJournal, 1, SQLITE_IOERR_DELETE);
        EXPECT_THAT(heldBy(path), AllOf(HasSubstr("\"项目.sqlite-journal\""),
                                        HasSubstr("right to write it and its folder")));
    }
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(heldBy(path), "earlier");
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});

    // A save over a file with a hot journal leaves no journal that a tool would roll into it.
    ASSERT_TRUE(dieWriting());
    ASSERT_TRUE(later.saveDatabase(path));
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});
    EXPECT_EQ(Tool(path).value("SELECT count(*) FROM ColumnStraightBar WHERE Diameter = 32"), "2");
    EXPECT_EQ(heldBy(path), "later");

    // A log of changes, merged already or not, is read with the file.
    for (const char *merge : {"PRAGMA wal_checkpoint", ""}) {
        SCOPED_TRACE(merge);
        ASSERT_TRUE(earlier.saveDatabase(path));
        leaveInLog("CREATE TABLE Notes (text)", merge);
        ASSERT_GT(QFileInfo(path + "-wal"_qs).size(), 0);
        EXPECT_EQ(heldBy(path), "earlier");
        ASSERT_TRUE(later.saveDatabase(path));
        EXPECT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});
        EXPECT_EQ(heldBy(path), "later");
    }

    // Who may only read a file in log mode, with nothing in its log, reads it and leaves nothing.
    ASSERT_TRUE(earlier.saveDatabase(path));
    ASSERT_EQ(Tool(path).value("PRAGMA journal_mode = WAL"), "wal");
    ASSERT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});
    {
        const ReadOnlyFiles readOnly;
        EXPECT_EQ(heldBy(path), "earlier");
    }
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});
}

TEST_F(SharedFile, ASaveInPlaceThatTheDiskCannotFinishSaysSoAndLeavesTheEarlierContents)
{
    using D = FaultyDisk;
    const std::tuple<D::Call, int, const char *> calls[] = {
        {D::WriteFile, SQLITE_IOERR_WRITE, "writing it failed"},
        {D::WriteFile, SQLITE_FULL, "writing it failed"},
        {D::WriteJournal, SQLITE_FULL, "writing it failed"},
        {D::Sync, SQLITE_IOERR_FSYNC, "writing it failed"},
        {D::Truncate, SQLITE_IOERR_TRUNCATE, "writing it failed"},
        {D::OpenJournal, 0, "making the journal beside it failed"},
        {D::RemoveJournal, SQLITE_IOERR_DELETE, "writing it failed"},
    };
    ASSERT_TRUE(later.saveDatabase(path));
    ASSERT_TRUE(giveSecondName());
    for (const auto &[call, result, says] : calls) {
        // The first calls one by one, then ever further apart, up to one past the last.
        for (int nth = 1;; nth = nth < 8 ? nth + 1 : nth * 2) {
            SCOPED_TRACE(Message() << "call " << call << ", result " << result << ", nth " << nth);
            ASSERT_TRUE(earlier.saveDatabase(path));
            embedded::Outcome saved;
            bool hasFailed = false;
            int syncedRemovals = 0;
            {
                const FaultyDisk disk(call, nth, result);
                saved = later.saveDatabase(path);
                hasFailed = disk.hasFailed();
                syncedRemovals = disk.syncedRemovals();
            }
            if (!hasFailed) {
                EXPECT_TRUE(saved) << saved.error.toStdString();
                EXPECT_EQ(syncedRemovals, 1) << "a commit that a power failure could undo";
                EXPECT_EQ(heldBy(path), "later");
                break;
            }
            EXPECT_THAT(saved.error.toStdString(),
                        AllOf(StartsWith("Cannot save"), HasSubstr(says)));
            // What a save that did not say it is done leaves, the next open puts back.
            EXPECT_EQ(heldBy(path), "earlier");
            EXPECT_EQ(heldBy(otherName), "earlier");
        }
    }
}

TEST_F(SharedFile, ASaveByRenameHoldsTheEarlierFileAgainstOtherProgramsWhileItRenames)
{
    // SQLite writes the first page of an empty file, or of one that it reads as none, to lock it.
    for (const char *earlierFile : {"a project", "no database", "empty"}) {
        SCOPED_TRACE(earlierFile);
        if (earlierFile == std::string("a project"))
            ASSERT_TRUE(earlier.saveDatabase(path));
        else
            ASSERT_TRUE(writeFile(
                path, earlierFile == std::string("empty") ? QByteArray() : QByteArray(8192, 'x')));
        int renaming[2];
        int go[2];
        ASSERT_EQ(pipe(renaming), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t saver = inAnotherProcess([&] {
            /// Says when it renames and waits until it may. Once the new file is in place, another
            /// program starts a journal for it, which letting go of the earlier file must leave.
            struct Disk final : embedded::FileSystemOverride
            {
                Disk(int said, int heard) : say(said), hear(heard) {}
                int rename(const char *from, const char *to) override
                {
                    char signal = 'r';
                    if (write(say, &signal, 1) != 1 || read(hear, &signal, 1) != 1)
                        _exit(2);
                    const int renamed = FileSystem::rename(from, to);
                    writeFile(QFile::decodeName(to) + "-journal"_qs, QByteArray(512, '\0'));
                    return renamed;
                }
                int say;
                int hear;
            } disk(renaming[1], go[0]);
            _exit(later.saveDatabase(path) ? 0 : 1);
        });
        // So that a saver that dies ends the waiting.
        close(std::exchange(renaming[1], -1));
        close(std::exchange(go[0], -1));
        char signal = 0;
        ASSERT_EQ(read(renaming[0], &signal, 1), 1);
        EXPECT_EQ(Tool(path).run("BEGIN IMMEDIATE"), SQLITE_BUSY) << "the earlier file is not held";
        ASSERT_EQ(write(go[1], &signal, 1), 1);
        EXPECT_TRUE(endedWell(saver));
        close(renaming[0]);
        close(go[1]);
        EXPECT_TRUE(QFile::remove(journal)) << "the new file's journal was removed";
        EXPECT_EQ(heldBy(path), "later");
    }
}

TEST_F(SharedFile, AProjectOfAnyLegalNameIsSavedWithOneNameOrTwo)
{
    const QString names[] = {
        QString(243, QLatin1Char('p')) + ".sqlite"_qs, // room for a journal's name, just
        QString(248, QLatin1Char('p')) + ".sqlite"_qs,
        QString(82, QChar(0x9879)) + ".sqlite"_qs, // 253 bytes in UTF-8
    };
    for (const QString &name : names) {
        for (const bool hasSecondName : {false, true}) {
            SCOPED_TRACE(Message() << QFile::encodeName(name).size() << " bytes, "
                                   << (hasSecondName ? "two names" : "one"));
            const QString at = QDir(folder.path()).filePath(name);
            ASSERT_TRUE(earlier.saveDatabase(at));
            if (hasSecondName) {
                ASSERT_EQ(link(QFile::encodeName(at).constData(),
                               QFile::encodeName(otherName).constData()),
                          0);
            }
            const embedded::Outcome saved = later.saveDatabase(at);
            EXPECT_TRUE(saved) << saved.error.toStdString();
            EXPECT_EQ(heldBy(at), "later");
            if (hasSecondName) {
                EXPECT_EQ(heldBy(otherName), "later");
            }
            QStringList expected{name};
            if (hasSecondName)
                expected.prepend(QFileInfo(otherName).fileName());
            EXPECT_EQ(entriesOf(folder.path()), expected);
            QFile::remove(at);
            QFile::remove(otherName);
        }
    }
}

TEST_F(SharedFile, AProjectDeeperThanSqliteCanNameIsSavedAndOpenedAsWell)
{
    // Over the 512 bytes of a path that SQLite takes, and within the system's limit.
    const QString deep =
        QDir(folder.path())
            .filePath(QString(200, QLatin1Char('a')) + "/"_qs + QString(200, QLatin1Char('b'))
                      + "/"_qs + QString(150, QLatin1Char('c')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString at = QDir(deep).filePath("项目.sqlite"_qs);
    const QString second = QDir(deep).filePath("second"_qs);
    ASSERT_TRUE(earlier.saveDatabase(at));
    EXPECT_EQ(heldBy(at), "earlier");
    ASSERT_TRUE(later.saveDatabase(at));
    EXPECT_EQ(heldBy(at), "later");
    ASSERT_EQ(link(QFile::encodeName(at).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_TRUE(earlier.saveDatabase(at)) << "in place";
    EXPECT_EQ(heldBy(second), "earlier");
    EXPECT_EQ(entriesOf(deep), (QStringList{"second"_qs, "项目.sqlite"_qs}));
}

TEST_F(SharedFile, AnOpenThroughALinkReadsWhatLiesBesideTheFileItLeadsTo)
{
    const QString link = QDir(folder.path()).filePath("link.sqlite"_qs);
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(earlier.saveDatabase(path));
    // Not sealed with a checksum of ours: an open that reads the log finds it damaged.
    leaveInLog("UPDATE ColumnStraightBar SET Diameter = 40");
    ASSERT_GT(QFileInfo(path + "-wal"_qs).size(), 0);
    for (const bool mayWrite : {false, true}) {
        SCOPED_TRACE(mayWrite ? "who may write it" : "who may only read it");
        std::optional<ReadOnlyFiles> readOnly;
        if (!mayWrite)
            readOnly.emplace();
        EXPECT_THAT(heldBy(link), HasSubstr("its content is damaged")) << "the log was not read";
    }
}

TEST_F(SharedFile, WhatLiesBesideTheEarlierFileOrWhatItWasGoesWithIt)
{
    struct Case
    {
        const char *what;
        bool hasSecondName;
        /// What the earlier file is made into before the save.
        void (*prepare)(const QString &path);
    };
    const Case cases[] = {
        {"a journal that is not hot, and a log index", false,
         [](const QString &at) {
             writeFile(at + "-journal"_qs, QByteArray(512, '\0'));
             writeFile(at + "-shm"_qs, QByteArray(32768, '\0'));
         }},
        {"the same, written in place", true,
         [](const QString &at) {
             writeFile(at + "-journal"_qs, QByteArray(512, '\0'));
             writeFile(at + "-shm"_qs, QByteArray(32768, '\0'));
         }},
        {"a journal beside no file", false,
         [](const QString &at) {
             QFile::remove(at);
             writeFile(at + "-journal"_qs, QByteArray(4096, 'j'));
         }},
        {"no database, written in place", true,
         [](const QString &at) { writeFile(at, QByteArray(8192, 'x')); }},
        {"in log mode, written in place", true,
         [](const QString &at) { Tool(at).value("PRAGMA journal_mode = WAL"); }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        QFile::remove(otherName);
        ASSERT_TRUE(earlier.saveDatabase(path));
        row.prepare(path);
        if (row.hasSecondName) {
            ASSERT_TRUE(giveSecondName());
        }
        const embedded::Outcome saved = later.saveDatabase(path);
        EXPECT_TRUE(saved) << saved.error.toStdString();
        QStringList expected{"项目.sqlite"_qs};
        if (row.hasSecondName)
            expected.prepend("other name.sqlite"_qs);
        EXPECT_EQ(entriesOf(folder.path()), expected);
        // As every file of ours, with a rollback journal.
        EXPECT_EQ(contentOf(path).mid(18, 2), QByteArray("\x01\x01", 2));
        EXPECT_EQ(heldBy(path), "later");
    }
}

TEST_F(SharedFile, TheJournalOfASaveInPlaceGivesNoOneMoreThanTheFileDoes)
{
    // The folder gives user 4321 every right to new files; the file gives it none.
    if (!letFolderGiveNewFilesTo(folder.path(), 4321))
        GTEST_SKIP() << "the test folder's file system has no access lists";
    ASSERT_TRUE(earlier.saveDatabase(path));
    // A new file takes what the folder gives; this one was given nothing since.
    ASSERT_EQ(removexattr(QFile::encodeName(path).constData(), "system.posix_acl_access"), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0660), 0);
    ASSERT_TRUE(giveSecondName());
    {
        // The journal stays, as after a crash.
        const FaultyDisk disk(FaultyDisk::RemoveJournal, 1, SQLITE_IOERR_DELETE);
        ASSERT_FALSE(later.saveDatabase(path));
    }
    const QByteArray name = QFile::encodeName(journal);
    struct stat status = {};
    ASSERT_EQ(stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0660u);
    EXPECT_EQ(getxattr(name.constData(), "system.posix_acl_access", nullptr, 0), -1)
        << "the rights that the folder gives new files";
    EXPECT_EQ(heldBy(path), "earlier");
}

TEST_F(SharedFile, AMemberOfTheGroupSavesAnothersProjectAsItWas)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the test needs to run as root, to save as another user";
    constexpr uid_t Owner = 4321;
    constexpr uid_t Member = 4322;
    constexpr gid_t Shared = 4321;
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_TRUE(earlier.saveDatabase(path));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(chown(name.constData(), Owner, Shared), 0);
    ASSERT_EQ(chmod(name.constData(), 0660), 0);
    struct stat before = {};
    stat(name.constData(), &before);

    const pid_t member = inAnotherProcess([&] {
        if (!becomeUser(Member, {Shared}))
            _exit(2);
        _exit(later.saveDatabase(path) ? 0 : 1);
    });
    EXPECT_TRUE(endedWell(member));
    struct stat after = {};
    stat(name.constData(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(after.st_uid, Owner);
    EXPECT_EQ(after.st_gid, Shared);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"项目.sqlite"_qs});
    EXPECT_EQ(heldBy(path), "later");
}

TEST_F(SharedFile, ASaveInPlaceWhoseCommitIsDoneIsSavedThoughItsFolderCannotBeSynced)
{
    ASSERT_TRUE(earlier.saveDatabase(path));
    ASSERT_TRUE(giveSecondName());
    embedded::Outcome saved;
    {
        const FaultyDisk disk(FaultyDisk::SyncFolderAfterRemoval, 1, SQLITE_IOERR_DIR_FSYNC);
        saved = later.saveDatabase(path);
    }
    EXPECT_THAT(saved.error.toStdString(),
                StartsWith(QDir::toNativeSeparators(path).toStdString()
                           + ": it is saved, but a crash may yet undo it"));
    EXPECT_EQ(heldBy(path), "later");
}

TEST_F(SharedFile, AnOpenThatFailsNamesNoFileOfTheUsersBesideIt)
{
    writeFile(path, QByteArray(4096, 'x'));
    for (const char *name : {".项目.sqlite.bak", ".项目.sqlite.0", ".项目.sqlite.1z141z3"})
        writeFile(QDir(folder.path()).filePath(QString::fromUtf8(name)), "the user's own");
    embedded::Project reader;
    EXPECT_EQ(
        reader.openDatabase(path).error,
        "Cannot open %1: it is not a project database"_qs.arg(QDir::toNativeSeparators(path)));
}

} // namespace
