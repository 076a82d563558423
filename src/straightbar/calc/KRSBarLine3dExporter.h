#pragma once

#include "straightbar/ModelExport.h"

#include <QFileInfo>

#include <vector>

class IHDWElementDrawObj;
class IHDWService;

/// Writes the calculated bars of drawing objects to two files, and packs those into an archive.
/// Missing folders are made. An operation that fails gives false and leaves an earlier file whole.
class KRSMODEL_EXPORT KRSBarLine3dExporter
{
public:
    /// The objects are borrowed.
    KRSBarLine3dExporter(IHDWService *service, const std::vector<IHDWElementDrawObj *> &drawObjs,
                         const QString &exchangeFilePath, const QString &barLineFilePath);

    bool exportBarLine3d();
    bool exportJXW();
    /// Both files have to be exported first. An empty work folder stands for a temporary one.
    bool saveAsZipFile(const QString &archivePath, const QString &workFolder);

private:
    IHDWService *m_service;
    std::vector<IHDWElementDrawObj *> m_drawObjs;
    QFileInfo m_exchangeFile;
    QFileInfo m_barLineFile;
};
