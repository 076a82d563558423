#include "host/platform/Files.h"

#include "embedded/platform/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>

namespace {

/// Lists of bars repeat themselves so much that the quickest level packs them well.
constexpr zip_uint32_t CompressionLevel = 1;

/// Notes why, for the caller who gets false.
bool fail(const QString &path, const QString &reason)
{
    embedded::WholeFile::noteFailure(
        path.isEmpty() ? reason
                       : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool addFile(zip_t *archive, const QFileInfo &file)
{
    if (!file.isFile())
        return fail(file.filePath(), QStringLiteral("there is no such file to pack"));
    zip_source_t *source =
        zip_source_file(archive, QFile::encodeName(file.filePath()).constData(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, file.fileName().toUtf8().constData(),
                                                    source, ZIP_FL_ENC_UTF_8)
                                     : -1;
    if (index < 0) {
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
    if (!std::all_of(files.begin(), files.end(), add)) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) == 0)
        return true;
    fail(path, QString::fromUtf8(zip_strerror(archive)));
    zip_discard(archive);
    return false;
}

/// In one step, also from another file system.
bool replaceByCopy(const QString &path, const QString &sourcePath)
{
    constexpr qint64 BlockSize = 1 << 20;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(sourcePath, source.errorString());
    embedded::WholeFile copy(path);
    while (!source.atEnd()) {
        const QByteArray block = source.read(BlockSize);
        if (block.isEmpty())
            return fail(sourcePath, source.errorString());
        if (!copy.write(block))
            return false;
    }
    return copy.commit();
}

} // namespace

bool directoryExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool createDir(const QString &path)
{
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
    const QTemporaryDir scratch(QDir(workFolder).filePath(QStringLiteral("zip-XXXXXX")));
    if (!scratch.isValid())
        return fail(workFolder, scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("draft.zip"));
    return pack(files, draft) && createDir(QFileInfo(archivePath).absolutePath())
           && replaceByCopy(archivePath, draft);
}
