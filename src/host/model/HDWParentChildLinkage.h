#pragma once

#include "host/HostExport.h"

#include <vector>

class HDWFaceOperationData;
class HDWLineOperationData;
class IHDWElementDrawObj;
class IHDWModel;
class IHDWService;

/// Lets other members follow when the user moves or reshapes some. Every such operation runs
/// between beginOperate() and endOperate(), inside its edit; undo and redo do not.
class KRSHOST_EXPORT HDWParentChildLinkage
{
public:
    virtual void prepareDataForSetParent() {}
    virtual bool isHandleInShapeStrategies() const { return false; }
    virtual void onOffsetParent(HDWFaceOperationData *) {}
    virtual void onOffsetParent(HDWLineOperationData *) {}
    virtual void onStretchParent(HDWFaceOperationData *) {}
    virtual void onStretchParent(HDWLineOperationData *) {}
    virtual void onExtendParent(HDWLineOperationData *) {}
    virtual void onTrimParent(HDWLineOperationData *) {}
    virtual void onBreakParent(HDWLineOperationData *) {}
    virtual void beginOperate(std::vector<IHDWElementDrawObj *>) {}
    virtual void endOperate(std::vector<IHDWElementDrawObj *>) {}
    virtual void merge2d3d_BeforeAdjustDir() {}
    virtual void merge2d3d_AfterAdjustDir() {}
    virtual void checkPolyAndSmooth() {}
    virtual void polySmoothAfterMerge() {}

protected:
    explicit HDWParentChildLinkage(IHDWModel *model) : m_model(model) {}
    ~HDWParentChildLinkage() = default;

    IHDWModel *model() const { return m_model; }

private:
    IHDWModel *m_model;
};

/// The linkage of the detailing product, which also knows the project.
class KRSHOST_EXPORT PVLParentChildLinkage : public HDWParentChildLinkage
{
protected:
    PVLParentChildLinkage(IHDWModel *model, IHDWService *service)
        : HDWParentChildLinkage(model), m_service(service)
    {}
    ~PVLParentChildLinkage() = default;

    IHDWService *service() const { return m_service; }

private:
    IHDWService *m_service;
};
