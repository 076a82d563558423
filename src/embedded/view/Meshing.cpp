/*
 * Turns polygons and curves into vertices, two for each line, and classifies boxes by flatness and
 * size. Neighbouring lines repeat their common point rather than share it.
 */
#include "host/view/Meshing.h"

namespace znt {
namespace {

constexpr double MostLinesPerCurve = 1024;

int lineCountFor(const CCurve2d &curve, const CMeshParameter::Tolerances &tolerances)
{
    if (curve.Type() == CCurve2d::Line)
        return 1;
    // A chord over the angle a strays from a circle of radius r by about r a² / 8.
    const double sweep = curve.Range().Length();
    // With n chords, r is length / sweep and a is sweep / n, so the error is length * sweep /
    // (8n²), solved here for n. A full circle of radius 1000 with tolerances of 10 and 10 degrees
    // needs about 22.2 lines for the distance but 36 for the angle, so it gets 36.
    const double needed = std::max(sweep / tolerances.angle,
                                   std::sqrt(curve.Length() * sweep / (8 * tolerances.distance)));
    // The cap comes before the conversion, so that a huge or infinite number cannot overflow the
    // int.
    return needed > 1 ? int(std::ceil(std::min(needed, MostLinesPerCurve))) : 1;
}

} // namespace

void CMeshParameter::PolygonToLines(const CPolygon &polygon, VertexArray &vertices,
                                    double elevation) const
{
    const CLoop &corners = polygon.GetLoop(0);
    vertices.reserve(vertices.size() + 2 * corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back(toVertex(corners[i], elevation));
        // After the last corner the index returns to 0, which closes the loop.
        vertices.push_back(toVertex(corners[i + 1 < corners.size() ? i + 1 : 0], elevation));
    }
}

void CMeshParameter::Curve2dToLines(const CCurve2d &curve, VertexArray &vertices,
                                    double elevation) const
{
    const int count = lineCountFor(curve, m_tolerances);
    const CIntervald range = curve.Range();
    for (int i = 0; i < count; ++i) {
        for (const int end : {i, i + 1}) {
            const CVec2d point = curve.PointAt(range.min + range.Length() * end / count);
            vertices.push_back(toVertex(point, elevation));
        }
    }
}

} // namespace znt

const HDWMeshParamManager *HDWMeshParamManager::m_pManager = nullptr;

bool HDWMeshParamManager::is2DCase(const znt::CBox3d &box)
{
    return box.max.z - box.min.z <= znt::g_DistEpsilon;
}

int HDWMeshParamManager::getMagnitude(const znt::CBox3d &box)
{
    const double diagonal = (box.max - box.min).Length();
    // The fraction is cut off, so a diagonal of 5000 has magnitude 3. Diagonals up to 1 and those
    // that are not finite count as 0.
    return std::isfinite(diagonal) && diagonal > 1 ? int(std::log10(diagonal)) : 0;
}
