#pragma once

#include "host/database/CStream.h"
#include "host/geometry/CSurface.h"
#include "straightbar/ModelExport.h"

/// What the calculation of a bar needs besides its curves. The host fills it in, in millimetres.
class KRSMODEL_EXPORT KRSColumnStraightBarCalcParams
{
public:
    KRSColumnStraightBarCalcParams() = default;
    // Declared so that a move, too, shares the face and leaves the source whole.
    KRSColumnStraightBarCalcParams(const KRSColumnStraightBarCalcParams &) = default;
    KRSColumnStraightBarCalcParams &operator=(const KRSColumnStraightBarCalcParams &) = default;

    /// The face onto which bends are projected to tell their direction; may be null.
    znt::CRefPtr<znt::CSurface> proFace() const { return m_face; }
    void setPropFace(const znt::CRefPtr<znt::CSurface> &face) { m_face = face; }

    double floorBtmElev() const { return m_floorBottom; }
    void setFloorBtmElev(double elevation) { m_floorBottom = elevation; }
    double btmNodeHeight() const { return m_bottomNodeHeight; }
    void setBtmNodeHeight(double height) { m_bottomNodeHeight = height; }
    double floorTopElev() const { return m_floorTop; }
    void setFloorTopElev(double elevation) { m_floorTop = elevation; }
    double topNodeHeight() const { return m_topNodeHeight; }
    void setTopNodeHeight(double height) { m_topNodeHeight = height; }

    void saveToStream(znt::CRefPtr<znt::CStream> &stream) const;
    /// A stream that is null, cut short or corrupt changes nothing.
    void LoadFromStream(const znt::CRefPtr<znt::CStream> &stream);

private:
    znt::CRefPtr<znt::CSurface> m_face;
    double m_floorBottom = 0;
    double m_bottomNodeHeight = 0;
    double m_floorTop = 0;
    double m_topNodeHeight = 0;
};
