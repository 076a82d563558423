#pragma once

#include "host/section/PVLSBESectionBarEO.h"

#include <memory>

class IHDWEObject;

/// The section-bar editor, used without its window to read an element's section.
class KRSHOST_EXPORT PVLSBEAppService
{
public:
    /// Loads the section of an element, or of a drawing object's element, in place of the one held.
    /// The last three arguments concern the editor's window only.
    void syncSectionBarData(const IHDWEObject *object, void *window, void *view, bool readOnly);

    /// Null when the element has no section. Valid until the next load, or the service's end.
    PVLSBESectionBarEO *getSectionBarEO() const { return m_section.get(); }

private:
    std::unique_ptr<PVLSBESectionBarEO> m_section;
};
