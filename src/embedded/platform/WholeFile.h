#pragma once

#include "host/HostExport.h"

#include <QString>
#include <QStringList>

#include <sys/types.h>

struct stat;

namespace embedded {

/// A file that takes the place of the one at its path only once all of it is on the disk.
///
/// It is written as a file without a name in the folder of the earlier one, synced, given a hidden
/// name beside it, renamed over it, and then the folder is synced: a save that dies on the way
/// leaves nothing behind. On a file system without nameless files the draft has its hidden name
/// from the start. The path is resolved as the system resolves it: the links on the way stay, and
/// the file at their end is replaced. The new file takes the owner, group and permissions of the
/// earlier one, and the rights that it gives single users and groups besides.
///
/// Where the system will not let a new file have that owner and group, or the earlier file has
/// more than one name, the earlier file is written in place instead, with a copy of it beside it
/// until the new contents are on the disk. The new contents wait in memory until commit(), and the
/// copy is nameless until it is whole, so that a save that dies before then leaves nothing and
/// the earlier file as it was; only one that dies while the file itself is written leaves the copy.
///
/// Every step is checked. After a failure the earlier contents are back and what was written is
/// removed, except when only the folder could not be synced: then the new file is in place.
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
    /// Whether the new contents are at the path, also when a step after that failed.
    bool isSaved() const { return m_isSaved; }

    /// The hidden files that saves of the path left beside the file when they died: a draft, or
    /// a copy of the earlier contents, which may be all that is left of them.
    static QStringList leftoversOf(const QString &path);

    /// Why the host last failed to write or pack a file, with the file's name: for the host's
    /// functions that can only answer false.
    static QString lastFailure();
    /// For such a function's failures before any file is written.
    static void noteFailure(const QString &reason);

private:
    enum class Way { Nameless, Named, InPlace };

    bool resolve();
    bool start();
    bool createDraft();
    bool takeOwnerAndPermissions(const struct stat &earlier);
    bool takeGrants();
    bool startInPlace();
    bool copyAside();
    /// Gives a nameless file a hidden name beside the target, in m_draft.
    bool nameFile(int handle);
    bool writeOut(const char *data, qint64 size);
    bool commitInPlace();
    bool restoreInPlace();
    /// For a step that the operating system refused; errno says why.
    bool fail(const char *step);
    /// For a path that cannot be written as a file at all.
    bool refuse(const QString &reason);
    bool closeFile();
    bool syncFolder();
    /// What the user has to know besides the failure, if anything.
    QString discardDraft();

    QString m_path;
    QByteArray m_target;
    Way m_way = Way::Named;
    /// The draft's name, or in place the copy's.
    QByteArray m_draft;
    /// In place: the new contents, until they are whole.
    QByteArray m_pending;
    int m_file = -1;
    /// In place: the copy of the earlier contents, and how long they were.
    int m_copy = -1;
    off_t m_earlierSize = 0;
    bool m_isTouched = false;
    qint64 m_written = 0;
    bool m_isSaved = false;
    QString m_error;
};

} // namespace embedded
