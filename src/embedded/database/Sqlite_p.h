#pragma once

#include <QByteArray>

#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The little of SQLite that the database file needs. Every failure throws DatabaseFileError.

namespace embedded {

/// NULL, INTEGER, REAL, TEXT or BLOB.
using SqlValue = std::variant<std::monostate, qint64, double, std::string, QByteArray>;

class SqlConnection
{
public:
    static SqlConnection inMemory();
    /// The file on the disk, as SQLite opens it: what a save that died left in its journal is
    /// rolled back, and a log of changes beside it is read with it. It stays as it is now until
    /// the connection goes, while saves wait. SQLite's own parsing is trusted with the file,
    /// nothing else: tables have to be real ones.
    static SqlConnection open(const QString &path);

    void execute(const std::string &sql);
    /// Throws unless the file holds an ordinary table of that name with these fields, and perhaps
    /// more.
    void expectTable(const std::string &name, const std::vector<std::string> &fields);
    /// Writes the whole database to a file, which is replaced only once that has succeeded.
    void saveAs(const QString &path);

    sqlite3 *handle() const { return m_handle.get(); }
    /// Throws unless the result is SQLITE_OK.
    static void checkResult(sqlite3 *handle, int result);

private:
    friend class SqlStatement;

    SqlConnection();
    SqlConnection(const char *name, int flags);
    /// For a path longer than SQLite can name: the file as it is now, read whole into memory.
    static SqlConnection inMemoryCopyOf(const QByteArray &name);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> m_handle;
};

class SqlStatement
{
public:
    SqlStatement(SqlConnection &connection, const std::string &sql);

    void bind(int index, const SqlValue &value);
    /// False when there is no further row; the statement is then ready to run again.
    bool step();
    SqlValue column(int index) const;

private:
    SqlConnection &m_connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> m_handle;
};

} // namespace embedded
