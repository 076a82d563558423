/*
 * Packs files into a zip archive in two stages. libzip first writes a draft into a temporary
 * folder inside the work folder; the draft is then copied through a WholeFile to the path asked
 * for. A failed pack therefore never touches an archive that is already there. The temporary
 * folder is removed when its object goes out of scope.
 */
#include "host/platform/Files.h"

#include "embedded/platform/FileSystem.h"
#include "embedded/platform/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <zip.h>

#include <algorithm>
#include <vector>

namespace {

/// Lists of bars repeat themselves so much that the quickest level packs them well.
constexpr zip_uint32_t CompressionLevel = 1;

/// Notes why, for the caller who gets false.
bool fail(const QString &path, const QString &reason)
{
    // An empty path leaves the reason to stand alone.
    embedded::WholeFile::noteFailure(
        path.isEmpty() ? reason
                       : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool addFile(zip_t *archive, const QFileInfo &file)
{
    // libzip reads the contents only in zip_close(), so this check is what ties a missing file to
    // its name early.
    if (!file.isFile())
        return fail(file.filePath(), QStringLiteral("there is no such file to pack"));
    zip_source_t *source =
        zip_source_file(archive, QFile::encodeName(file.filePath()).constData(), 0, 0);
    // The entry has the bare file name, without folders. Files a/x.txt and b/x.txt would both
    // become x.txt, and adding the second fails because overwriting is not asked for.
    const zip_int64_t index = source ? zip_file_add(archive, file.fileName().toUtf8().constData(),
                                                    source, ZIP_FL_ENC_UTF_8)
                                     : -1;
    if (index < 0) {
        // Once added, the source belongs to the archive; only after a failure is it still ours to
        // free.
        zip_source_free(source);
        return fail(file.filePath(), QString::fromUtf8(zip_strerror(archive)));
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, CompressionLevel)
           == 0;
}

bool pack(const QStringList &files, const QString &path)
{
    int error = ZIP_ER_OK;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        fail(path, QString::fromUtf8(zip_error_strerror(&reason)));
        zip_error_fini(&reason);
        return false;
    }
    const auto add = [archive](const QString &file) { return addFile(archive, QFileInfo(file)); };
    // Stops at the first file that fails, and the discard drops the archive without writing it.
    if (!std::all_of(files.begin(), files.end(), add)) {
        zip_discard(archive);
        return false;
    }
    // The files are read, compressed and written here. On failure the archive stays open, so its
    // message is fetched first and the handle discarded after.
    if (zip_close(archive) == 0)
        return true;
    fail(path, QString::fromUtf8(zip_strerror(archive)));
    zip_discard(archive);
    return false;
}

/// In one step, also from another file system.
bool replaceByCopy(const QString &path, const QString &sourcePath)
{
    constexpr std::size_t BlockSize = 1 << 20;
    embedded::FileSystem &files = embedded::FileSystem::current();
    const int source = files.open(QFile::encodeName(sourcePath).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return fail(sourcePath, qt_error_string(errno));
    embedded::WholeFile copy(path);
    std::vector<char> block(BlockSize);
    bool isCopied = true;
    // The starting 1 only lets the loop begin. An interrupted read leaves -1, which neither writes
    // nor ends the loop; 0 marks the end of the file. With full reads, 2.5 MiB arrive as 1, 1 and
    // 0.5 MiB, then 0.
    for (ssize_t read = 1; read != 0 && isCopied;) {
        read = files.read(source, block.data(), block.size());
        if (read < 0 && errno != EINTR)
            isCopied = fail(sourcePath, qt_error_string(errno));
        else if (read > 0)
            isCopied = copy.write(block.data(), read);
    }
    files.close(source);
    // Commits only after the source was read to its end and each block was accepted.
    return isCopied && copy.commit();
}

} // namespace

bool directoryExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool createDir(const QString &path)
{
    // A folder that exists already counts as success.
    return (!path.isEmpty() && QDir().mkpath(path))
           || fail(path, QStringLiteral("the folder cannot be made"));
}

bool RZCZipFile::compressFiles(const QStringList &files, const QString &workFolder,
                               const QString &archivePath)
{
    if (archivePath.isEmpty())
        return fail({}, QStringLiteral("the archive has no name"));
    if (!createDir(workFolder))
        return false;
    // The X's become characters that make the name unique, so calls sharing a work folder do not
    // meet.
    const QTemporaryDir scratch(QDir(workFolder).filePath(QStringLiteral("zip-XXXXXX")));
    if (!scratch.isValid())
        return fail(workFolder, scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("draft.zip"));
    // The order matters: the archive's folder is made only once the draft is complete.
    return pack(files, draft) && createDir(QFileInfo(archivePath).absolutePath())
           && replaceByCopy(archivePath, draft);
}
