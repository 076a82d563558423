#include "embedded/database/Sqlite_p.h"

#include "embedded/database/DatabaseFile_p.h"
#include "embedded/platform/WholeFile.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace embedded {

SqlConnection SqlConnection::inMemory()
{
    return {":memory:", SQLITE_OPEN_READWRITE};
}

SqlConnection SqlConnection::readOnly(const QString &path)
{
    // An absolute path cannot be mistaken for a URI or one of SQLite's special names.
    return {QFileInfo(path).absoluteFilePath().toUtf8().constData(), SQLITE_OPEN_READONLY};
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
    if (!file.write(reinterpret_cast<const char *>(image.get()), size) || !file.commit())
        throw DatabaseFileError(file.errorString().toStdString());
}

void SqlConnection::check(int result) const
{
    if (result != SQLITE_OK)
        throw DatabaseFileError(sqlite3_errmsg(m_handle.get()));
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
