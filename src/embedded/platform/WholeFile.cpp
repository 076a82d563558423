#include "embedded/platform/WholeFile.h"

#include "embedded/platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace embedded {
namespace {

QString lastFailureText;

/// Where a nameless file can be reached by name, to give it one.
constexpr const char *OpenFiles = "/proc/self/fd/";

/// The rights that a file gives users and groups besides its owner and group.
constexpr const char *Grants = "system.posix_acl_access";

constexpr int Attempts = 16;
constexpr mode_t Permissions = 0666; // less what the user's umask takes away
constexpr qint64 BlockSize = 1 << 20;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

/// The hidden name of a draft or copy of the file of that name: '.', the name, and a suffix
/// that tells saves apart. However long the file's name, the draft's stays within the system's
/// limit.
QByteArray draftName(QByteArray name, const QByteArray &suffix)
{
    int length = std::min(int(name.size()), NAME_MAX - 1 - int(suffix.size()));
    while (length > 0 && length < name.size() && (quint8(name[length]) & 0xC0) == 0x80)
        --length; // not in the middle of a character
    name.truncate(length);
    return '.' + name + suffix;
}

/// Beside the target, so that the rename stays on one file system; hidden, as a draft is no file
/// of the user's.
QByteArray draftNameFor(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray suffix = '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    return target.left(slash + 1) + draftName(target.mid(slash + 1), suffix);
}

QString nameOf(const QByteArray &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

/// Copies all of one file's contents into another from where each stands, to its end.
bool copyContents(int from, int to)
{
    FileSystem &files = FileSystem::current();
    std::vector<char> block(BlockSize);
    for (;;) {
        const ssize_t read = files.read(from, block.data(), block.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = files.write(to, block.data() + done, std::size_t(read - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (written == 0)
                    errno = ENOSPC;
                return false;
            }
            done += written;
        }
    }
}

} // namespace

WholeFile::WholeFile(const QString &path) : m_path(path)
{
    resolve() && start();
}

WholeFile::~WholeFile()
{
    discardDraft();
}

bool WholeFile::resolve()
{
    constexpr int MostLinks = 40; // as many as the kernel follows
    FileSystem &files = FileSystem::current();
    QByteArray path = QFile::encodeName(m_path);
    std::vector<QByteArray> followed;
    for (;;) {
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        char folder[PATH_MAX];
        // What cannot be resolved here is said by the steps that meet it.
        if (name.isEmpty() || name == "." || name == ".."
            || !files.realpath(folderOf(path).constData(), folder)) {
            m_target = path;
            return true;
        }
        QByteArray target(folder);
        target += (target.endsWith('/') ? "" : "/") + name;
        struct stat status = {};
        if (files.lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            m_target = target;
            return true;
        }

        const auto loop = std::find(followed.begin(), followed.end(), target);
        if (loop != followed.end()) {
            QStringList links;
            for (auto link = loop; link != followed.end(); ++link)
                links.append(nameOf(*link));
            links.append(nameOf(target));
            return refuse(QStringLiteral("its links lead round in a loop: %1")
                              .arg(links.join(QStringLiteral(" -> "))));
        }
        if (followed.size() == MostLinks)
            return refuse(QStringLiteral("it passes through more than %1 links").arg(MostLinks));
        followed.push_back(target);
        char text[PATH_MAX];
        const ssize_t length = files.readlink(target.constData(), text, sizeof text);
        if (length < 0)
            return fail("reading the link");
        const QByteArray next(text, int(length));
        // A relative link leads on from the folder that it is in.
        path = next.startsWith('/') ? next : QByteArray(folder) + '/' + next;
    }
}

bool WholeFile::start()
{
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
    // A new file would leave the other names with the earlier contents.
    if (hasEarlier && earlier.st_nlink > 1)
        return startInPlace();
    return createDraft() && (!hasEarlier || takeOwnerAndPermissions(earlier));
}

bool WholeFile::createDraft()
{
    FileSystem &files = FileSystem::current();
    if (files.access(OpenFiles, X_OK) == 0) {
        m_file = files.open(folderOf(m_target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                            Permissions);
        if (m_file >= 0) {
            m_way = Way::Nameless;
            return true;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail("creating a file beside it");
    }
    m_way = Way::Named;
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
    return true;
}

bool WholeFile::takeOwnerAndPermissions(const struct stat &earlier)
{
    FileSystem &files = FileSystem::current();
    struct stat draft = {};
    if (files.fstat(m_file, &draft) != 0)
        return fail("giving it the owner of the earlier file");
    if ((draft.st_uid != earlier.st_uid || draft.st_gid != earlier.st_gid)
        && files.fchown(m_file, earlier.st_uid, earlier.st_gid) != 0) {
        if (errno != EPERM)
            return fail("giving it the owner of the earlier file");
        discardDraft();
        return startInPlace();
    }
    // After the owner, which may clear the set-id bits.
    if (files.fchmod(m_file, earlier.st_mode & 07777) != 0)
        return fail("giving it the permissions of the earlier file");
    return takeGrants();
}

bool WholeFile::takeGrants()
{
    FileSystem &files = FileSystem::current();
    const ssize_t size = files.getxattr(m_target.constData(), Grants, nullptr, 0);
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP))
        return true;
    std::vector<char> grants(std::size_t(std::max<ssize_t>(size, 0)));
    if (size < 0
        || files.getxattr(m_target.constData(), Grants, grants.data(), grants.size()) != size)
        return fail("reading the rights that the earlier file gives");
    if (files.fsetxattr(m_file, Grants, grants.data(), grants.size(), 0) == 0)
        return true;
    if (errno != EPERM && errno != ENOTSUP)
        return fail("giving it the rights that the earlier file gives");
    discardDraft();
    return startInPlace();
}

bool WholeFile::startInPlace()
{
    m_way = Way::InPlace;
    FileSystem &files = FileSystem::current();
    m_file = files.open(m_target.constData(), O_WRONLY | O_CLOEXEC);
    if (m_file < 0)
        return fail("writing over the earlier file");
    // Saves in place of one file take turns, each from here to the close; one that wrote over
    // another's would leave a mixture of both.
    while (files.flock(m_file, LOCK_EX) != 0) {
        if (errno != EINTR)
            return fail("waiting for another save of it");
    }
    return true;
}

bool WholeFile::copyAside()
{
    FileSystem &files = FileSystem::current();
    struct stat earlier = {};
    const int source = files.open(m_target.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0 || files.fstat(source, &earlier) != 0) {
        if (source >= 0)
            files.close(source);
        return fail("reading the earlier file");
    }
    // As it is now that this save has its turn.
    m_earlierSize = earlier.st_size;
    // Nameless until it is whole, so that a save that dies while copying leaves nothing.
    if (files.access(OpenFiles, X_OK) == 0) {
        m_copy = files.open(folderOf(m_target).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    }
    const bool isNameless = m_copy >= 0;
    for (int attempt = 0; attempt < Attempts && m_copy < 0; ++attempt) {
        m_draft = draftNameFor(m_target);
        m_copy = files.open(m_draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_copy < 0 && errno != EEXIST)
            break;
    }
    constexpr const char *CopyingAside = "copying the earlier file aside";
    const auto failCopying = [&] {
        const int reason = errno;
        files.close(source);
        errno = reason;
        return fail(CopyingAside);
    };
    if (m_copy < 0) {
        m_draft.clear();
        return failCopying();
    }
    // Whoever may read the file may read its copy, should it outlive a crash. A group that the
    // system will not give the copy gets none of the file's rights.
    constexpr mode_t GroupRights = 0070;
    mode_t rights = earlier.st_mode & 0777;
    if (files.fchown(m_copy, uid_t(-1), earlier.st_gid) != 0)
        rights &= ~GroupRights;
    if (files.fchmod(m_copy, rights) != 0 || !copyContents(source, m_copy)
        || files.fsync(m_copy) != 0 || (isNameless && !nameFile(m_copy)) || !syncFolder())
        return failCopying();
    return files.close(source) == 0 || fail(CopyingAside);
}

bool WholeFile::write(const char *data, qint64 size)
{
    if (!m_error.isEmpty())
        return false;
    if (m_way == Way::InPlace) {
        // The earlier file is touched only once all of the new contents are there.
        m_pending.append(data, int(size));
        m_written += size;
        return true;
    }
    return writeOut(data, size);
}

bool WholeFile::writeOut(const char *data, qint64 size)
{
    constexpr qint64 LargestWrite = 1 << 30;
    m_isTouched = m_isTouched || size > 0;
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
        if (m_way != Way::InPlace)
            m_written += written;
    }
    return m_error.isEmpty();
}

bool WholeFile::commit()
{
    if (!m_error.isEmpty())
        return false;
    if (m_way == Way::InPlace)
        return commitInPlace();
    FileSystem &files = FileSystem::current();
    if (files.fsync(m_file) != 0)
        return fail("syncing it to the disk");
    if (m_way == Way::Nameless && !nameFile(m_file))
        return fail("giving it a name beside it");
    if (!closeFile())
        return fail("closing it");
    if (files.rename(m_draft.constData(), m_target.constData()) != 0)
        return fail("putting it in place of the earlier file");
    m_draft.clear();
    m_isSaved = true;
    if (syncFolder())
        return true;
    return refuse(QStringLiteral("it is saved, but its new name may not survive a crash: syncing "
                                 "its folder to the disk failed: %1")
                      .arg(qt_error_string(errno)));
}

bool WholeFile::nameFile(int handle)
{
    const QByteArray file = OpenFiles + QByteArray::number(handle);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        m_draft = draftNameFor(m_target);
        if (FileSystem::current().linkat(AT_FDCWD, file.constData(), AT_FDCWD, m_draft.constData(),
                                         AT_SYMLINK_FOLLOW)
            == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    m_draft.clear();
    return false;
}

bool WholeFile::commitInPlace()
{
    FileSystem &files = FileSystem::current();
    if (!copyAside())
        return false;
    m_isTouched = true;
    const QByteArray contents = std::exchange(m_pending, {});
    if (!writeOut(contents.constData(), contents.size()))
        return false;
    if (files.ftruncate(m_file, off_t(m_written)) != 0)
        return fail("cutting it to its new length");
    if (files.fsync(m_file) != 0)
        return fail("syncing it to the disk");
    if (!closeFile())
        return fail("closing it");
    m_isSaved = true;
    files.close(std::exchange(m_copy, -1));
    if (files.unlink(m_draft.constData()) == 0) {
        m_draft.clear();
        return true;
    }
    return refuse(
        QStringLiteral("it is saved, but removing the copy %1 of the earlier file failed: %2")
            .arg(nameOf(std::exchange(m_draft, {})), qt_error_string(errno)));
}

bool WholeFile::restoreInPlace()
{
    FileSystem &files = FileSystem::current();
    if (m_file < 0)
        m_file = files.open(m_target.constData(), O_WRONLY | O_CLOEXEC);
    return m_file >= 0 && files.lseek(m_copy, 0, SEEK_SET) == 0
           && files.lseek(m_file, 0, SEEK_SET) == 0 && copyContents(m_copy, m_file)
           && files.ftruncate(m_file, m_earlierSize) == 0 && files.fsync(m_file) == 0;
}

QStringList WholeFile::leftoversOf(const QString &path)
{
    QFileInfo file(path);
    if (file.exists())
        file.setFile(file.canonicalFilePath());
    const QByteArray name = QFile::encodeName(file.fileName());
    static const QRegularExpression suffixes(QStringLiteral("\\.[0-9a-z]{1,7}$"));
    QStringList leftovers;
    for (const QFileInfo &entry :
         file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QRegularExpressionMatch suffix = suffixes.match(entry.fileName());
        const QByteArray entryName = QFile::encodeName(entry.fileName());
        if (!name.isEmpty() && suffix.hasMatch()
            && entryName == draftName(name, QFile::encodeName(suffix.captured())))
            leftovers.append(QDir::toNativeSeparators(entry.filePath()));
    }
    return leftovers;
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
    const QString besides = discardDraft();
    return refuse(QStringLiteral("%1 failed: %2%3")
                      .arg(QLatin1String(step), qt_error_string(reason), besides));
}

bool WholeFile::refuse(const QString &reason)
{
    m_error = reason;
    noteFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), m_error));
    return false;
}

bool WholeFile::closeFile()
{
    // The descriptor is gone, whatever close answers.
    return FileSystem::current().close(std::exchange(m_file, -1)) == 0;
}

bool WholeFile::syncFolder()
{
    FileSystem &files = FileSystem::current();
    const int handle =
        files.open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

QString WholeFile::discardDraft()
{
    const int reason = errno;
    FileSystem &files = FileSystem::current();
    QString besides;
    if (m_way == Way::InPlace && m_copy >= 0) {
        // The earlier file is whole again before its copy goes; where it cannot be, the copy stays.
        if (m_isTouched && !m_isSaved && !restoreInPlace()) {
            besides = QStringLiteral("; the earlier contents are kept in %1").arg(nameOf(m_draft));
            m_draft.clear();
        }
        files.close(std::exchange(m_copy, -1));
    }
    if (m_file >= 0)
        closeFile();
    if (!m_draft.isEmpty())
        files.unlink(m_draft.constData());
    m_draft.clear();
    errno = reason;
    return besides;
}

} // namespace embedded
