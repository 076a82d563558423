#pragma once

#include "host/geometry/CCoord3.h"
#include "host/geometry/CPolygon.h"

// `autoCalc` allows a host that works geometry out lazily to do so now.

class KRSHOST_EXPORT IHDWShape
{
public:
    virtual ~IHDWShape() = default;

    virtual const znt::CBox3d &box(bool autoCalc) const = 0;
    /// The outline in world coordinates; may be null.
    virtual znt::CRefPtr<const znt::CPolygon> planPolygon(bool autoCalc) const = 0;
    virtual const znt::CCoord3d &coordinate(bool autoCalc) const = 0;
};

class KRSHOST_EXPORT IHDWSolidShape : public IHDWShape
{};

/// A profile that is mirrored and turned about its insert point, then placed at a point.
class KRSHOST_EXPORT IHDWPointSolidShape : public IHDWSolidShape
{
public:
    /// In section coordinates, like the insert point.
    virtual znt::CRefPtr<const znt::CPolygon> profilePolygon(bool autoCalc) const = 0;
    virtual znt::CVec2d localInsertPoint(bool autoCalc) const = 0;
    virtual bool isMirrored() const = 0;
    virtual double rotationAngle() const = 0;
    /// In the shape's coordinate system.
    virtual znt::CVec2d placementPoint() const = 0;
};
