#pragma once

#include "host/geometry/Boxes.h"
#include "host/view/SceneNodes.h"

#include <QByteArray>

#include <optional>

namespace embedded {

/// A square of the plan that is shown once more, enlarged, over another one that is empty.
struct Inset
{
    znt::CBox2d detail;
    znt::CBox2d place;
};

/// A picture of the nodes from above, on a dark ground, as SVG in UTF-8. It is framed to fit them,
/// with `pixels` along its longer side. Null nodes are left out.
KRSHOST_EXPORT QByteArray toSvg(const std::vector<const znt::CSceneNode *> &nodes,
                                const std::optional<Inset> &inset = {}, int pixels = 1600);

} // namespace embedded
