#include "embedded/database/DatabaseKeeper_p.h"

#include "embedded/database/Sqlite_p.h"
#include "embedded/platform/FileSystem.h"
#include "embedded/platform/SaveSteps_p.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace embedded {
namespace {

/// How long an open or a save waits for another program that has the file locked: far longer than
/// any save of ours takes.
constexpr int PatienceMs = 10000;

/// "<step> failed: <why>", in the words of the system where the system said why.
QString failureOf(const char *step, sqlite3 *handle, int result)
{
    const int code = result & 0xFF;
    const int reason = sqlite3_system_errno(handle);
    if (reason != 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN))
        return failure(step, reason);
    if (code == SQLITE_BUSY)
        return QStringLiteral("%1 failed: another program is writing it; save again once it is "
                              "done")
            .arg(QLatin1String(step));
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(step),
             QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result)));
}

/// Whether SQLite reads the file as no database at all. Nobody's SQLite program is writing it then.
bool isNoDatabase(int result)
{
    return (result & 0xFF) == SQLITE_NOTADB || (result & 0xFF) == SQLITE_CORRUPT;
}

/// A file that an SQL tool has switched to a write-ahead log goes back to a rollback journal, as
/// every file of ours has: its log is merged into it and removed. Empty on success, else why not;
/// `isDatabase` says whether SQLite reads the file as a database at all.
QString leaveLogMode(sqlite3 *handle, bool *isDatabase)
{
    const auto modeAfter = [handle](const char *sql, int *result) {
        sqlite3_stmt *statement = nullptr;
        QByteArray mode;
        *result = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        if (*result == SQLITE_OK && (*result = sqlite3_step(statement)) == SQLITE_ROW) {
            mode = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            *result = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return mode.toLower();
    };
    int result = SQLITE_OK;
    const QByteArray mode = modeAfter("PRAGMA journal_mode", &result);
    *isDatabase = !isNoDatabase(result);
    if (!*isDatabase)
        return {};
    if (result != SQLITE_OK)
        return failureOf("reading it", handle, result);
    if (mode != "wal" || modeAfter("PRAGMA journal_mode = DELETE", &result) == "delete")
        return {};
    return QStringLiteral("another program has it open with a log of changes beside it; close "
                          "that program and save again");
}

/// Whether the file that SQLite has open is no longer the one at its path, since another save put
/// a new file there.
bool hasMoved(sqlite3 *handle)
{
    int moved = 0;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK
           && moved != 0;
}

/// Removes what SQLite kept beside the file at `target`; only while nobody writes that file.
QString removeBeside(const QByteArray &target, std::initializer_list<const char *> suffixes)
{
    for (const char *suffix : suffixes) {
        const QByteArray name = target + suffix;
        // A name with no room for the suffix has no such file beside it.
        if (FileSystem::current().unlink(name.constData()) != 0 && errno != ENOENT
            && errno != ENAMETOOLONG)
            return QStringLiteral("removing %1, which belongs to the earlier file, failed: %2")
                .arg(nameOf(name), qt_error_string(errno));
    }
    return {};
}

QString removeJournalsOf(const QByteArray &target)
{
    return removeBeside(target, {Journal, Log, LogIndex});
}

/// Only while the file is held: a journal that SQLite has not written to yet holds nothing.
void removeIfEmpty(const QByteArray &path)
{
    struct stat status = {};
    if (FileSystem::current().stat(path.constData(), &status) == 0 && status.st_size == 0)
        FileSystem::current().unlink(path.constData());
}

/// SQLite makes the journal of a save in place with the file's permissions, yet in a folder that
/// gives new files rights of their own, the journal, which holds the earlier contents, would give
/// them too. It finds the journal made already, readable by no one who cannot read the file.
QString makeJournalFor(const QByteArray &target)
{
    constexpr const char *Making = "making the journal beside it";
    FileSystem &files = FileSystem::current();
    const QByteArray journal = target + Journal;
    struct stat file = {};
    if (files.stat(target.constData(), &file) != 0)
        return failure(Making, errno);
    // One that a tool left, no longer hot, is given the same rights before SQLite fills it.
    const int handle =
        files.open(journal.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, file.st_mode & 0777);
    if (handle < 0)
        return failure(Making, errno);
    const mode_t rights = takeGroup(handle, file);
    // Last, as an access list sets the group's rights.
    const bool isMade = (takeAccessList(handle, target) || dropAccessList(handle))
                        && files.fchmod(handle, rights) == 0;
    int reason = errno;
    // The descriptor is gone, whatever close answers.
    if (files.close(handle) != 0 && isMade)
        reason = errno;
    else if (isMade)
        return {};
    removeIfEmpty(journal);
    return failure(Making, reason);
}

} // namespace

bool fitsSqlite(const QByteArray &path)
{
    const sqlite3_vfs *system = sqlite3_vfs_find(nullptr);
    return path.size() + int(std::strlen(Journal)) < system->mxPathname;
}

SqliteHandle openOnDisk(const QByteArray &path, int flags, int *result)
{
    sqlite3 *handle = nullptr;
    *result = sqlite3_open_v2(path.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteHandle opened(handle, sqlite3_close);
    if (*result != SQLITE_OK)
        return opened;
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, PatienceMs);
    return opened;
}

DatabaseKeeper::DatabaseKeeper() : m_held(nullptr, sqlite3_close) {}

DatabaseKeeper::~DatabaseKeeper()
{
    release();
}

QString DatabaseKeeper::hold(const QByteArray &target)
{
    constexpr const char *Holding = "waiting for the programs that have it open";
    if (!fitsSqlite(target))
        return removeJournalsOf(target);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        struct stat status = {};
        if (FileSystem::current().stat(target.constData(), &status) != 0)
            return removeJournalsOf(target);
        int result = SQLITE_OK;
        SqliteHandle held = openOnDisk(target, SQLITE_OPEN_READWRITE, &result);
        if (result != SQLITE_OK)
            return failureOf(Holding, held.get(), result);
        bool isDatabase = true;
        const QString left = leaveLogMode(held.get(), &isDatabase);
        if (!left.isEmpty())
            return left;
        // What is no database is locked as an empty one, so that a save in place of it waits too.
        if (!isDatabase)
            sqlite3_db_config(held.get(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
        // Rolls back what a save that died left in the journal, then keeps every other program
        // out until the new file is in place. Locking an empty file writes its first page; its
        // journal stays in memory, so that letting go after the rename removes no journal by its
        // name, which is then the new file's.
        result = sqlite3_exec(held.get(), "PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE", nullptr,
                              nullptr, nullptr);
        if (result != SQLITE_OK)
            return failureOf(Holding, held.get(), result);
        if (hasMoved(held.get()))
            continue;
        m_held = std::move(held);
        return removeJournalsOf(target);
    }
    return QString::fromLatin1(KeepsMoving);
}

void DatabaseKeeper::release()
{
    if (m_held)
        sqlite3_exec(m_held.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_held.reset();
}

FileKeeper::Written DatabaseKeeper::writeInPlace(const QByteArray &target, const char *data,
                                                 qint64 size)
{
    const int nameLength = int(target.size() - target.lastIndexOf('/') - 1);
    if (nameLength + int(std::strlen(Journal)) > NAME_MAX || !fitsSqlite(target))
        return writeWithoutJournal(target, data, size);
    Written written;
    // The new contents, read where they are.
    SqlConnection source = SqlConnection::inMemory();
    const int read = sqlite3_deserialize(
        source.handle(), "main", reinterpret_cast<unsigned char *>(const_cast<char *>(data)), size,
        size, SQLITE_DESERIALIZE_READONLY);
    if (read != SQLITE_OK) {
        written.error = failureOf("reading its new contents", source.handle(), read);
        return written;
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (backUpInto(target, source.handle(), written))
            return written;
    }
    written.error = QString::fromLatin1(KeepsMoving);
    return written;
}

FileKeeper::Written DatabaseKeeper::writeWithoutJournal(const QByteArray &target, const char *data,
                                                        qint64 size)
{
    // SQLite can keep no journal beside it, at most its lock: the file is written as a plain one,
    // with a copy of it beside it, while SQLite programs wait.
    Written written;
    written.error = hold(target);
    if (written.error.isEmpty())
        written = FileKeeper::forPlainFile()->writeInPlace(target, data, size);
    release();
    return written;
}

bool DatabaseKeeper::backUpInto(const QByteArray &target, sqlite3 *source, Written &written)
{
    constexpr const char *Writing = "writing it";
    int result = SQLITE_OK;
    SqliteHandle file = openOnDisk(target, SQLITE_OPEN_READWRITE, &result);
    if (result != SQLITE_OK) {
        written.error = failureOf("writing over the earlier file", file.get(), result);
        return true;
    }
    // A save that said it is done stays done, even if the power fails right after.
    sqlite3_exec(file.get(), "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    bool isDatabase = true;
    written.error = leaveLogMode(file.get(), &isDatabase);
    if (!written.error.isEmpty())
        return true;
    // What is no database is written over all the same, under a journal as any other.
    if (!isDatabase)
        sqlite3_db_config(file.get(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    sqlite3_backup *backup = sqlite3_backup_init(file.get(), "main", source, "main");
    if (!backup) {
        written.error = failureOf(Writing, file.get(), sqlite3_errcode(file.get()));
        return true;
    }
    // Copying no page yet takes the lock, and rolls back what a save that died left.
    result = sqlite3_backup_step(backup, 0);
    if (result == SQLITE_OK && hasMoved(file.get())) {
        sqlite3_backup_finish(backup);
        return false;
    }
    // No program uses a log beside it now that it holds the file alone. Its journal may be open
    // already, for SQLite to fill.
    if (result == SQLITE_OK)
        written.error = removeBeside(target, {Log, LogIndex});
    if (result == SQLITE_OK && written.error.isEmpty())
        written.error = makeJournalFor(target);
    const bool isHeld = result == SQLITE_OK;
    if (isHeld && written.error.isEmpty())
        result = sqlite3_backup_step(backup, -1);
    written.isSaved = result == SQLITE_DONE;
    // The journal is gone, so the commit is done; only the folder may not show it after a crash.
    struct stat journal = {};
    if (isHeld && result == SQLITE_IOERR_DIR_FSYNC
        && FileSystem::current().stat((target + Journal).constData(), &journal) != 0) {
        written.isSaved = true;
        written.error = QStringLiteral("it is saved, but a crash may yet undo it: syncing its "
                                       "folder to the disk failed");
    }
    // Gone with the commit.
    if (isHeld && !written.isSaved)
        removeIfEmpty(target + Journal);
    sqlite3_backup_finish(backup);
    if (!written.isSaved && written.error.isEmpty()) {
        const bool isJournal = (result & 0xFF) == SQLITE_CANTOPEN;
        written.error =
            failureOf(isJournal ? "making the journal beside it" : Writing, file.get(), result);
    }
    return true;
}

} // namespace embedded
