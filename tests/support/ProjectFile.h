#pragma once

#include <QByteArray>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

/// A saved project altered by hand gets the checksum that the host would have written for it, so
/// that the host looks at what is in it rather than refusing it as damaged. The tables have to be
/// those that the host wrote, in their order; anything else comes back as it was.
///
/// The host's checksum is FNV-1a over the values in the order of the file: the next id, then each
/// table's records by rowid, field by field. A value counts as a byte for its type (0 for NULL,
/// else SQLite's number for it) followed by its little-endian bytes.
inline QByteArray resealed(const QByteArray &file)
{
    struct Hash
    {
        void add(const void *data, std::size_t size)
        {
            for (std::size_t i = 0; i < size; ++i)
                value = (value ^ static_cast<const unsigned char *>(data)[i]) * 0x100000001B3;
        }
        void add(sqlite3_stmt *statement, int column)
        {
            const int type = sqlite3_column_type(statement, column);
            const auto tag = quint8(type == SQLITE_NULL ? 0 : type);
            add(&tag, 1);
            if (type == SQLITE_INTEGER) {
                const auto number =
                    qToLittleEndian(qint64(sqlite3_column_int64(statement, column)));
                add(&number, sizeof number);
            } else if (type == SQLITE_FLOAT) {
                const auto number = qToLittleEndian(sqlite3_column_double(statement, column));
                add(&number, sizeof number);
            } else if (type != SQLITE_NULL) {
                const void *bytes =
                    type == SQLITE_TEXT
                        ? static_cast<const void *>(sqlite3_column_text(statement, column))
                        : sqlite3_column_blob(statement, column);
                add(bytes, std::size_t(sqlite3_column_bytes(statement, column)));
            }
        }
        quint64 value = 0xCBF29CE484222325;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)>;

    sqlite3 *handle = nullptr;
    sqlite3_open(":memory:", &handle);
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> connection(handle, sqlite3_close);
    const auto size = sqlite3_int64(file.size());
    auto *image = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(size) + 1));
    std::copy(file.begin(), file.end(), image);
    const auto prepare = [handle](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        return Statement(statement, sqlite3_finalize);
    };
    if (sqlite3_deserialize(handle, "main", image, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
        != SQLITE_OK)
        return file;

    Hash hash;
    const Statement nextId = prepare("SELECT NextID FROM _File");
    if (!nextId || sqlite3_step(nextId.get()) != SQLITE_ROW)
        return file;
    hash.add(nextId.get(), 0);
    const Statement tables = prepare("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                     "AND name <> '_File' ORDER BY rowid");
    while (tables && sqlite3_step(tables.get()) == SQLITE_ROW) {
        const auto *table = reinterpret_cast<const char *>(sqlite3_column_text(tables.get(), 0));
        const QByteArray sql = "SELECT * FROM [" + QByteArray(table) + "] ORDER BY rowid";
        const Statement rows = prepare(sql.constData());
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows.get()); ++column)
                hash.add(rows.get(), column);
        }
    }
    const Statement update = prepare("UPDATE _File SET Checksum = ?");
    if (!update || !tables)
        return file;
    sqlite3_bind_int64(update.get(), 1, sqlite3_int64(hash.value >> 1));
    sqlite3_step(update.get());

    sqlite3_int64 resealedSize = 0;
    const std::unique_ptr<unsigned char, void (*)(void *)> bytes(
        sqlite3_serialize(handle, "main", &resealedSize, 0), sqlite3_free);
    return bytes ? QByteArray(reinterpret_cast<const char *>(bytes.get()), int(resealedSize))
                 : file;
}
