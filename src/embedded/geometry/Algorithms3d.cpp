/*
 * Measures, reverses and walks along paths, which are lists of curves run through in order, and
 * builds cylinders from an axis and projects curves onto surfaces.
 */
#include "host/geometry/Algorithms3d.h"

double KRSCurve3dListAlgorithm::getTotalLength(const znt::Curve3dList &curves)
{
    double length = 0;
    for (const auto &curve : curves)
        length += curve->Length();
    return length;
}

void KRSCurve3dListAlgorithm::reverse(znt::Curve3dList &curves)
{
    // Both steps are needed: A to B, B to C has to become C to B, B to A.
    std::reverse(curves.begin(), curves.end());
    for (auto &curve : curves)
        curve = curve->Reversed();
}

znt::CVec3d KRSPosition3dAlgorithm::pointAtLength(const znt::Curve3dList &path, double length,
                                                  int &segment, double factor)
{
    double rest = std::max(0.0, length * factor);
    segment = -1;
    for (const auto &curve : path) {
        ++segment;
        // A length that ends on a joint stays on the earlier curve. On two curves of length 10, 10
        // gives the end of segment 0 and 15 gives segment 1 at 5.
        if (rest <= curve->Length())
            return curve->PointAt(rest);
        rest -= curve->Length();
    }
    return path.empty() ? znt::CVec3d() : path.back()->EndPoint();
}

znt::CRefPtr<znt::CSurface> KRSCylinderBuilder::createByLine(const znt::CLine3d &axis)
{
    // An upright axis has no direction in the plan, so it makes no cylinder.
    if ((axis.EndPoint() - axis.StartPoint()).Vec2().Length() > znt::g_DistEpsilon)
        return znt::makeRef<znt::CCylinder>(axis);
    return nullptr;
}

znt::CRefPtr<znt::CCurve2d> KRSCylinderBuilder::projSurfaceLine(const znt::CSurface *surface,
                                                                const znt::CCurve3d *curve,
                                                                bool keepPoint)
{
    if (!surface || !curve)
        return nullptr;
    const znt::CRefPtr<znt::CCurve2d> projected = surface->Project(*curve);
    return keepPoint || projected->Length() > znt::g_DistEpsilon ? projected : nullptr;
}
