#pragma once

#include "host/HostExport.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace embedded {

/// The calls to the operating system through which the host reads and writes its files. Each
/// behaves as the POSIX function of its name: on failure it gives -1 and sets errno.
class KRSHOST_EXPORT FileSystem
{
public:
    virtual ~FileSystem();
    Q_DISABLE_COPY_MOVE(FileSystem)

    /// The operating system's, unless an override is in place.
    static FileSystem &current();

    virtual int open(const char *path, int flags, mode_t mode = 0);
    virtual ssize_t read(int file, void *data, size_t size);
    virtual ssize_t write(int file, const void *data, size_t size);
    virtual int fsync(int file);
    virtual int close(int file);
    virtual int fstat(int file, struct stat *status);
    virtual int stat(const char *path, struct stat *status);
    virtual int lstat(const char *path, struct stat *status);
    virtual ssize_t readlink(const char *path, char *text, size_t size);
    /// Null on failure, as POSIX's; `resolved` holds PATH_MAX bytes.
    virtual char *realpath(const char *path, char *resolved);
    virtual int access(const char *path, int mode);
    virtual int fchmod(int file, mode_t mode);
    virtual int fchown(int file, uid_t owner, gid_t group);
    virtual ssize_t getxattr(const char *path, const char *name, void *value, size_t size);
    virtual ssize_t listxattr(const char *path, char *names, size_t size);
    virtual int fsetxattr(int file, const char *name, const void *value, size_t size, int flags);
    virtual int fremovexattr(int file, const char *name);
    virtual int ftruncate(int file, off_t size);
    virtual int flock(int file, int operation);
    virtual off_t lseek(int file, off_t offset, int whence);
    virtual int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);

protected:
    FileSystem() = default;
};

/// Takes the place of the file system in use for as long as it lives, so that a disk can fail at
/// any step. The calls that it does not override still reach the operating system.
class KRSHOST_EXPORT FileSystemOverride : public FileSystem
{
public:
    FileSystemOverride();
    ~FileSystemOverride() override;
    Q_DISABLE_COPY_MOVE(FileSystemOverride)

private:
    FileSystem *m_replaced;
};

} // namespace embedded
