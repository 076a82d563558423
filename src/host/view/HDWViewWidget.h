#pragma once

#include "host/HostExport.h"

namespace znt {

/// Everything that a view shows.
class KRSHOST_EXPORT CScene
{
public:
    virtual ~CScene() = default;

    /// True has the scene painted again; its nodes stay as they are.
    virtual void SetTempDirty(bool isDirty) = 0;
};

class KRSHOST_EXPORT CViewer
{
public:
    virtual ~CViewer() = default;

    virtual CScene *Scene() = 0;
};

} // namespace znt

class KRSHOST_EXPORT HDWViewWidget
{
public:
    virtual ~HDWViewWidget() = default;

    virtual znt::CViewer *viewer() = 0;
};
