#pragma once

#include "host/view/HDWDisplayUnit.h"

namespace embedded {

/// Takes display units through their protocol for one drawing object.
class NodeBuilder
{
public:
    using Node = std::unique_ptr<znt::CSceneNode>;

    NodeBuilder(IHDWElementDrawObj &object, HDWDisplayType type,
                const IHDWDisplaySettings &settings)
        : m_object(&object), m_type(type), m_settings(settings)
    {}

    /// The unit's part of the object's node, or null when it shows nothing. A part that is handed
    /// back is restyled if its unit is able to, and else replaced.
    Node partOf(HDWDisplayUnitBase &unit, Node former);

private:
    Node customPartOf(HDWDisplayUnitCustom &unit, Node former);
    Node itemsOf(HDWDisplayUnit &unit);
    Node textOf(HDWTextDisplayUnit &unit);
    Node geometryOf(HDWGeometryDisplayUnit &unit);
    HDWStateSet stateOf(const HDWDisplayUnit &unit) const;

    IHDWElementDrawObj *m_object;
    HDWDisplayType m_type;
    const IHDWDisplaySettings &m_settings;
    /// Units read the model itself here, so nothing is streamed to them.
    char *m_stream = nullptr;
};

} // namespace embedded
