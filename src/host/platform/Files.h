#pragma once

#include "host/HostExport.h"

#include <QStringList>

KRSHOST_EXPORT bool directoryExists(const QString &path);
/// With all the folders that lead to it.
KRSHOST_EXPORT bool createDir(const QString &path);

class KRSHOST_EXPORT RZCZipFile
{
public:
    /// Packs the files in their order, each under its plain name. The archive is put together in
    /// the work folder, where nothing is left behind; on failure an earlier one stays as it was.
    static bool compressFiles(const QStringList &files, const QString &workFolder,
                              const QString &archivePath);
};
