#pragma once

#include "host/view/SceneNodes.h"

#include <variant>

namespace embedded {

/// Something in a scene that leaves a trace when it is painted.
struct Figure
{
    /// The nearest node's.
    qint64 tag;
    int priority;
    HDWStateSet state;
    std::variant<const znt::CPrimitiveRenderable *, const znt::CText3DNode::Text *> content;
};

/// What the nodes show, from the back to the front. Null nodes show nothing.
KRSHOST_EXPORT std::vector<Figure> figuresOf(const std::vector<const znt::CSceneNode *> &nodes);

} // namespace embedded
