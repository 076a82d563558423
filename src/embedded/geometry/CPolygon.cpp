/*
 * Holds one loop of corners together with its bounding box, which is computed anew whenever the
 * corners change.
 */
#include "host/geometry/CPolygon.h"

namespace znt {

CPolygon::CPolygon(CLoop corners) : m_corners(std::move(corners))
{
    updateBox();
}

int CPolygon::LoopCount() const
{
    // Fewer than three corners enclose nothing, so such a polygon has no loop.
    return m_corners.size() >= 3 ? 1 : 0;
}

const CLoop &CPolygon::GetLoop(int index) const
{
    // Static, because a reference to it is returned.
    static const CLoop none;
    return index >= 0 && index < LoopCount() ? m_corners : none;
}

CRefPtr<CPolygon> CPolygon::Clone() const
{
    return makeRef<CPolygon>(*this);
}

void CPolygon::Transform(const CTransform2d &transform)
{
    for (CVec2d &corner : m_corners)
        corner = transform.MapPoint(corner);
    updateBox();
}

void CPolygon::Translate(const CVec2d &offset)
{
    Transform(CTransform2d::Translation(offset));
}

void CPolygon::updateBox()
{
    CBox2d box;
    for (const CVec2d &corner : m_corners)
        box.Include(corner);
    m_box = box;
}

} // namespace znt
