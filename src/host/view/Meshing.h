#pragma once

#include "host/geometry/CPolygon.h"
#include "host/geometry/Curves2d.h"
#include "host/view/SceneNodes.h"

namespace znt {

/// Turns plan geometry into lines for a renderable.
class KRSHOST_EXPORT CMeshParameter
{
public:
    enum EpsilonType { AbsoluteEpsilon = 0 };

    /// How far a line may stray from its curve (mm), and through what angle (rad) the curve may
    /// turn along one line. Both are positive.
    struct Tolerances
    {
        double distance;
        double angle;
    };

    CMeshParameter(double distance, double angle, EpsilonType) : m_tolerances{distance, angle} {}

    void SetTolerances(const Tolerances &tolerances) { m_tolerances = tolerances; }

    /// Both append two vertices for each line.
    void PolygonToLines(const CPolygon &polygon, VertexArray &vertices, double elevation) const;
    void Curve2dToLines(const CCurve2d &curve, VertexArray &vertices, double elevation) const;

private:
    Tolerances m_tolerances;
};

} // namespace znt

/// Knows how finely to mesh things of each size.
class KRSHOST_EXPORT HDWMeshParamManager
{
public:
    static constexpr qint64 AnyElement = -1;
    /// May be null.
    static const HDWMeshParamManager *m_pManager;

    virtual ~HDWMeshParamManager() = default;

    static bool is2DCase(const znt::CBox3d &box);
    /// The power of ten of the box's diagonal in millimetres; at least 0.
    static int getMagnitude(const znt::CBox3d &box);

    virtual znt::CMeshParameter::Tolerances tolerances(bool is2D, qint64 elementKey,
                                                       int magnitude) const = 0;
};
