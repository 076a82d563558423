#include "embedded/platform/WholeFile.h"

#include "embedded/platform/FileKeeper_p.h"
#include "embedded/platform/FileSystem.h"
#include "embedded/platform/SaveSteps_p.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace embedded {
namespace {

QString lastFailureText;

/// The attributes that users give their own files.
constexpr const char *UserAttributes = "user.";

constexpr mode_t Permissions = 0666; // less what the user's umask takes away

/// What a save has found out so far, shared by its steps.
struct SaveState
{
    bool fail(const char *step) { return refuse(failure(step, errno)); }

    bool refuse(const QString &reason)
    {
        if (error.isEmpty()) {
            error = reason;
            WholeFile::noteFailure(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error));
        }
        return false;
    }

    QString path;
    /// The file at the end of the links on the way.
    QByteArray target;
    FileKeeper *keeper = nullptr;
    QString error;
    bool isSaved = false;
};

/// One way of putting the new contents at the target.
class Way
{
public:
    virtual ~Way() = default;
    virtual bool write(const char *data, qint64 size) = 0;
    virtual bool commit() = 0;
};

/// Whether a new file can have all that the earlier one has.
enum class Fit { Kept, CannotKeep, Failed };

/// A new file beside the earlier one, renamed over it once it is whole and on the disk. It has no
/// name until then where the file system allows, so that a save that dies leaves nothing.
class Replacement final : public Way
{
public:
    explicit Replacement(SaveState &state) : m_state(state) {}
    ~Replacement() override { discard(); }
    Q_DISABLE_COPY_MOVE(Replacement)

    bool create();
    /// The earlier file's owner, group, permissions, access list and user attributes.
    Fit takeWhatTheEarlierFileHas(const struct stat &earlier);

    bool write(const char *data, qint64 size) override
    {
        return writeAll(m_file, data, size) || m_state.fail("writing it");
    }
    bool commit() override;

private:
    Fit takeOwner(const struct stat &earlier);
    Fit takeGrants();
    Fit takeUserAttributes();
    Fit cannotKeepWhenRefused(const char *step);
    bool putInPlace();
    void discard();

    SaveState &m_state;
    int m_file = -1;
    bool m_isNameless = false;
    /// Of a named draft.
    QByteArray m_name;
};

bool Replacement::create()
{
    FileSystem &files = FileSystem::current();
    const QByteArray folder = folderOf(m_state.target);
    if (files.access(OpenFiles, X_OK) == 0) {
        m_file = files.open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, Permissions);
        if (m_file >= 0) {
            m_isNameless = true;
            return true;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return m_state.fail("creating a file beside it");
    }
    for (int attempt = 0; attempt < Attempts && m_file < 0; ++attempt) {
        m_name = hiddenNameBeside(m_state.target);
        m_file =
            files.open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Permissions);
        if (m_file < 0 && errno != EEXIST)
            break;
    }
    if (m_file >= 0)
        return true;
    m_name.clear();
    return m_state.fail("creating a file beside it");
}

Fit Replacement::takeWhatTheEarlierFileHas(const struct stat &earlier)
{
    const Fit owner = takeOwner(earlier);
    if (owner != Fit::Kept)
        return owner;
    const Fit grants = takeGrants();
    if (grants != Fit::Kept)
        return grants;
    const Fit attributes = takeUserAttributes();
    if (attributes != Fit::Kept)
        return attributes;
    // Last: a new owner clears the set-id bits, and an access list sets the group's.
    if (FileSystem::current().fchmod(m_file, earlier.st_mode & 07777) != 0) {
        m_state.fail("giving it the permissions of the earlier file");
        return Fit::Failed;
    }
    return Fit::Kept;
}

Fit Replacement::cannotKeepWhenRefused(const char *step)
{
    if (errno == EPERM || errno == ENOTSUP)
        return Fit::CannotKeep;
    m_state.fail(step);
    return Fit::Failed;
}

Fit Replacement::takeOwner(const struct stat &earlier)
{
    FileSystem &files = FileSystem::current();
    constexpr const char *Step = "giving it the owner of the earlier file";
    struct stat draft = {};
    if (files.fstat(m_file, &draft) != 0) {
        m_state.fail(Step);
        return Fit::Failed;
    }
    if ((draft.st_uid != earlier.st_uid || draft.st_gid != earlier.st_gid)
        && files.fchown(m_file, earlier.st_uid, earlier.st_gid) != 0) {
        if (errno == EPERM)
            return Fit::CannotKeep;
        m_state.fail(Step);
        return Fit::Failed;
    }
    return Fit::Kept;
}

Fit Replacement::takeGrants()
{
    if (takeAccessList(m_file, m_state.target))
        return Fit::Kept;
    return cannotKeepWhenRefused("giving it the rights that the earlier file gives");
}

Fit Replacement::takeUserAttributes()
{
    FileSystem &files = FileSystem::current();
    const char *target = m_state.target.constData();
    constexpr const char *Reading = "reading the attributes of the earlier file";
    const ssize_t size = files.listxattr(target, nullptr, 0);
    if (size < 0 && errno == ENOTSUP)
        return Fit::Kept;
    std::vector<char> names(std::size_t(std::max<ssize_t>(size, 0)));
    if (size < 0 || files.listxattr(target, names.data(), names.size()) != size) {
        m_state.fail(Reading);
        return Fit::Failed;
    }
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char *name = names.data() + at;
        if (std::strncmp(name, UserAttributes, std::strlen(UserAttributes)) != 0)
            continue;
        const ssize_t length = files.getxattr(target, name, nullptr, 0);
        std::vector<char> value(std::size_t(std::max<ssize_t>(length, 0)));
        if (length < 0 || files.getxattr(target, name, value.data(), value.size()) != length) {
            m_state.fail(Reading);
            return Fit::Failed;
        }
        if (files.fsetxattr(m_file, name, value.data(), value.size(), 0) != 0)
            return cannotKeepWhenRefused("giving it the attributes of the earlier file");
    }
    return Fit::Kept;
}

bool Replacement::commit()
{
    FileSystem &files = FileSystem::current();
    if (files.fsync(m_file) != 0)
        return m_state.fail("syncing it to the disk");
    if (m_isNameless) {
        m_name = nameBeside(m_file, m_state.target);
        if (m_name.isEmpty())
            return m_state.fail("giving it a name beside it");
    }
    // The descriptor is gone, whatever close answers.
    if (files.close(std::exchange(m_file, -1)) != 0)
        return m_state.fail("closing it");
    if (!putInPlace())
        return false;
    m_state.isSaved = true;
    if (syncFolderOf(m_state.target))
        return true;
    return m_state.refuse(QStringLiteral("it is saved, but its new name may not survive a crash: "
                                         "syncing its folder to the disk failed: %1")
                              .arg(qt_error_string(errno)));
}

bool Replacement::putInPlace()
{
    // While another program writes the earlier file, the rename would take its work off the path.
    const QString held = m_state.keeper->hold(m_state.target);
    if (!held.isEmpty())
        return m_state.refuse(held);
    const bool isRenamed =
        FileSystem::current().rename(m_name.constData(), m_state.target.constData()) == 0;
    const int reason = errno;
    m_state.keeper->release();
    if (!isRenamed)
        return m_state.refuse(failure("putting it in place of the earlier file", reason));
    m_name.clear();
    return true;
}

void Replacement::discard()
{
    const int reason = errno;
    FileSystem &files = FileSystem::current();
    if (m_file >= 0)
        files.close(std::exchange(m_file, -1));
    if (!m_name.isEmpty())
        files.unlink(std::exchange(m_name, {}).constData());
    errno = reason;
}

/// The earlier file itself, written once all of the new contents are there, by the keeper.
class InPlace final : public Way
{
public:
    explicit InPlace(SaveState &state) : m_state(state) {}

    bool write(const char *data, qint64 size) override
    {
        try {
            m_pending.insert(m_pending.end(), data, data + size);
            return true;
        } catch (const std::bad_alloc &) {
            return m_state.refuse(QStringLiteral("its new contents do not fit in memory"));
        }
    }

    bool commit() override
    {
        const FileKeeper::Written written = m_state.keeper->writeInPlace(
            m_state.target, m_pending.data(), qint64(m_pending.size()));
        m_state.isSaved = written.isSaved;
        return written.error.isEmpty() || m_state.refuse(written.error);
    }

private:
    SaveState &m_state;
    std::vector<char> m_pending;
};

} // namespace

class WholeFile::Save
{
public:
    Save(const QString &path, FileKeeper &keeper)
    {
        m_state.path = path;
        m_state.keeper = &keeper;
        resolve() && start();
    }

    bool write(const char *data, qint64 size)
    {
        return m_state.error.isEmpty() && m_way->write(data, size);
    }
    bool commit() { return m_state.error.isEmpty() && m_way->commit(); }

    std::unique_ptr<FileKeeper> ownKeeper;
    SaveState m_state;

private:
    bool resolve();
    bool start();

    std::unique_ptr<Way> m_way;
};

bool WholeFile::Save::resolve()
{
    constexpr int MostLinks = 40; // as many as the kernel follows
    FileSystem &files = FileSystem::current();
    QByteArray path = QFile::encodeName(m_state.path);
    std::vector<QByteArray> followed;
    for (;;) {
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        char folder[PATH_MAX];
        // What cannot be resolved here is said by the steps that meet it.
        if (name.isEmpty() || name == "." || name == ".."
            || !files.realpath(folderOf(path).constData(), folder)) {
            m_state.target = path;
            return true;
        }
        QByteArray target(folder);
        target += (target.endsWith('/') ? "" : "/") + name;
        struct stat status = {};
        if (files.lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            m_state.target = target;
            return true;
        }

        const auto loop = std::find(followed.begin(), followed.end(), target);
        if (loop != followed.end()) {
            QStringList links;
            for (auto link = loop; link != followed.end(); ++link)
                links.append(nameOf(*link));
            links.append(nameOf(target));
            return m_state.refuse(QStringLiteral("its links lead round in a loop: %1")
                                      .arg(links.join(QStringLiteral(" -> "))));
        }
        if (followed.size() == MostLinks)
            return m_state.refuse(
                QStringLiteral("it passes through more than %1 links").arg(MostLinks));
        followed.push_back(target);
        char text[PATH_MAX];
        const ssize_t length = files.readlink(target.constData(), text, sizeof text);
        if (length < 0)
            return m_state.fail("reading the link");
        const QByteArray next(text, int(length));
        // A relative link leads on from the folder that it is in.
        path = next.startsWith('/') ? next : QByteArray(folder) + '/' + next;
    }
}

bool WholeFile::Save::start()
{
    FileSystem &files = FileSystem::current();
    const QByteArray &target = m_state.target;
    struct stat earlier = {};
    const bool hasEarlier = files.stat(target.constData(), &earlier) == 0;
    if (hasEarlier && S_ISDIR(earlier.st_mode))
        return m_state.refuse(QStringLiteral("it is a folder"));
    // A pipe or a device would be replaced by a file, where whoever reads it waits for bytes.
    if (hasEarlier && !S_ISREG(earlier.st_mode))
        return m_state.refuse(QStringLiteral("it is not a regular file"));
    if (QFileInfo(QFile::decodeName(target)).fileName().isEmpty())
        return m_state.refuse(QStringLiteral("it names no file"));
    // Renaming over a file needs no right to write to it; a file that the user has made read-only
    // is meant to stay as it is.
    if (hasEarlier && files.access(target.constData(), W_OK) != 0)
        return m_state.fail("writing over the earlier file");

    // A new file would leave the other names with the earlier contents.
    if (!hasEarlier || earlier.st_nlink == 1) {
        auto replacement = std::make_unique<Replacement>(m_state);
        if (!replacement->create())
            return false;
        const Fit fit = hasEarlier ? replacement->takeWhatTheEarlierFileHas(earlier) : Fit::Kept;
        if (fit == Fit::Failed)
            return false;
        if (fit == Fit::Kept) {
            m_way = std::move(replacement);
            return true;
        }
    }
    m_way = std::make_unique<InPlace>(m_state);
    return true;
}

WholeFile::WholeFile(const QString &path) : m_save(nullptr)
{
    std::unique_ptr<FileKeeper> keeper = FileKeeper::forPlainFile();
    FileKeeper &plain = *keeper;
    m_save = std::make_unique<Save>(path, plain);
    m_save->ownKeeper = std::move(keeper);
}

WholeFile::WholeFile(const QString &path, FileKeeper &keeper)
    : m_save(std::make_unique<Save>(path, keeper))
{}

WholeFile::~WholeFile() = default;

bool WholeFile::write(const char *data, qint64 size)
{
    return m_save->write(data, size);
}

bool WholeFile::commit()
{
    return m_save->commit();
}

QString WholeFile::errorString() const
{
    return m_save->m_state.error;
}

bool WholeFile::isSaved() const
{
    return m_save->m_state.isSaved;
}

QString WholeFile::lastFailure()
{
    return lastFailureText;
}

void WholeFile::noteFailure(const QString &reason)
{
    lastFailureText = reason;
}

} // namespace embedded
