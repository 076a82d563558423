/*
 * Passes file calls on to the system functions of the same names. Callers reach them through
 * current(), which gives the latest override or else the plain system object. Overrides form a
 * chain: each remembers the one it displaced and puts it back when it ends.
 */
#include "embedded/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace embedded {
namespace {

// Adds nothing; it exists because the constructor of FileSystem is protected.
class OperatingSystem final : public FileSystem
{};

FileSystem &operatingSystem()
{
    // Made on first use, so it is ready even for a call during the start-up of other globals.
    static OperatingSystem calls;
    return calls;
}

// Borrowed, not owned. Null means that no override is in place.
FileSystem *replacement = nullptr;

} // namespace

FileSystem::~FileSystem() = default;

FileSystem &FileSystem::current()
{
    return replacement ? *replacement : operatingSystem();
}

int FileSystem::open(const char *path, int flags, mode_t mode)
{
    // The leading :: matters in all these methods: without it the name would find the member
    // itself, not the system's function.
    return ::open(path, flags, mode);
}

ssize_t FileSystem::read(int file, void *data, size_t size)
{
    // May give fewer bytes than asked for, or fail with EINTR. Nothing is retried here, so callers
    // have to loop.
    return ::read(file, data, size);
}

ssize_t FileSystem::write(int file, const void *data, size_t size)
{
    return ::write(file, data, size);
}

int FileSystem::fsync(int file)
{
    return ::fsync(file);
}

int FileSystem::close(int file)
{
    return ::close(file);
}

int FileSystem::fstat(int file, struct stat *status)
{
    return ::fstat(file, status);
}

int FileSystem::stat(const char *path, struct stat *status)
{
    return ::stat(path, status);
}

int FileSystem::lstat(const char *path, struct stat *status)
{
    return ::lstat(path, status);
}

ssize_t FileSystem::readlink(const char *path, char *text, size_t size)
{
    return ::readlink(path, text, size);
}

char *FileSystem::realpath(const char *path, char *resolved)
{
    return ::realpath(path, resolved);
}

int FileSystem::access(const char *path, int mode)
{
    return ::access(path, mode);
}

int FileSystem::fchmod(int file, mode_t mode)
{
    return ::fchmod(file, mode);
}

int FileSystem::fchown(int file, uid_t owner, gid_t group)
{
    return ::fchown(file, owner, group);
}

ssize_t FileSystem::getxattr(const char *path, const char *name, void *value, size_t size)
{
    return ::getxattr(path, name, value, size);
}

ssize_t FileSystem::listxattr(const char *path, char *names, size_t size)
{
    return ::listxattr(path, names, size);
}

int FileSystem::fremovexattr(int file, const char *name)
{
    return ::fremovexattr(file, name);
}

int FileSystem::fsetxattr(int file, const char *name, const void *value, size_t size, int flags)
{
    return ::fsetxattr(file, name, value, size, flags);
}

int FileSystem::ftruncate(int file, off_t size)
{
    return ::ftruncate(file, size);
}

int FileSystem::flock(int file, int operation)
{
    // The lock belongs to the open file, so closing its last descriptor also releases it;
    // PlainFileKeeper::release() relies on that.
    return ::flock(file, operation);
}

off_t FileSystem::lseek(int file, off_t offset, int whence)
{
    return ::lseek(file, offset, whence);
}

int FileSystem::linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    return ::linkat(fromFolder, from, toFolder, to, flags);
}

int FileSystem::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

int FileSystem::unlink(const char *path)
{
    return ::unlink(path);
}

FileSystemOverride::FileSystemOverride() : m_replaced(std::exchange(replacement, this)) {}

FileSystemOverride::~FileSystemOverride()
{
    // Overrides must end in the reverse order of their making. With A and then B in place, B's end
    // brings back A, and A's end brings back the system.
    replacement = m_replaced;
}

} // namespace embedded
