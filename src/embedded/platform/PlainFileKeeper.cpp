#include "embedded/platform/FileKeeper_p.h"

#include "embedded/platform/FileSystem.h"
#include "embedded/platform/SaveSteps_p.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace embedded {
namespace {

/// Saves of one file take turns through the system's lock on it, each from the moment that it
/// holds the file until it lets go; one that wrote over another's would leave a mixture of both.
/// A copy of the earlier contents waits beside the file while it is written over.
class PlainFileKeeper final : public FileKeeper
{
public:
    PlainFileKeeper() = default;
    ~PlainFileKeeper() override { release(); }
    Q_DISABLE_COPY_MOVE(PlainFileKeeper)

    QString hold(const QByteArray &target) override;
    void release() override;
    Written writeInPlace(const QByteArray &target, const char *data, qint64 size) override;

private:
    /// Opens the file at `target` and takes its lock, again until the file held is the one at the
    /// path. Empty on success, else why not.
    QString lock(const QByteArray &target, int access, const char *step);
    bool copyAside(const QByteArray &target, const struct stat &earlier);
    bool putBack(off_t size);
    /// Gives up the copy, saying where the earlier contents are if they stay in it.
    QString discardCopy(bool isKept);

    int m_file = -1;
    int m_copy = -1;
    QByteArray m_copyName;
};

QString PlainFileKeeper::lock(const QByteArray &target, int access, const char *step)
{
    FileSystem &files = FileSystem::current();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int file = files.open(target.constData(), access | O_CLOEXEC);
        if (file < 0)
            return errno == ENOENT && access == O_RDONLY ? QString() : failure(step, errno);
        int locked = 0;
        while ((locked = files.flock(file, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            const int reason = errno;
            files.close(file);
            return failure("waiting for another save of it", reason);
        }
        if (isAtPath(file, target)) {
            m_file = file;
            return {};
        }
        files.close(file); // another save put a new file there meanwhile
    }
    return QString::fromLatin1(KeepsMoving);
}

QString PlainFileKeeper::hold(const QByteArray &target)
{
    return lock(target, O_RDONLY, "waiting for another save of it");
}

void PlainFileKeeper::release()
{
    if (m_file >= 0)
        FileSystem::current().close(std::exchange(m_file, -1));
}

FileKeeper::Written PlainFileKeeper::writeInPlace(const QByteArray &target, const char *data,
                                                  qint64 size)
{
    FileSystem &files = FileSystem::current();
    Written written;
    written.error = lock(target, O_RDWR, "writing over the earlier file");
    if (!written.error.isEmpty())
        return written;
    struct stat earlier = {};
    if (files.fstat(m_file, &earlier) != 0 || !copyAside(target, earlier)) {
        written.error = failure("copying the earlier file aside", errno) + discardCopy(false);
        release();
        return written;
    }

    const auto fail = [&](const char *step) {
        written.error = failure(step, errno) + discardCopy(!putBack(earlier.st_size));
        release();
        return written;
    };
    if (files.lseek(m_file, 0, SEEK_SET) != 0 || !writeAll(m_file, data, size))
        return fail("writing it");
    if (files.ftruncate(m_file, off_t(size)) != 0)
        return fail("cutting it to its new length");
    if (files.fsync(m_file) != 0)
        return fail("syncing it to the disk");
    written.isSaved = true;
    release();
    files.close(std::exchange(m_copy, -1));
    if (files.unlink(m_copyName.constData()) != 0) {
        written.error =
            QStringLiteral("it is saved, but removing the copy %1 of the earlier file failed: %2")
                .arg(nameOf(m_copyName), qt_error_string(errno));
    }
    m_copyName.clear();
    return written;
}

bool PlainFileKeeper::copyAside(const QByteArray &target, const struct stat &earlier)
{
    FileSystem &files = FileSystem::current();
    // Nameless until it is whole, so that a save that dies while copying leaves nothing.
    if (files.access(OpenFiles, X_OK) == 0)
        m_copy = files.open(folderOf(target).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    const bool isNameless = m_copy >= 0;
    for (int attempt = 0; attempt < Attempts && m_copy < 0; ++attempt) {
        m_copyName = hiddenNameBeside(target);
        m_copy = files.open(m_copyName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_copy < 0 && errno != EEXIST)
            break;
    }
    if (m_copy < 0) {
        m_copyName.clear();
        return false;
    }
    // Whoever may read the file may read its copy, should it outlive a crash.
    const mode_t rights = takeGroup(m_copy, earlier);
    // Nor does anyone get more through the rights that the folder gives new files; where the
    // file's own cannot be given, the permissions alone say it.
    if (!takeAccessList(m_copy, target) && !dropAccessList(m_copy))
        return false;
    if (files.fchmod(m_copy, rights) != 0 || files.lseek(m_file, 0, SEEK_SET) != 0
        || !copyContents(m_file, m_copy) || files.fsync(m_copy) != 0)
        return false;
    if (isNameless) {
        m_copyName = nameBeside(m_copy, target);
        if (m_copyName.isEmpty())
            return false;
    }
    return syncFolderOf(target);
}

bool PlainFileKeeper::putBack(off_t size)
{
    FileSystem &files = FileSystem::current();
    return files.lseek(m_copy, 0, SEEK_SET) == 0 && files.lseek(m_file, 0, SEEK_SET) == 0
           && copyContents(m_copy, m_file) && files.ftruncate(m_file, size) == 0
           && files.fsync(m_file) == 0;
}

QString PlainFileKeeper::discardCopy(bool isKept)
{
    const int reason = errno;
    FileSystem &files = FileSystem::current();
    QString besides;
    if (m_copy >= 0)
        files.close(std::exchange(m_copy, -1));
    if (isKept && !m_copyName.isEmpty())
        besides = QStringLiteral("; the earlier contents are kept in %1").arg(nameOf(m_copyName));
    else if (!m_copyName.isEmpty())
        files.unlink(m_copyName.constData());
    m_copyName.clear();
    errno = reason;
    return besides;
}

} // namespace

std::unique_ptr<FileKeeper> FileKeeper::forPlainFile()
{
    return std::make_unique<PlainFileKeeper>();
}

} // namespace embedded
