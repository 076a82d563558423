#include "embedded/database/Sqlite_p.h"

#include "embedded/database/DatabaseFile_p.h"
#include "embedded/platform/FileKeeper_p.h"
#include "embedded/platform/FileSystem.h"
#include "embedded/platform/SaveSteps_p.h"
#include "embedded/platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace embedded {
namespace {

/// How long an open or a save waits for another program that has the file locked: far longer than
/// any save of ours takes.
constexpr int PatienceMs = 10000;

/// The files that SQLite keeps beside a database of that name while it is being written: the
/// rollback journal, the write-ahead log, and the log's index.
constexpr const char *Journal = "-journal";
constexpr const char *Log = "-wal";
constexpr const char *LogIndex = "-shm";

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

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

/// The database file itself, through SQLite, with the file's own locks and journal. Null, with the
/// result code, where SQLite cannot open it.
Handle openOnDisk(const QByteArray &path, int flags, int *result)
{
    sqlite3 *handle = nullptr;
    *result = sqlite3_open_v2(path.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle opened(handle, sqlite3_close);
    if (*result != SQLITE_OK)
        return opened;
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, PatienceMs);
    return opened;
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

/// SQLite makes the journal of a save in place with the file's permissions, yet in a folder that
/// gives new files rights of their own, the journal, which holds the earlier contents, would give
/// them too. It finds the journal made already, readable by no one who cannot read the file.
QString makeJournalFor(const QByteArray &target)
{
    constexpr const char *Grants = "system.posix_acl_access";
    constexpr const char *Making = "making the journal beside it";
    FileSystem &files = FileSystem::current();
    const QByteArray journal = target + Journal;
    struct stat file = {};
    if (files.stat(target.constData(), &file) != 0)
        return failure(Making, errno);
    const int handle = files.open(journal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  file.st_mode & 0777);
    if (handle < 0)
        return errno == EEXIST ? QString() : failure(Making, errno);
    // A group that the system will not give the journal gets none of the file's rights.
    constexpr mode_t GroupRights = 0070;
    mode_t rights = file.st_mode & 0777;
    if (files.fchown(handle, uid_t(-1), file.st_gid) != 0)
        rights &= ~GroupRights;
    const ssize_t size = files.getxattr(target.constData(), Grants, nullptr, 0);
    std::vector<char> grants(std::size_t(std::max<ssize_t>(size, 0)));
    const bool hasGrants =
        size > 0
        && files.getxattr(target.constData(), Grants, grants.data(), grants.size()) == size;
    const bool isGiven =
        hasGrants ? files.fsetxattr(handle, Grants, grants.data(), grants.size(), 0) == 0
                  : files.fremovexattr(handle, Grants) == 0 || errno == ENODATA || errno == ENOTSUP;
    if (isGiven && files.fchmod(handle, rights) == 0 && files.close(handle) == 0)
        return {};
    const int reason = errno;
    files.close(handle);
    files.unlink(journal.constData());
    return failure(Making, reason);
}

void removeIfEmpty(const QByteArray &path)
{
    struct stat status = {};
    if (FileSystem::current().stat(path.constData(), &status) == 0 && status.st_size == 0)
        FileSystem::current().unlink(path.constData());
}

/// A database file is written in place by SQLite itself, under the file's journal and locks: a
/// save that dies leaves a journal that the next open rolls back. While a new file takes its
/// place, the earlier file is held with SQLite's lock, so that no SQLite program, this one's own
/// opens and saves among them, is writing or reading it then.
class DatabaseKeeper final : public FileKeeper
{
public:
    QString hold(const QByteArray &target) override;
    void release() override;
    Written writeInPlace(const QByteArray &target, const char *data, qint64 size) override;

private:
    Handle m_held{nullptr, sqlite3_close};
};

QString DatabaseKeeper::hold(const QByteArray &target)
{
    constexpr const char *Holding = "waiting for the programs that have it open";
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        struct stat status = {};
        if (FileSystem::current().stat(target.constData(), &status) != 0)
            return removeJournalsOf(target);
        int result = SQLITE_OK;
        Handle held = openOnDisk(target, SQLITE_OPEN_READWRITE, &result);
        if (result != SQLITE_OK)
            return failureOf(Holding, held.get(), result);
        bool isDatabase = true;
        const QString left = leaveLogMode(held.get(), &isDatabase);
        if (!left.isEmpty())
            return left;
        // Rolls back what a save that died left in the journal, then keeps every other program
        // out until the new file is in place.
        // What is no database is locked as an empty one, so that a save in place of it waits too.
        if (!isDatabase)
            sqlite3_db_config(held.get(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
        // Locking an empty file writes its first page. Its journal stays in memory, so that
        // letting go after the rename removes no journal by its name, which is then the new
        // file's.
        result = sqlite3_exec(held.get(), "PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE", nullptr,
                              nullptr, nullptr);
        if (result != SQLITE_OK)
            return failureOf(Holding, held.get(), result);
        if (hasMoved(held.get()))
            continue;
        m_held = std::move(held);
        return removeJournalsOf(target);
    }
    return QStringLiteral("other saves keep putting new files in its place");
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
    Written written;
    const int nameLength = int(target.size() - target.lastIndexOf('/') - 1);
    if (nameLength + int(std::strlen(Journal)) > NAME_MAX) {
        // SQLite can keep no journal beside it, only its lock: the file is written as a plain
        // one, with a copy of it beside it, while SQLite programs wait.
        written.error = hold(target);
        if (written.error.isEmpty())
            written = FileKeeper::forPlainFile()->writeInPlace(target, data, size);
        release();
        return written;
    }
    // The new contents, read where they are.
    SqlConnection source = SqlConnection::inMemory();
    const int read = sqlite3_deserialize(
        source.handle(), "main", reinterpret_cast<unsigned char *>(const_cast<char *>(data)), size,
        size, SQLITE_DESERIALIZE_READONLY);
    if (read != SQLITE_OK) {
        written.error = failureOf("reading its new contents", source.handle(), read);
        return written;
    }
    constexpr const char *Writing = "writing it";
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        int result = SQLITE_OK;
        Handle file = openOnDisk(target, SQLITE_OPEN_READWRITE, &result);
        if (result != SQLITE_OK) {
            written.error = failureOf("writing over the earlier file", file.get(), result);
            return written;
        }
        // A save that said it is done stays done, even if the power fails right after.
        sqlite3_exec(file.get(), "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
        bool isDatabase = true;
        written.error = leaveLogMode(file.get(), &isDatabase);
        if (!written.error.isEmpty())
            return written;
        // What is no database is written over all the same, under a journal as any other.
        if (!isDatabase)
            sqlite3_db_config(file.get(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
        sqlite3_backup *backup = sqlite3_backup_init(file.get(), "main", source.handle(), "main");
        if (!backup) {
            written.error = failureOf(Writing, file.get(), sqlite3_errcode(file.get()));
            return written;
        }
        // Copying no page yet takes the lock, and rolls back what a save that died left.
        result = sqlite3_backup_step(backup, 0);
        if (result == SQLITE_OK && hasMoved(file.get())) {
            sqlite3_backup_finish(backup);
            continue;
        }
        // No program uses a log beside it now that it holds the file alone. Its journal may be
        // open already, for SQLite to fill.
        if (result == SQLITE_OK)
            written.error = removeBeside(target, {Log, LogIndex});
        if (result == SQLITE_OK && written.error.isEmpty())
            written.error = makeJournalFor(target);
        if (result == SQLITE_OK && !written.error.isEmpty()) {
            sqlite3_backup_finish(backup);
            return written;
        }
        if (result == SQLITE_OK)
            result = sqlite3_backup_step(backup, -1);
        written.isSaved = result == SQLITE_DONE;
        // Still holding the file: a journal that SQLite has not written to yet holds nothing.
        if (!written.isSaved)
            removeIfEmpty(target + Journal);
        sqlite3_backup_finish(backup);
        if (!written.isSaved) {
            const bool isJournal = (result & 0xFF) == SQLITE_CANTOPEN;
            written.error =
                failureOf(isJournal ? "making the journal beside it" : Writing, file.get(), result);
        }
        return written;
    }
    written.error = QStringLiteral("other saves keep putting new files in its place");
    return written;
}

/// A pipe or a device is refused before anything is read from it, since reading could wait for
/// ever. Gives the size of the file.
struct RegularFile
{
    sqlite3_int64 size = 0;
    /// Whether its header says that SQLite keeps a log of its changes beside it.
    bool isInLogMode = false;
};

RegularFile regularFileAt(const QByteArray &path)
{
    FileSystem &files = FileSystem::current();
    const int file = files.open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status = {};
    const bool isKnown = file >= 0 && files.fstat(file, &status) == 0;
    const int reason = errno;
    // The versions of the format that writes it and of the one that reads it, 2 for a log.
    constexpr int VersionsAt = 18;
    unsigned char header[VersionsAt + 2] = {};
    const bool hasHeader = isKnown && S_ISREG(status.st_mode)
                           && files.read(file, header, sizeof header) == ssize_t(sizeof header);
    if (file >= 0)
        files.close(file);
    if (!isKnown)
        throw DatabaseFileError(qt_error_string(reason).toStdString());
    if (S_ISDIR(status.st_mode))
        throw DatabaseFileError("it is a folder");
    if (!S_ISREG(status.st_mode))
        throw DatabaseFileError("it is not a regular file");
    return {status.st_size, hasHeader && header[VersionsAt] == 2 && header[VersionsAt + 1] == 2};
}

/// How SQLite names a file that it is to take as it is, with no locks and nothing beside it.
QByteArray unchangingFile(const QByteArray &path)
{
    return "file:" + QByteArray(path).toPercentEncoding("/") + "?immutable=1";
}

/// Why SQLite could not read the file, with what the user can do about it.
[[noreturn]] void refuseOpening(sqlite3 *handle, int result, const QByteArray &path)
{
    const std::string name = QFileInfo(QFile::decodeName(path)).fileName().toStdString();
    const auto earlierContentsWait = [&name](const char *rights) {
        return DatabaseFileError(
            "a save of it stopped half way, and its earlier contents wait in \"" + name + Journal
            + "\" beside it to be put back, which takes " + rights
            + "; open it once as a user who may, and keep that "
              "file until then");
    };
    switch (result) {
    case SQLITE_READONLY_ROLLBACK:
        throw earlierContentsWait("the right to write it");
    case SQLITE_IOERR_DELETE:
        // Put back, but the journal cannot go.
        if (QFileInfo::exists(QFile::decodeName(path + Journal)))
            throw earlierContentsWait("the right to write it and its folder");
        break;
    case SQLITE_READONLY_RECOVERY:
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_DIRECTORY:
    case SQLITE_CANTOPEN:
        if (QFileInfo::exists(QFile::decodeName(path + Log)))
            throw DatabaseFileError("it keeps a log of changes beside it, in \"" + name + Log
                                    + "\", which takes the right to write it to be read; open it "
                                      "once as a user who may write it");
        break;
    case SQLITE_BUSY:
        throw DatabaseFileError("another program is writing it; open it again once it is done");
    default:
        break;
    }
    SqlConnection::checkResult(handle, result);
    throw DatabaseFileError(sqlite3_errmsg(handle));
}

} // namespace

SqlConnection SqlConnection::inMemory()
{
    return {":memory:", SQLITE_OPEN_READWRITE};
}

SqlConnection SqlConnection::open(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const RegularFile file = regularFileAt(name);
    sqlite3_int64 size = file.size;
    struct stat log = {};
    const bool hasLog = FileSystem::current().stat((name + Log).constData(), &log) == 0;
    if (hasLog)
        size += log.st_size;
    // Only SQLite's own recovery writes to the file: a journal that a save which died left is
    // rolled back, a log is merged. That takes the right to write it.
    const bool mayWrite = FileSystem::current().access(name.constData(), W_OK) == 0;
    // Who may only read a file that an SQL tool left in log mode, with nothing in its log, takes
    // it as it is: SQLite would make a log and its index beside it, and leave them.
    const bool isUnchanging = !mayWrite && file.isInLogMode && (!hasLog || log.st_size == 0);
    int result = SQLITE_OK;
    Handle handle =
        isUnchanging
            ? openOnDisk(unchangingFile(name), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &result)
            : openOnDisk(name, mayWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &result);
    if (result != SQLITE_OK)
        refuseOpening(handle.get(), result, name);
    // No stored value is longer than its file, so a schema that makes up a longer one fails. Our
    // own statements need a little room.
    constexpr sqlite3_int64 RoomForStatements = 1 << 16;
    sqlite3_limit(handle.get(), SQLITE_LIMIT_LENGTH,
                  int(std::clamp<sqlite3_int64>(size, RoomForStatements, INT_MAX)));
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // One read of the whole file: a save waits until it ends, and it never sees half of a save.
    result = sqlite3_exec(handle.get(), "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr,
                          nullptr, nullptr);
    if (result != SQLITE_OK)
        refuseOpening(handle.get(), result, name);
    SqlConnection connection;
    connection.m_handle = std::move(handle);
    return connection;
}

SqlConnection::SqlConnection() : m_handle(nullptr, sqlite3_close) {}

SqlConnection::SqlConnection(const char *name, int flags) : m_handle(nullptr, sqlite3_close)
{
    sqlite3 *handle = nullptr;
    const int result = sqlite3_open_v2(name, &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    m_handle.reset(handle);
    check(result);
}

void SqlConnection::execute(const std::string &sql)
{
    check(sqlite3_exec(m_handle.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void SqlConnection::saveAs(const QString &path)
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void *)> image(
        sqlite3_serialize(m_handle.get(), "main", &size, 0), sqlite3_free);
    if (!image)
        throw DatabaseFileError("out of memory");

    DatabaseKeeper keeper;
    WholeFile file(path, keeper);
    if (file.write(reinterpret_cast<const char *>(image.get()), size) && file.commit())
        return;
    if (file.isSaved())
        throw DatabaseFileSavedError(file.errorString().toStdString());
    throw DatabaseFileError(file.errorString().toStdString());
}

void SqlConnection::expectTable(const std::string &name, const std::vector<std::string> &fields)
{
    SqlStatement select(*this,
                        "SELECT type, sql LIKE 'CREATE TABLE%' FROM sqlite_schema WHERE name = ?");
    select.bind(0, name);
    if (!select.step())
        throw DatabaseFileError("it has no table \"" + name + '"');
    if (select.column(0) != SqlValue(std::string("table"))
        || select.column(1) != SqlValue(qint64(1)))
        throw DatabaseFileError("its \"" + name + "\" is no ordinary table");

    for (const std::string &field : fields) {
        // As SQLite finds a field, whatever the case of its letters.
        SqlStatement count(
            *this, "SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE");
        count.bind(0, name);
        count.bind(1, field);
        if (!count.step() || count.column(0) == SqlValue(qint64(0)))
            throw DatabaseFileError("its table \"" + name + "\" has no field \"" + field + '"');
    }
}

void SqlConnection::check(int result) const
{
    checkResult(m_handle.get(), result);
}

void SqlConnection::checkResult(sqlite3 *handle, int result)
{
    switch (result & 0xFF) {
    case SQLITE_OK:
        return;
    case SQLITE_NOTADB:
        throw DatabaseFileError("it is not a project database");
    case SQLITE_CORRUPT:
        throw DatabaseFileError("it is damaged");
    default:
        throw DatabaseFileError(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
    }
}

SqlStatement::SqlStatement(SqlConnection &connection, const std::string &sql)
    : m_connection(connection), m_handle(nullptr, sqlite3_finalize)
{
    sqlite3_stmt *handle = nullptr;
    connection.check(
        sqlite3_prepare_v2(connection.m_handle.get(), sql.c_str(), -1, &handle, nullptr));
    m_handle.reset(handle);
}

void SqlStatement::bind(int index, const SqlValue &value)
{
    sqlite3_stmt *statement = m_handle.get();
    const int at = index + 1;
    int result = SQLITE_OK;
    if (const auto *integer = std::get_if<qint64>(&value))
        result = sqlite3_bind_int64(statement, at, *integer);
    else if (const auto *real = std::get_if<double>(&value))
        result = sqlite3_bind_double(statement, at, *real);
    else if (const auto *text = std::get_if<std::string>(&value))
        result = sqlite3_bind_text(statement, at, text->c_str(), -1, SQLITE_TRANSIENT);
    else if (const auto *blob = std::get_if<QByteArray>(&value))
        result = sqlite3_bind_blob(statement, at, blob->data(), blob->size(), SQLITE_TRANSIENT);
    else
        result = sqlite3_bind_null(statement, at);
    m_connection.check(result);
}

bool SqlStatement::step()
{
    if (sqlite3_step(m_handle.get()) == SQLITE_ROW)
        return true;
    m_connection.check(sqlite3_reset(m_handle.get())); // repeats the step's error, if any
    return false;
}

SqlValue SqlStatement::column(int index) const
{
    sqlite3_stmt *statement = m_handle.get();
    const auto bytes = [&] {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, index));
        return QByteArray(data, sqlite3_column_bytes(statement, index));
    };
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT:
        return bytes().toStdString();
    case SQLITE_BLOB:
        return bytes();
    default:
        return {};
    }
}

} // namespace embedded
