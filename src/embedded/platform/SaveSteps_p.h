#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// The steps that every way of saving a file shares.

namespace embedded {

/// Where a nameless file can be reached by name, to give it one.
constexpr const char *OpenFiles = "/proc/self/fd/";

/// The rights that a file gives users and groups besides its owner and group.
constexpr const char *AccessList = "system.posix_acl_access";

/// How often a step that meets a taken name, or a file that another save moved, tries again.
constexpr int Attempts = 16;
/// Why a save gave up after so many.
constexpr const char *KeepsMoving = "other saves keep putting new files in its place";

QByteArray folderOf(const QByteArray &path);
/// As the user reads it.
QString nameOf(const QByteArray &path);

/// A new hidden name beside the file at `target`, unlike any before: '.', the file's name, and a
/// suffix that tells saves apart. However long the file's name, this one stays within the system's
/// limit.
QByteArray hiddenNameBeside(const QByteArray &target);

/// Gives the open nameless file a new hidden name beside `target`; empty, with errno set, when it
/// cannot.
QByteArray nameBeside(int file, const QByteArray &target);

/// Copies one file's contents from where it stands to its end into another; false with errno.
bool copyContents(int from, int to);
/// Writes all of it; false with errno, ENOSPC where the disk took nothing.
bool writeAll(int file, const char *data, qint64 size);

/// Makes the names in the folder of `target` survive a crash; false with errno.
bool syncFolderOf(const QByteArray &target);

/// Whether the open file is still the one at `path`, so that another save has not put a new file
/// in its place.
bool isAtPath(int file, const QByteArray &path);

/// Gives the open file the access list of the file at `earlier`, or none where that has none, not
/// even one that its folder gave it; false with errno. A file system without access lists has
/// nothing to give.
bool takeAccessList(int file, const QByteArray &earlier);
/// Leaves the open file no access list, so that only its permissions say who may read it; false
/// with errno.
bool dropAccessList(int file);

/// Gives a file that holds the earlier contents (a copy, a journal) the group of the earlier file,
/// and the permissions that it may then have: a group that the system will not give it gets none
/// of the earlier file's rights. Whoever may read the earlier file may read it, and no one else.
mode_t takeGroup(int file, const struct stat &earlier);

/// "<step> failed: <why errno says>".
QString failure(const char *step, int reason);

} // namespace embedded
