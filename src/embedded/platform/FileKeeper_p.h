#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace embedded {

/// What a save asks of whoever else may read or write the file that it replaces: to keep them
/// waiting while a new file takes its place, and to write new contents into the file itself where
/// it cannot be replaced. Each save has a keeper of its own.
class FileKeeper
{
public:
    /// How a write in place ended.
    struct Written
    {
        /// Empty on success, else which step failed and why.
        QString error;
        /// Whether the new contents are in the file, also when a step after that failed.
        bool isSaved = false;
    };

    virtual ~FileKeeper() = default;

    /// Waits until nobody writes the file at `target` and keeps others from starting until
    /// release(), and removes what beside it belongs to it alone, so that none of that outlives
    /// the file. A file that is not there is held at once. Empty on success, else why not.
    virtual QString hold(const QByteArray &target) = 0;
    virtual void release() = 0;

    /// Writes the new contents into the file at `target` itself, whole or not at all.
    virtual Written writeInPlace(const QByteArray &target, const char *data, qint64 size) = 0;

    /// For a file that no program keeps a journal of: the system's file locks, and a copy of the
    /// earlier contents beside it while they are written over.
    static std::unique_ptr<FileKeeper> forPlainFile();
};

} // namespace embedded
