#pragma once

#include "host/geometry/CBody.h"
#include "host/geometry/CCoord3.h"
#include "host/geometry/Curves2d.h"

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
{
public:
    /// The same object on every call; null for a shape without a volume.
    virtual znt::CRefPtr<znt::CBody> body(bool autoCalc) const = 0;
};

/// A section swept along a line. Both lines are in the shape's coordinate system and may be null.
class KRSHOST_EXPORT IHDWSectionLineSolidShape : public IHDWSolidShape
{
public:
    /// The centre line in plan, straight or curved.
    virtual znt::CRefPtr<const znt::CCurve2d> axisLine(bool autoCalc) const = 0;
    /// The straight line between the ends of the axis.
    virtual znt::CRefPtr<const znt::CCurve2d> baseLine(bool autoCalc) const = 0;
};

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
