#include "host/platform/Files.h"

#include "embedded/platform/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>

namespace {

/// Lists of bars repeat themselves so much that the quickest level packs them well.
constexpr zip_uint32_t CompressionLevel = 1;

bool addFile(zip_t *archive, const QFileInfo &file)
{
    zip_source_t *source =
        file.isFile()
            ? zip_source_file(archive, QFile::encodeName(file.filePath()).constData(), 0, 0)
            : nullptr;
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, CompressionLevel)
           == 0;
}

bool pack(const QStringList &files, const QString &path)
{
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, nullptr);
    if (!archive)
        return false;
    const auto add = [archive](const QString &file) { return addFile(archive, QFileInfo(file)); };
    if (std::all_of(files.begin(), files.end(), add) && zip_close(archive) == 0)
        return true;
    zip_discard(archive);
    return false;
}

/// In one step, also from another file system.
bool replaceByCopy(const QString &path, const QString &sourcePath)
{
    constexpr qint64 BlockSize = 1 << 20;
    QFile source(sourcePath);
    embedded::WholeFile copy(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(BlockSize);
        if (block.isEmpty() || !copy.write(block))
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
    return !path.isEmpty() && QDir().mkpath(path);
}

bool RZCZipFile::compressFiles(const QStringList &files, const QString &workFolder,
                               const QString &archivePath)
{
    if (archivePath.isEmpty() || !createDir(workFolder))
        return false;
    const QTemporaryDir scratch(QDir(workFolder).filePath(QStringLiteral("zip-XXXXXX")));
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("draft.zip"));
    return pack(files, draft) && createDir(QFileInfo(archivePath).absolutePath())
           && replaceByCopy(archivePath, draft);
}
