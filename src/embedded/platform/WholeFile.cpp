#include "embedded/platform/WholeFile.h"

#include "embedded/platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace embedded {
namespace {

QString lastFailureText;

/// Beside the target, so that the rename stays on one file system; hidden, as a draft is no file
/// of the user's.
QByteArray draftNameFor(const QByteArray &target)
{
    const QFileInfo file(QFile::decodeName(target));
    const QString name = QStringLiteral(".%1.%2").arg(
        file.fileName(), QString::number(QRandomGenerator::global()->generate(), 36));
    return QFile::encodeName(file.dir().filePath(name));
}

/// Where the bytes go: through symbolic links, each of which may point to another, to the file
/// at the end.
QByteArray targetOf(const QString &path)
{
    constexpr int MostLinks = 40; // as many as the kernel follows
    QFileInfo file(path);
    for (int link = 0; link < MostLinks && file.isSymLink(); ++link)
        file.setFile(file.symLinkTarget());
    return QFile::encodeName(file.filePath());
}

} // namespace

WholeFile::WholeFile(const QString &path) : m_path(path), m_target(targetOf(path))
{
    createDraft();
}

WholeFile::~WholeFile()
{
    discardDraft();
}

bool WholeFile::createDraft()
{
    constexpr int Attempts = 16;
    constexpr mode_t Permissions = 0666; // less what the user's umask takes away
    FileSystem &files = FileSystem::current();
    struct stat earlier = {};
    const bool hasEarlier = files.stat(m_target.constData(), &earlier) == 0;
    if (hasEarlier && S_ISDIR(earlier.st_mode))
        return refuse(QStringLiteral("it is a folder"));
    // A pipe or a device would be replaced by a file, where whoever reads it waits for bytes.
    if (hasEarlier && !S_ISREG(earlier.st_mode))
        return refuse(QStringLiteral("it is not a regular file"));
    if (QFileInfo(QFile::decodeName(m_target)).fileName().isEmpty())
        return refuse(QStringLiteral("it names no file"));
    // Renaming over a file needs no right to write to it; a file that the user has made read-only
    // is meant to stay as it is.
    if (hasEarlier && files.access(m_target.constData(), W_OK) != 0)
        return fail("writing over the earlier file");

    for (int attempt = 0; attempt < Attempts && m_file < 0; ++attempt) {
        m_draft = draftNameFor(m_target);
        m_file =
            files.open(m_draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Permissions);
        if (m_file < 0 && errno != EEXIST)
            break;
    }
    if (m_file < 0) {
        m_draft.clear();
        return fail("creating a file beside it");
    }
    if (hasEarlier && files.fchmod(m_file, earlier.st_mode & 07777) != 0)
        return fail("giving it the permissions of the earlier file");
    return true;
}

bool WholeFile::write(const char *data, qint64 size)
{
    constexpr qint64 LargestWrite = 1 << 30;
    while (m_error.isEmpty() && size > 0) {
        const ssize_t written =
            FileSystem::current().write(m_file, data, std::size_t(std::min(size, LargestWrite)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return fail("writing it");
        }
        data += written;
        size -= written;
    }
    return m_error.isEmpty();
}

bool WholeFile::commit()
{
    if (!m_error.isEmpty())
        return false;
    if (FileSystem::current().fsync(m_file) != 0)
        return fail("syncing it to the disk");
    if (!closeDraft())
        return fail("closing it");
    if (FileSystem::current().rename(m_draft.constData(), m_target.constData()) != 0)
        return fail("putting it in place of the earlier file");
    m_draft.clear();
    // The file is whole by now; only whether its new name survives a crash is in doubt.
    return syncFolder() || fail("syncing its folder to the disk");
}

QString WholeFile::lastFailure()
{
    return lastFailureText;
}

void WholeFile::noteFailure(const QString &reason)
{
    lastFailureText = reason;
}

bool WholeFile::fail(const char *step)
{
    const int reason = errno;
    discardDraft();
    return refuse(
        QStringLiteral("%1 failed: %2").arg(QLatin1String(step), qt_error_string(reason)));
}

bool WholeFile::refuse(const QString &reason)
{
    m_error = reason;
    noteFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), m_error));
    return false;
}

bool WholeFile::closeDraft()
{
    // The descriptor is gone, whatever close answers.
    return FileSystem::current().close(std::exchange(m_file, -1)) == 0;
}

bool WholeFile::syncFolder()
{
    FileSystem &files = FileSystem::current();
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).path());
    const int handle = files.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // A file system that cannot sync a folder says EINVAL; there is nothing more to do there.
    if (files.fsync(handle) != 0 && errno != EINVAL) {
        const int reason = errno;
        files.close(handle);
        errno = reason;
        return false;
    }
    return files.close(handle) == 0;
}

void WholeFile::discardDraft()
{
    const int reason = errno;
    if (m_file >= 0)
        closeDraft();
    if (!m_draft.isEmpty())
        FileSystem::current().unlink(m_draft.constData());
    m_draft.clear();
    errno = reason;
}

} // namespace embedded
