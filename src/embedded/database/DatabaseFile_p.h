#pragma once

#include "embedded/database/Table_p.h"

#include <QString>

#include <stdexcept>

// The file is a SQLite database with one SQL table per table, under the same names, and the table
// "_File" with the next free id and a checksum. SQLite notices damage to its own structures only;
// the checksum catches a flipped bit in a diameter.

namespace embedded {

using Tables = std::vector<std::unique_ptr<Table>>;

struct DatabaseFileError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The new file is in place, but a step after that failed.
struct DatabaseFileSavedError : DatabaseFileError
{
    using DatabaseFileError::DatabaseFileError;
};

struct DatabaseContent
{
    /// Per table, the cells of each field.
    std::vector<std::vector<AnyCells>> tables;
    qint64 nextId = 0;
    /// What is loaded though it cannot be read or stands for nothing, a sentence each, naming
    /// record and field.
    std::vector<std::string> unread;
};

/// Both throw DatabaseFileError.
void writeDatabaseFile(const QString &path, const Tables &tables, qint64 nextId);
DatabaseContent readDatabaseFile(const QString &path, const Tables &tables);

} // namespace embedded
