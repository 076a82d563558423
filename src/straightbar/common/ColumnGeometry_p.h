#pragma once

#include "host/model/IHDWModel.h"
#include "host/model/IHDWShape.h"

/// A column counts as standing on another across a gap, or an overlap, of this size.
inline constexpr double StackingTolerance = 2.0; // mm

/// Given to the host's search for columns on other floors.
inline constexpr double ColumnQueryTolerance = 0.0010123456789; // mm

inline const QSet<qint64> &columnElementTypes()
{
    static const QSet<qint64> types{ElementType::Column, ElementType::TieColumn};
    return types;
}

/// Null without an object or a shape.
inline const znt::CBox3d *boxOf(const IHDWElementDrawObj *object)
{
    const IHDWShape *shape = object ? object->shape() : nullptr;
    return shape ? &shape->box(IHDWModel::g_bDefaultAutoCalc) : nullptr;
}

/// Null without an object, a shape or an outline.
inline znt::CRefPtr<const znt::CPolygon> outlineOf(const IHDWElementDrawObj *object,
                                                   bool autoCalc = IHDWModel::g_bDefaultAutoCalc)
{
    const IHDWShape *shape = object ? object->shape() : nullptr;
    return shape ? shape->planPolygon(autoCalc) : nullptr;
}
