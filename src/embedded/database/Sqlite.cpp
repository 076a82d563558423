#include "embedded/database/Sqlite_p.h"

#include "embedded/database/DatabaseFile_p.h"
#include "embedded/database/DatabaseKeeper_p.h"
#include "embedded/platform/FileSystem.h"
#include "embedded/platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace embedded {
namespace {

/// Where the header says which versions of the format write and read the file: 1 for one that
/// keeps a rollback journal, 2 for one that keeps a log.
constexpr int VersionsAt = 18;
constexpr unsigned char JournalVersion = 1;
constexpr unsigned char LogVersion = 2;

/// What an open learns of the file before SQLite sees it.
struct RegularFile
{
    sqlite3_int64 size = 0;
    /// Whether its header says that SQLite keeps a log of its changes beside it.
    bool isInLogMode = false;
};

/// A pipe or a device is refused before anything is read from it, since reading could wait for
/// ever.
RegularFile regularFileAt(const QByteArray &path)
{
    FileSystem &files = FileSystem::current();
    const int file = files.open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status = {};
    const bool isKnown = file >= 0 && files.fstat(file, &status) == 0;
    const int reason = errno;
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
    return {status.st_size,
            hasHeader && header[VersionsAt] == LogVersion && header[VersionsAt + 1] == LogVersion};
}

/// SQLite's own parsing is trusted with a file of `size` bytes, nothing else. No stored value is
/// longer than its file, so a schema that makes up a longer one fails; our own statements need a
/// little room.
void guardAgainstCraftedFiles(sqlite3 *handle, sqlite3_int64 size)
{
    constexpr sqlite3_int64 RoomForStatements = 1 << 16;
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH,
                  int(std::clamp<sqlite3_int64>(size, RoomForStatements, INT_MAX)));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

/// A whole file, in memory that SQLite may take over.
struct Image
{
    std::unique_ptr<unsigned char, void (*)(void *)> bytes{nullptr, sqlite3_free};
    sqlite3_int64 size = 0;
};

Image imageOf(const QByteArray &path, sqlite3_int64 size)
{
    FileSystem &files = FileSystem::current();
    Image image;
    image.bytes.reset(static_cast<unsigned char *>(
        sqlite3_malloc64(sqlite3_uint64(std::max<sqlite3_int64>(size, 1)))));
    if (!image.bytes)
        throw DatabaseFileError("it is too large to be read");
    const int file = files.open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (file >= 0 && image.size < size) {
        const ssize_t read =
            files.read(file, image.bytes.get() + image.size, std::size_t(size - image.size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break; // failed, or it has become shorter since
        image.size += read;
    }
    const int reason = errno;
    if (file >= 0)
        files.close(file);
    if (file < 0 || image.size < size)
        throw DatabaseFileError(image.size < size && file >= 0
                                    ? "it is damaged"
                                    : qt_error_string(reason).toStdString());
    return image;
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
    // Where SQLite finds the file, and its journal and log beside it, whatever links lead there.
    char resolved[PATH_MAX];
    const QByteArray given = QFile::encodeName(path);
    const QByteArray name =
        FileSystem::current().realpath(given.constData(), resolved) ? QByteArray(resolved) : given;
    if (!fitsSqlite(name))
        return inMemoryCopyOf(name);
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
    SqliteHandle handle =
        isUnchanging
            ? openOnDisk(unchangingFile(name), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &result)
            : openOnDisk(name, mayWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &result);
    if (result != SQLITE_OK)
        refuseOpening(handle.get(), result, name);
    guardAgainstCraftedFiles(handle.get(), size);
    // One read of the whole file: a save waits until it ends, and it never sees half of a save.
    result = sqlite3_exec(handle.get(), "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr,
                          nullptr, nullptr);
    if (result != SQLITE_OK)
        refuseOpening(handle.get(), result, name);
    SqlConnection connection;
    connection.m_handle = std::move(handle);
    return connection;
}

SqlConnection SqlConnection::inMemoryCopyOf(const QByteArray &name)
{
    const RegularFile file = regularFileAt(name);
    struct stat log = {};
    if (file.isInLogMode && FileSystem::current().stat((name + Log).constData(), &log) == 0
        && log.st_size > 0)
        refuseOpening(nullptr, SQLITE_CANTOPEN, name);
    Image image = imageOf(name, file.size);
    // SQLite takes no file in log mode into memory; with nothing in its log, it reads as any other.
    if (file.isInLogMode && image.size > VersionsAt + 1)
        image.bytes.get()[VersionsAt] = image.bytes.get()[VersionsAt + 1] = JournalVersion;
    SqlConnection connection = inMemory();
    sqlite3 *handle = connection.handle();
    guardAgainstCraftedFiles(handle, image.size);
    connection.check(
        sqlite3_deserialize(handle, "main", image.bytes.release(), image.size, image.size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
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
