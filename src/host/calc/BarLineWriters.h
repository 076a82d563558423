#pragma once

#include "host/HostExport.h"

#include <QString>

#include <vector>

class IHDWElementDrawObj;
class IHDWService;

// Both write the saved clusters of drawing objects, and pass over objects that have none. When
// they fail they give false, and an earlier file stays as it was.

/// Wavefront OBJ: one named object for each group, with polylines in millimetres.
class KRSHOST_EXPORT KRSBarLine3dWriter
{
public:
    KRSBarLine3dWriter(IHDWService *service, QString path)
        : m_service(service), m_path(std::move(path))
    {}

    bool saveToFile(const std::vector<IHDWElementDrawObj *> &objects) const;

private:
    IHDWService *m_service;
    QString m_path;
};

/// The exchange file for the bending shop: UTF-8 JSON with the groups of each object.
class KRSHOST_EXPORT KRSJxwExporter
{
public:
    KRSJxwExporter(IHDWService *service, std::vector<IHDWElementDrawObj *> objects)
        : m_service(service), m_objects(std::move(objects))
    {}

    bool SaveJxwFile(const QString &path) const;

private:
    IHDWService *m_service;
    std::vector<IHDWElementDrawObj *> m_objects;
};
