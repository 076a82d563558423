#pragma once

#include "host/view/SceneNodes.h"

#include <QByteArray>

namespace embedded {

/// A picture of the nodes from above, on a dark ground, as SVG in UTF-8. It is framed to fit them,
/// with `pixels` along its longer side. Null nodes are left out.
KRSHOST_EXPORT QByteArray toSvg(const std::vector<const znt::CSceneNode *> &nodes,
                                int pixels = 1600);

} // namespace embedded
