#include "embedded/database/Sqlite_p.h"

#include "embedded/database/DatabaseFile_p.h"
#include "embedded/platform/FileSystem.h"
#include "embedded/platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>

#include <climits>

namespace embedded {
namespace {

using Image = std::unique_ptr<unsigned char, void (*)(void *)>;

/// Closes the file when it goes.
struct OpenFile
{
    ~OpenFile()
    {
        if (handle >= 0)
            FileSystem::current().close(handle);
    }

    int handle;
};

[[noreturn]] void failReading(const char *reason = nullptr)
{
    throw DatabaseFileError(reason ? reason : qt_error_string(errno).toStdString());
}

/// The whole file, in memory that SQLite may take over. A pipe or a device is refused before
/// anything is read from it, since reading could wait for ever.
std::pair<Image, sqlite3_int64> imageOf(const QString &path)
{
    FileSystem &files = FileSystem::current();
    const OpenFile file{files.open(QFile::encodeName(path).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status = {};
    if (file.handle < 0 || files.fstat(file.handle, &status) != 0)
        failReading();
    if (S_ISDIR(status.st_mode))
        failReading("it is a folder");
    if (!S_ISREG(status.st_mode))
        failReading("it is not a regular file");

    const auto size = sqlite3_int64(status.st_size);
    Image image(static_cast<unsigned char *>(
                    sqlite3_malloc64(sqlite3_uint64(std::max<sqlite3_int64>(size, 1)))),
                sqlite3_free);
    if (!image)
        failReading("it is too large to be read");
    sqlite3_int64 done = 0;
    while (done < size) {
        const ssize_t read = files.read(file.handle, image.get() + done, std::size_t(size - done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            failReading();
        if (read == 0)
            break; // it has become shorter since
        done += read;
    }
    return {std::move(image), done};
}

/// A file that a tool of SQLite's has switched to write-ahead logging says so in its header, and
/// SQLite will not take such a file in memory. Once the tool is done with it, its log is merged
/// and removed, and the file reads as any other. A log that still holds something would be lost.
void leaveLogMode(unsigned char *image, sqlite3_int64 size, const QString &path)
{
    constexpr int VersionsAt = 18; // of the format that writes, then of the one that reads
    constexpr unsigned char Journal = 1;
    constexpr unsigned char Log = 2;
    if (size < VersionsAt + 2 || image[VersionsAt] != Log || image[VersionsAt + 1] != Log)
        return;
    // Beside the file that the links on the way lead to, where SQLite keeps it.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString log = (file.isEmpty() ? path : file) + QStringLiteral("-wal");
    struct stat status = {};
    if (FileSystem::current().stat(QFile::encodeName(log).constData(), &status) == 0
        && status.st_size > 0)
        throw DatabaseFileError(
            "it keeps a log of changes beside it, in \"" + QFileInfo(log).fileName().toStdString()
            + "\", that are not in the file yet; close every program that has it open, or let "
              "one turn its journal mode to DELETE, and open it again");
    image[VersionsAt] = Journal;
    image[VersionsAt + 1] = Journal;
}

} // namespace

SqlConnection SqlConnection::inMemory()
{
    return {":memory:", SQLITE_OPEN_READWRITE};
}

SqlConnection SqlConnection::readOnly(const QString &path)
{
    auto [image, size] = imageOf(path);
    leaveLogMode(image.get(), size, path);
    SqlConnection connection = inMemory();
    sqlite3 *handle = connection.m_handle.get();
    // No stored value is longer than its file, so a schema that makes up a longer one fails. Our
    // own statements need a little room.
    constexpr sqlite3_int64 RoomForStatements = 1 << 16;
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH,
                  int(std::clamp<sqlite3_int64>(size, RoomForStatements, INT_MAX)));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    connection.check(
        sqlite3_deserialize(handle, "main", image.release(), size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    return connection;
}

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

    WholeFile file(path);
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
    switch (result & 0xFF) {
    case SQLITE_OK:
        return;
    case SQLITE_NOTADB:
        throw DatabaseFileError("it is not a project database");
    case SQLITE_CORRUPT:
        throw DatabaseFileError("it is damaged");
    default:
        throw DatabaseFileError(sqlite3_errmsg(m_handle.get()));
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
