/*
 * Finds the columns whose automatic values may depend on a member, and the members that a column
 * may meet, by box queries on the table of drawing objects. On the way from a member to its
 * columns, a beam is split into parts, the box of each part is stretched to cover the places from
 * which a column may look at it, and the columns near that box are collected. The remaining
 * functions compare bodies and read elevations.
 */
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "upkeep/autovalues/Surroundings_p.h"

#include <limits>

namespace {

QList<IHDWElementDrawObj *> membersAround(const IHDWElementDrawObj &object,
                                          const QSet<qint64> &types)
{
    const znt::CBox3d *box = boxOf(&object);
    return box ? membersNear(*box, types, object) : QList<IHDWElementDrawObj *>();
}

/// Where the columns stand that may read the part.
znt::CBox3d reachOf(const IHDWElementDrawObj &part, const znt::CBox3d &box,
                    const QSet<qint64> &followedDownwards)
{
    // A column asks whether another stands on it, or it on another, across a small gap.
    if (isColumnElementType(&part))
        return box.WithElevations(box.min.z - StackingTolerance, box.max.z + StackingTolerance);
    // A column's search for its foundations goes down from under it through these, however deep.
    if (followedDownwards.contains(part.elementType()))
        return box.WithElevations(box.min.z, std::numeric_limits<double>::max());
    // Other parts matter only to columns right beside them, so here the query adds nothing but its
    // SearchTolerance.
    return box;
}

void collectColumnsAroundPart(std::set<qint64> &ids, const IHDWElementDrawObj &part,
                              const QSet<qint64> &followedDownwards)
{
    const znt::CBox3d *box = boxOf(&part);
    if (!box)
        return;
    // For a part of a followed type whose box goes from 0 to 500, the reach runs from 0 upwards
    // without limit, so a column near it in plan that starts at 4000 is found too.
    const znt::CBox3d reach = reachOf(part, *box, followedDownwards);
    for (const IHDWElementDrawObj *found : membersNear(reach, columnElementTypes(), part)) {
        // The reach of a column contains the column itself, so its own id has to be left out.
        if (isColumnElementType(found) && found->id() != part.id())
            ids.insert(found->id());
    }
}

} // namespace

QList<IHDWElementDrawObj *> membersNear(const znt::CBox3d &box, const QSet<qint64> &types,
                                        const IHDWElementDrawObj &neighbour)
{
    QList<IHDWEObject *> found;
    neighbour.drawObjTable()->queryInBox(found, types, box, true, SearchTolerance);

    QList<IHDWElementDrawObj *> members;
    members.reserve(found.size());
    for (IHDWEObject *object : qAsConst(found)) {
        if (IHDWElementDrawObj *member = asDrawObj(object))
            members.append(member);
    }
    return members;
}

QList<IHDWElementDrawObj *> candidatesAround(const IHDWElementDrawObj &column,
                                             const QSet<qint64> &types)
{
    const auto isComposite = [](const IHDWElementDrawObj *member) {
        return isCompositeComponent(member, ElementType::CompositeComponent);
    };
    QList<IHDWElementDrawObj *> members = membersAround(column, types);
    members.erase(std::remove_if(members.begin(), members.end(), isComposite), members.end());
    return members;
}

void collectColumnsAround(std::set<qint64> &ids, const IHDWElementDrawObj *object,
                          const QSet<qint64> &followedDownwards)
{
    // Each part is searched with its own box, which keeps out columns that lie only within the box
    // around the whole beam.
    if (isBeamElementType(object)) {
        for (const IHDWElementDrawObj *part : partsOf(*object))
            collectColumnsAroundPart(ids, *part, followedDownwards);
    } else if (object) {
        collectColumnsAroundPart(ids, *object, followedDownwards);
    }
}

bool bodiesMeet(const znt::CBody *a, const znt::CBody *b)
{
    using Judge = znt::CPositionJudge;
    // This relies on the order of the enumeration, in which the values up to BodiesTouch stand for
    // contact.
    return a && b && Judge::GetBodyPosition(a, b, true) <= Judge::BodiesTouch;
}

std::optional<znt::CIntervald> commonElevations(const znt::CBody *a, const znt::CBody *b)
{
    const znt::CRefPtr<znt::CBody> common = KRSBodyAlgorithm::Intersect(a, b);
    if (!common || !common->Box().IsValid())
        return std::nullopt;
    // These are the limits of the common body's box, so a sloped overlap gives its lowest and its
    // highest point.
    return znt::CIntervald{common->Box().min.z, common->Box().max.z};
}

znt::CIntervald elevationsAtStart(const IHDWElementDrawObj &part)
{
    // A top of 3000 and a section height of 500 give 2500 to 3000. For a sloped part this does not
    // hold further along.
    const double top = part.properties()->getDouble(PropertyKey::StartPtTopElev);
    return {top - part.properties()->getDouble(PropertyKey::SectionHeight), top};
}
