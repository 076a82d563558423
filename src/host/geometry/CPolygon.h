#pragma once

#include "host/geometry/Boxes.h"
#include "host/geometry/CRefPtr.h"
#include "host/geometry/CTransform2d.h"

#include <vector>

namespace znt {

/// The corners of a closed outline, in either direction; the first one is not repeated.
using CLoop = std::vector<CVec2d>;

/// A simple polygon with straight edges and no holes.
class KRSHOST_EXPORT CPolygon final : public CRefCounted
{
public:
    explicit CPolygon(CLoop corners);

    /// 1, or 0 with fewer than three corners.
    int LoopCount() const;
    /// Empty for a loop that does not exist.
    const CLoop &GetLoop(int index) const;
    const CBox2d &Box() const { return m_box; }

    CRefPtr<CPolygon> Clone() const;
    void Transform(const CTransform2d &transform);
    void Translate(const CVec2d &offset);

private:
    void updateBox();

    CLoop m_corners;
    CBox2d m_box;
};

} // namespace znt
