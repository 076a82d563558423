/*
 * Carries out the single steps of a save on files that the caller has opened or named: finding a
 * free hidden name, copying, syncing and passing on rights. System calls go through
 * FileSystem::current(), and no state is kept between steps. Failure comes back as false or an
 * empty name, mostly with the reason in errno, so a caller reads errno before its next call;
 * takeGroup answers with fewer rights instead.
 */
#include "embedded/platform/SaveSteps_p.h"

#include "embedded/platform/FileSystem.h"

#include <QDir>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace embedded {

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    // "a" gives ".", "/a" gives "/" and "/x/a" gives "/x".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QString nameOf(const QByteArray &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

QByteArray hiddenNameBeside(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray suffix = '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    QByteArray name = target.mid(slash + 1);
    // NAME_MAX counts bytes: with 255 and a suffix of 8, the dot leaves 246 for the name.
    int length = std::min(int(name.size()), NAME_MAX - 1 - int(suffix.size()));
    // name[length] is the first byte cut off; while it continues a UTF-8 character, the cut moves
    // back.
    while (length > 0 && length < name.size() && (quint8(name[length]) & 0xC0) == 0x80)
        --length; // not in the middle of a character
    name.truncate(length);
    // Beside the target, so that a rename stays on one file system; hidden, as it is no file of
    // the user's.
    return target.left(slash + 1) + '.' + name + suffix;
}

QByteArray nameBeside(int file, const QByteArray &target)
{
    const QByteArray handle = OpenFiles + QByteArray::number(file);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QByteArray name = hiddenNameBeside(target);
        // The entry under /proc is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself
        // would be linked, not the file.
        if (FileSystem::current().linkat(AT_FDCWD, handle.constData(), AT_FDCWD, name.constData(),
                                         AT_SYMLINK_FOLLOW)
            == 0)
            return name;
        // Only a taken name is worth another draw.
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool writeAll(int file, const char *data, qint64 size)
{
    constexpr qint64 LargestWrite = 1 << 30;
    while (size > 0) {
        const ssize_t written =
            FileSystem::current().write(file, data, std::size_t(std::min(size, LargestWrite)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool copyContents(int from, int to)
{
    constexpr std::size_t BlockSize = 1 << 20;
    std::vector<char> block(BlockSize);
    for (;;) {
        const ssize_t read = FileSystem::current().read(from, block.data(), block.size());
        if (read < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file, a negative count an error.
        if (read <= 0)
            return read == 0;
        if (!writeAll(to, block.data(), read))
            return false;
    }
}

bool syncFolderOf(const QByteArray &target)
{
    FileSystem &files = FileSystem::current();
    const int handle = files.open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // A file system that cannot sync a folder says EINVAL; there is nothing more to do there.
    if (files.fsync(handle) != 0 && errno != EINVAL) {
        // close may change errno, which must still tell why the sync failed.
        const int reason = errno;
        files.close(handle);
        errno = reason;
        return false;
    }
    return files.close(handle) == 0;
}

bool isAtPath(int file, const QByteArray &path)
{
    FileSystem &files = FileSystem::current();
    struct stat held = {};
    struct stat named = {};
    // Inode numbers are unique only within one device, so both must match; a path that is gone
    // also gives false.
    return files.fstat(file, &held) == 0 && files.stat(path.constData(), &named) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool takeAccessList(int file, const QByteArray &earlier)
{
    FileSystem &files = FileSystem::current();
    const ssize_t size = files.getxattr(earlier.constData(), AccessList, nullptr, 0);
    if (size < 0 && errno == ENOTSUP)
        return true;
    if (size < 0 && errno == ENODATA)
        return dropAccessList(file);
    std::vector<char> list(std::size_t(std::max<ssize_t>(size, 0)));
    // A list that changes size between the two calls fails the step instead of being passed on in
    // part.
    if (size < 0
        || files.getxattr(earlier.constData(), AccessList, list.data(), list.size()) != size)
        return false;
    return files.fsetxattr(file, AccessList, list.data(), list.size(), 0) == 0;
}

bool dropAccessList(int file)
{
    return FileSystem::current().fremovexattr(file, AccessList) == 0 || errno == ENODATA
           || errno == ENOTSUP;
}

mode_t takeGroup(int file, const struct stat &earlier)
{
    constexpr mode_t GroupRights = 0070;
    const mode_t rights = earlier.st_mode & 0777;
    // uid_t(-1) leaves the owner alone. Where the group is refused, 0640 becomes 0600; the caller
    // has to set the returned mode, as nothing here does.
    return FileSystem::current().fchown(file, uid_t(-1), earlier.st_gid) == 0
               ? rights
               : rights & ~GroupRights;
}

QString failure(const char *step, int reason)
{
    return QStringLiteral("%1 failed: %2").arg(QLatin1String(step), qt_error_string(reason));
}

} // namespace embedded
