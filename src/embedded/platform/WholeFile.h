#pragma once

#include "host/HostExport.h"

#include <QString>

#include <memory>

namespace embedded {

class FileKeeper;

/// A file that takes the place of the one at its path only once all of it is on the disk.
///
/// It is written as a draft beside the earlier file and renamed over it, so that a save that dies
/// on the way leaves the earlier file as it was. The draft takes the earlier file's owner, group,
/// permissions, access list and user attributes. The path is resolved as the system resolves it:
/// the links on the way stay, and the file at their end is replaced.
///
/// Where the new file cannot keep all of that, or the earlier file has more than one name, the new
/// contents are written into the earlier file itself, once they are whole. How that is done safely
/// depends on what the file is: its keeper knows (a database is written through its own journal).
///
/// Every step is checked. After a failure the earlier contents are back and what was written is
/// removed, except when only the folder could not be synced: then the new file is in place.
class KRSHOST_EXPORT WholeFile
{
public:
    /// For files that no other program keeps a journal of.
    explicit WholeFile(const QString &path);
    /// `keeper` outlives the file.
    WholeFile(const QString &path, FileKeeper &keeper);
    /// Without a commit, removes what was written.
    ~WholeFile();
    Q_DISABLE_COPY_MOVE(WholeFile)

    /// False from the first failure on.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

    [[nodiscard]] bool commit();

    /// Which step failed and why, as a sentence to follow the file's name.
    QString errorString() const;
    /// Whether the new contents are at the path, also when a step after that failed.
    bool isSaved() const;

    /// Why the host last failed to write or pack a file, with the file's name: for the host's
    /// functions that can only answer false.
    static QString lastFailure();
    /// For such a function's failures before any file is written.
    static void noteFailure(const QString &reason);

private:
    class Save;
    std::unique_ptr<Save> m_save;
};

} // namespace embedded
