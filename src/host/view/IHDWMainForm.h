#pragma once

#include "host/view/HDWViewWidget.h"

class IHDWElementDrawObj;
class IHDWService;

class KRSHOST_EXPORT HDWModelViewer : public HDWViewWidget
{
public:
    /// Draws the object anew from its data.
    virtual void refreshDisplayNodeData(IHDWElementDrawObj *object) = 0;
    /// Renews only how selected or highlighted it looks.
    virtual void refreshDisplayNodeState(IHDWElementDrawObj *object) = 0;
};

class KRSHOST_EXPORT IHDWMainForm
{
public:
    virtual ~IHDWMainForm() = default;

    virtual IHDWService *service() = 0;
    /// May be null.
    virtual HDWModelViewer *modelViewer() = 0;
};

/// Null while the host has no main window.
extern KRSHOST_EXPORT IHDWMainForm *g_pHDWMainForm;

/// The viewer of the main form; null without either.
inline HDWModelViewer *mainModelViewer()
{
    return g_pHDWMainForm ? g_pHDWMainForm->modelViewer() : nullptr;
}
