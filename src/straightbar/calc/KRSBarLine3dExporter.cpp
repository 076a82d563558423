/*
 * Runs one host writer for each of the two files and packs the results into an archive. Either
 * export provides the target folder first and does not start its writer if that fails. The archive
 * step works from the files on disk, not from the drawing objects.
 */
#include "straightbar/calc/KRSBarLine3dExporter.h"

#include "host/calc/BarLineWriters.h"
#include "host/platform/Files.h"

#include <QTemporaryDir>

namespace {

bool provideFolderFor(const QFileInfo &file)
{
    // A path such as "out/" has no file name and is refused before any folder is made.
    return !file.fileName().isEmpty()
           && (directoryExists(file.absolutePath()) || createDir(file.absolutePath()));
}

} // namespace

KRSBarLine3dExporter::KRSBarLine3dExporter(IHDWService *service,
                                           const std::vector<IHDWElementDrawObj *> &drawObjs,
                                           const QString &exchangeFilePath,
                                           const QString &barLineFilePath)
    : m_service(service), m_drawObjs(drawObjs), m_exchangeFile(exchangeFilePath),
      m_barLineFile(barLineFilePath)
{}

bool KRSBarLine3dExporter::exportBarLine3d()
{
    return provideFolderFor(m_barLineFile)
           && KRSBarLine3dWriter(m_service, m_barLineFile.absoluteFilePath())
                  .saveToFile(m_drawObjs);
}

bool KRSBarLine3dExporter::exportJXW()
{
    return provideFolderFor(m_exchangeFile)
           && KRSJxwExporter(m_service, m_drawObjs).SaveJxwFile(m_exchangeFile.absoluteFilePath());
}

bool KRSBarLine3dExporter::saveAsZipFile(const QString &archivePath, const QString &workFolder)
{
    const QStringList files{m_exchangeFile.absoluteFilePath(), m_barLineFile.absoluteFilePath()};
    if (!workFolder.isEmpty())
        return RZCZipFile::compressFiles(files, workFolder, archivePath);
    // The folder is deleted when this object goes out of scope, which is after compressFiles has
    // returned. It is invalid if it could not be created.
    const QTemporaryDir temporary;
    return temporary.isValid() && RZCZipFile::compressFiles(files, temporary.path(), archivePath);
}
