#pragma once

#include "embedded/platform/FileKeeper_p.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;

// How a project file is held and written beside the SQLite programs that may have it open.

namespace embedded {

/// The files that SQLite keeps beside a database of that name while it is being written: the
/// rollback journal, the write-ahead log, and the log's index.
constexpr const char *Journal = "-journal";
constexpr const char *Log = "-wal";
constexpr const char *LogIndex = "-shm";

using SqliteHandle = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

/// Whether SQLite can name the file at `path` and the journal beside it: its paths are shorter than
/// the system's. No SQLite program can have a file open that it cannot name.
bool fitsSqlite(const QByteArray &path);

/// The database file itself, through SQLite, with the file's own locks and journal, waiting a while
/// for other programs that have it locked. Null, with the result code, where SQLite cannot open it.
SqliteHandle openOnDisk(const QByteArray &path, int flags, int *result);

/// A database file is written in place by SQLite itself, under the file's journal and locks: a
/// save that dies leaves a journal that the next open rolls back. While a new file takes its
/// place, the earlier file is held with SQLite's lock, so that no SQLite program, this one's own
/// opens and saves among them, is writing or reading it then.
class DatabaseKeeper final : public FileKeeper
{
public:
    DatabaseKeeper();
    ~DatabaseKeeper() override;
    Q_DISABLE_COPY_MOVE(DatabaseKeeper)

    QString hold(const QByteArray &target) override;
    void release() override;
    Written writeInPlace(const QByteArray &target, const char *data, qint64 size) override;

private:
    Written writeWithoutJournal(const QByteArray &target, const char *data, qint64 size);
    /// False where another save put a new file at the path meanwhile, to be tried again.
    bool backUpInto(const QByteArray &target, sqlite3 *source, Written &written);

    SqliteHandle m_held;
};

} // namespace embedded
