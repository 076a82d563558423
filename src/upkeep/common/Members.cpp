/*
 * Free helpers that read geometry off drawing objects: the chain of a member's parts, the body of
 * a solid, one of a part's lines projected into plan, and the height that the top gains along such
 * a line. The line that lineInPlan returns is of the kind that riseAlong takes.
 */
#include "host/geometry/Algorithms2d.h"
#include "upkeep/common/Members_p.h"

namespace {

constexpr bool AutoCalc = IHDWModel::g_bDefaultAutoCalc;

} // namespace

std::vector<IHDWElementDrawObj *> partsOf(const IHDWElementDrawObj &member)
{
    std::vector<IHDWElementDrawObj *> parts;
    for (IHDWElementDrawObj *part = member.firstPart(); part; part = part->nextPart())
        parts.push_back(part);
    return parts;
}

znt::CRefPtr<znt::CBody> bodyOf(const IHDWElementDrawObj *object)
{
    // A dynamic_cast of null gives null, so a null object, a null shape and a shape of another
    // kind all end in the same null result.
    const auto *solid = dynamic_cast<const IHDWSolidShape *>(object ? object->shape() : nullptr);
    return solid ? solid->body(AutoCalc) : nullptr;
}

znt::CRefPtr<znt::CCurve2d> lineInPlan(const IHDWElementDrawObj &part, SectionLine line)
{
    const auto *shape = dynamic_cast<const IHDWSectionLineSolidShape *>(part.shape());
    if (!shape)
        return nullptr;
    return znt::OrientProjectCurve2d(shape->coordinate(AutoCalc), (shape->*line)(AutoCalc).get(),
                                     znt::CCoord3d(), znt::WorldUp, true);
}

double riseAlong(const IHDWElementDrawObj &part, const znt::CCurve2d &line)
{
    const auto topAt = [&part](const znt::CVec2d &point) {
        return part.drawObjTable()->elevationAt(part.shape(), point, IHDWDrawObjTable::TopFace,
                                                false, false, 2);
    };
    // The sign is dropped, so the direction of the line does not matter: tops at 3000 and 3200
    // give 200 either way.
    return std::abs(topAt(line.StartPoint()) - topAt(line.EndPoint()));
}
