#pragma once

#include "host/model/IHDWModel.h"
#include "host/model/IHDWShape.h"

#include <vector>

/// The parts of the member that the object belongs to, in their order.
std::vector<IHDWElementDrawObj *> partsOf(const IHDWElementDrawObj &member);

/// Null unless the object's shape is a solid with a volume.
znt::CRefPtr<znt::CBody> bodyOf(const IHDWElementDrawObj *object);

using SectionLine = znt::CRefPtr<const znt::CCurve2d> (IHDWSectionLineSolidShape::*)(bool) const;
/// One of the part's lines in world coordinates; null unless its shape is a section-line solid.
znt::CRefPtr<znt::CCurve2d> lineInPlan(const IHDWElementDrawObj &part, SectionLine line);

/// By how much the top of the part rises or falls between the ends of a line in plan.
double riseAlong(const IHDWElementDrawObj &part, const znt::CCurve2d &line);
