#pragma once

#include "host/HostExport.h"

#include <QString>

namespace embedded {

/// A file that takes the place of the one at its path only once all of it is on the disk. It is
/// written beside that one under another name, synced, closed and renamed over it, and then the
/// folder is synced. Every step is checked: after a failure the part that was written is removed
/// and an earlier file stays as it was, except when only the folder could not be synced.
///
/// Symbolic links on the way stay, and the file at their end is replaced. The new file
/// takes the permissions of the earlier one; an earlier file that the user may not write to is
/// not replaced.
class KRSHOST_EXPORT WholeFile
{
public:
    explicit WholeFile(const QString &path);
    /// Without a commit, removes what was written.
    ~WholeFile();
    Q_DISABLE_COPY_MOVE(WholeFile)

    /// False from the first failure on.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

    [[nodiscard]] bool commit();

    /// Which step failed and why, as a sentence to follow the file's name.
    QString errorString() const { return m_error; }

    /// Why the host last failed to write or pack a file, with the file's name: for the host's
    /// functions that can only answer false.
    static QString lastFailure();
    /// For such a function's failures before any file is written.
    static void noteFailure(const QString &reason);

private:
    bool createDraft();
    /// For a step that the operating system refused; errno says why.
    bool fail(const char *step);
    /// For a path that cannot be written as a file at all.
    bool refuse(const QString &reason);
    bool closeDraft();
    bool syncFolder();
    void discardDraft();

    QString m_path;
    QByteArray m_target;
    QByteArray m_draft;
    int m_file = -1;
    QString m_error;
};

} // namespace embedded
