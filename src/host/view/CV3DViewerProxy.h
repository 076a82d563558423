#pragma once

#include "host/HostExport.h"

#include <QString>

/// Stands in for the viewer when what it shows is checked by a program.
class KRSHOST_EXPORT CV3DViewerProxy
{
public:
    virtual ~CV3DViewerProxy() = default;

    /// A key may come any number of times.
    virtual void AddAttribute(const QString &key, const QString &value) = 0;
};
