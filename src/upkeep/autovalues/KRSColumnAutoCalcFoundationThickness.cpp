/*
 * Measures what a column stands on and stores it as an automatic thickness with its band top.
 * findBand first tries the case of a column carried by beams, and otherwise builds a pile of the
 * bodies that meet the column and follows the foundations below it further down. Both ways also
 * decide whether the support is uneven, by testing points of the column's outline against the
 * supporting bodies. The order matters: the beam case takes the beams out of the candidates that
 * the pile is built from, and the pile relies on sorted bodies.
 */
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

#include "host/geometry/Algorithms2d.h"
#include "host/model/IHDWProperties.h"
#include "host/platform/Numbers.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "straightbar/common/KRSColumnCommon.h"
#include "straightbar/common/Numbers_p.h"
#include "upkeep/autovalues/AutoValue_p.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/Surroundings_p.h"

using Thickness = KRSColumnAutoCalcFoundationThickness;
using Judge = znt::CPositionJudge;

// One of these among the candidates rules out the beam case, and only these are followed downwards
// below the pile.
const QSet<qint64> Thickness::m_setTrueFoundationElementType{
    ElementType::FoundationBeam, ElementType::Footing, 56, 28, 52, 51, 53};
// Has to stay below the set it is built from: statics of one source file are initialised in the
// order of their definitions. This wider set selects the candidates around a column.
const QSet<qint64> Thickness::m_setFoundationElementType =
    m_setTrueFoundationElementType
    + QSet<qint64>{ElementType::Wall, ElementType::Beam, 17, 16, ElementType::Slab};

namespace {

using BodyPtr = znt::CRefPtr<znt::CBody>;

/// A band that is no thicker has no top to store.
constexpr double ThinnestBand = 0.01; // mm
/// A body has to pass an elevation by more than this to count as going beyond it.
constexpr double LeastReach = 0.1; // mm
constexpr int OutlinePointsPerCurve = 4;

double bottomOf(const BodyPtr &body)
{
    return body->Box().min.z;
}

double topOf(const BodyPtr &body)
{
    return body->Box().max.z;
}

bool isAbove(double elevation, double level)
{
    return compareWithTolerance(elevation, level, LevelTolerance) > 0;
}

znt::CIntervald elevationsOf(const IHDWElementDrawObj &column)
{
    return {column.properties()->getDouble(PropertyKey::BottomElev),
            column.properties()->getDouble(PropertyKey::TopElev)};
}

std::vector<znt::CVec2d> outlinePointsOf(const IHDWElementDrawObj &column)
{
    std::vector<znt::CVec2d> points;
    // Reads loop 0 unchecked, so the column needs an outline with at least one loop. findBand
    // makes sure of that before either case runs.
    KRSPolygonAlgorithm::LoopToPts(outlineOf(&column)->GetLoop(0), points, OutlinePointsPerCurve);
    return points;
}

bool meetsWall(const IHDWElementDrawObj &column, const QList<IHDWElementDrawObj *> &candidates)
{
    return std::any_of(candidates.begin(), candidates.end(), [&column](const auto *candidate) {
        return candidate->elementType() == ElementType::Wall
               && bodiesMeet(bodyOf(candidate).get(), bodyOf(&column).get());
    });
}

/// A wall that stands beside the column, and does not go deeper, carries nothing.
std::vector<BodyPtr> bodiesMeeting(const IHDWElementDrawObj &column,
                                   const QList<IHDWElementDrawObj *> &candidates)
{
    const BodyPtr columnBody = bodyOf(&column);
    const double columnBottom = elevationsOf(column).min;
    std::vector<BodyPtr> bodies;
    for (const IHDWElementDrawObj *candidate : candidates) {
        const BodyPtr body = bodyOf(candidate);
        // The test for contact comes first, so the bottom is read only for a body that passed it.
        // A wall beside a column that starts at 0 is kept if its bottom is below -0.1.
        if (bodiesMeet(body.get(), columnBody.get())
            && (candidate->elementType() != ElementType::Wall
                || compareWithTolerance(bottomOf(body), columnBottom, LeastReach) < 0)) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

/// Keeps those of the sorted bodies that form one pile without a gap and end below the column's
/// top. Gives the bottom of the last body that was tried as the base of the pile, even if it was
/// too tall to stay; nothing when that starts above the column's bottom.
std::optional<double> keepUnbrokenPile(std::vector<BodyPtr> &stack, const znt::CIntervald &column)
{
    // With a column from 0 to 3000, bodies from -900 to -800 and from -800 to 0 make one pile with
    // the bottom -900. A third one from 200 to 500 starts above the pile's top of 0 and is left
    // out.
    std::vector<BodyPtr> pile;
    std::optional<double> bottom;
    double top = 0;
    for (const BodyPtr &body : stack) {
        // While the pile is empty, each body is tried as a new base and replaces bottom and top. A
        // body that is too tall is not added, so the next one becomes the base.
        if (pile.empty()) {
            bottom = bottomOf(body);
            top = topOf(body);
            // The stack is left as it was here, and the caller gives up with an empty band. An
            // empty stack also gives nothing, because bottom is never set.
            if (isAbove(*bottom, column.min))
                return std::nullopt;
        }
        if (!isAbove(bottomOf(body), top)
            && compareWithTolerance(topOf(body), column.max, LeastReach) < 0) {
            pile.push_back(body);
            // A low body may lie beside a taller one, so the top must not sink when it is added.
            top = std::max(top, topOf(body));
        }
    }
    stack = std::move(pile);
    return bottom;
}

} // namespace

/// What the beam parts under a column add up to.
struct KRSColumnAutoCalcFoundationThickness::BeamSupport
{
    std::vector<znt::CIntervald> elevations;
    Bodies levelBodies;
    bool hasSlopedPart = false;
};

QString Thickness::calcFoundationThickness()
{
    const Band band = findBand();
    // An empty band has the lowest double as its top and fails this test too, so no band top is
    // stored for it.
    const bool hasTop = !hdw::isLessAndEqual(band.top, band.bottom, ThinnestBand);
    if (m_column)
        FoundationThicknessValue.storeBandTop(*m_column,
                                              hasTop ? std::optional(band.top) : std::nullopt);
    return FoundationThicknessValue.textFor(band);
}

bool Thickness::updateFoundationThickness()
{
    if (m_column && isAutoCalc(m_column)) {
        m_column->properties()->setString(FoundationThicknessValue.key, calcFoundationThickness(),
                                          true);
    }
    return m_column != nullptr;
}

void Thickness::updateFoundationThickness(std::vector<IHDWElementDrawObj *> &columns)
{
    for (IHDWElementDrawObj *column : columns)
        Thickness(column).updateFoundationThickness();
}

void Thickness::GetNeedUpdateColumnID(std::set<qint64> &ids, IHDWElementDrawObj *object)
{
    collectColumnsAround(ids, object, m_setTrueFoundationElementType);
}

void Thickness::GetFoundationElementTypes(QSet<qint64> &types)
{
    types = m_setFoundationElementType;
}

bool Thickness::IsAutoCalc(const QString &value)
{
    return AutoValue::isAutomatic(value);
}

QString Thickness::GetDisplayValue(const QString &value)
{
    return FoundationThicknessValue.displayText(value);
}

bool Thickness::isAutoCalc(IHDWElementDrawObj *column)
{
    return IsAutoCalc(FoundationThicknessValue.textOf(*column));
}

int Thickness::GetFoundationThickness(IHDWElementDrawObj *column)
{
    return FoundationThicknessValue.numberOf(*column);
}

int Thickness::calcBottomElev(IHDWElementDrawObj *column)
{
    return FoundationThicknessValue.elevationOf(*column);
}

double Thickness::calcFoundationBottomElev(IHDWElementDrawObj *column, int thickness)
{
    return double(calcBottomElev(column)) - thickness;
}

Band Thickness::findBand() const
{
    const znt::CRefPtr<const znt::CPolygon> outline = outlineOf(m_column);
    // A column that stands on another column has no foundation of its own and gets A0. These
    // checks also guard the rest, which uses the outline and the body without testing them again.
    if (!outline || outline->LoopCount() == 0
        || !KRSColumnCommon::findDownColumn(m_column).isEmpty() || !bodyOf(m_column)) {
        return {};
    }
    Members candidates = candidatesAround(*m_column, m_setFoundationElementType);
    // The empty band's extreme limits are needed as starting values, since the beam case narrows
    // them with min and max. If it declines, this band is dropped and the pile is built from the
    // candidates it left.
    if (Band band; doColumnOfUpBeamCase(band.bottom, band.top, band.isIrregular, candidates))
        return band;
    return findBandOfStack(bodiesMeeting(*m_column, candidates));
}

/// A column on beams, with no foundation proper near it. Unless there is one, the beams leave the
/// candidates, also when none of them carries the column.
bool Thickness::doColumnOfUpBeamCase(double &bandBottom, double &bandTop, bool &isUneven,
                                     Members &candidates) const
{
    const auto isFoundation = [](const IHDWElementDrawObj *member) {
        return m_setTrueFoundationElementType.contains(member->elementType());
    };
    if (std::any_of(candidates.cbegin(), candidates.cend(), isFoundation))
        return false;

    BeamSupport support;
    // The list is emptied and filled again with everything but the beams, so later steps,
    // including the search for walls below, see no beam.
    for (IHDWElementDrawObj *candidate : std::exchange(candidates, {})) {
        if (candidate->elementType() != ElementType::Beam) {
            candidates.append(candidate);
            continue;
        }
        for (const IHDWElementDrawObj *part : partsOf(*candidate))
            addBeamSupport(support, *part);
    }
    if (support.elevations.empty())
        return false;

    const znt::CIntervald column = elevationsOf(*m_column);
    // Beams from -600 to 0 and from -400 to 0 under a column that starts at 0 give a band from
    // -600 to 0. It is uneven because -400 differs from the first bottom, so the text is AYX600.
    for (const znt::CIntervald &beam : support.elevations) {
        bandBottom = std::min(bandBottom, beam.min);
        // A beam that rises past the column's top counts only up to that top.
        bandTop = std::max(bandTop, std::min(beam.max, column.max));
        isUneven = isUneven || beam.min != support.elevations.front().min;
    }
    // The tests on geometry run only if the beams themselves look even. Each outline point must
    // then rest on a level beam, and no remaining wall may meet the column.
    isUneven =
        isUneven || support.hasSlopedPart
        || hasUnsupportedOutlinePoint(outlinePointsOf(*m_column), column.min, support.levelBodies)
        || meetsWall(*m_column, candidates);
    return true;
}

void Thickness::addBeamSupport(BeamSupport &support, const IHDWElementDrawObj &part) const
{
    const BodyPtr body = bodyOf(&part);
    const BodyPtr columnBody = bodyOf(m_column);
    const Judge::BodyPosition position =
        body ? Judge::GetBodyPosition(body.get(), columnBody.get(), true) : Judge::BodiesApart;
    // Rests on the order of the enumerators: whatever comes after BodiesTouch counts as no
    // contact, and a part without a body is treated like that.
    if (position > Judge::BodiesTouch)
        return;

    const double columnBottom = elevationsOf(*m_column).min;
    const znt::CIntervald atStart = elevationsAtStart(part);
    if (!KRSColumnAutoCalcBeamHeight::isSlopedBeamPart(&part)) {
        // For a column that starts at 0, a beam from -600 to 0 carries it, while one from 200 to
        // 800 merely runs into its side.
        if (!isAbove(atStart.min, columnBottom)) {
            support.elevations.push_back(atStart);
            support.levelBodies.push_back(body);
        }
    } else if (position == Judge::BodiesTouch) {
        if (isAbove(columnBottom, atStart.min)) {
            support.elevations.push_back(atStart);
            support.hasSlopedPart = true;
        }
    } else if (const auto within = commonElevations(columnBody.get(), body.get());
               within && !isAbove(within->min, columnBottom)) {
        support.elevations.push_back(*within);
        support.hasSlopedPart = true;
    }
}

Band Thickness::findBandOfStack(Bodies stack) const
{
    const BodyPtr columnBody = bodyOf(m_column);
    const znt::CIntervald column = elevationsOf(*m_column);
    sortFoundationBodys(stack);
    const std::optional<double> base = keepUnbrokenPile(stack, column);
    if (!base)
        return {};

    // The band starts between the base of the pile and the column's bottom: a footing from -800 to
    // 0 under a column at 0 gives A800.
    Band band{*base, column.min};
    znt::CBox3d below = columnBody->Box().WithElevations(band.bottom, column.min - LeastReach);
    // With a base level with the column's bottom there is nothing to search between the two. The
    // bottom is taken from the stack only if it has grown, since the pile may be empty when its
    // base was too tall; otherwise *base stands.
    if (std::abs(band.bottom - column.min) > LeastReach
        && doFindFoundationModels(stack, below, m_setTrueFoundationElementType)) {
        sortFoundationBodys(stack);
        band.bottom = bottomOf(stack.front());
    }

    // A column that is sunk into its foundation lifts the band's top. With a footing from -800 to
    // 200 and a column from 0, the common piece ends at 200 and the thickness becomes 1000. Bodies
    // that merely touch do not count.
    for (const BodyPtr &body : stack) {
        if (Judge::GetBodyPosition(body.get(), columnBody.get(), true) != Judge::BodiesOverlap)
            continue;
        if (const auto within = commonElevations(columnBody.get(), body.get()))
            band.top = std::max(band.top, within->max);
    }

    const std::vector<znt::CVec2d> points = outlinePointsOf(*m_column);
    // The outline has to be supported at the column's bottom and, if the band reaches deeper, at
    // the band's bottom as well. A lowest body that is narrower than the column thus makes the
    // band irregular.
    band.isIrregular = hasUnsupportedOutlinePoint(points, column.min, stack)
                       || (std::abs(band.bottom - column.min) > LevelTolerance
                           && hasUnsupportedOutlinePoint(points, band.bottom, stack));
    return band;
}

/// Follows the foundations under the column down, taking the lowest one that meets the box and
/// then looking on between its bottom and the former one. True when the stack has grown.
bool Thickness::doFindFoundationModels(Bodies &stack, znt::CBox3d &box,
                                       const QSet<qint64> &types) const
{
    const std::size_t sizeBefore = stack.size();
    // A body that does not lead deeper turns the box inside out, which ends the search.
    while (box.min.z <= box.max.z) {
        Bodies found;
        for (const IHDWElementDrawObj *member : membersNear(box, types, *m_column)) {
            if (const BodyPtr body = bodyOf(member))
                found.push_back(body);
        }
        sortFoundationBodys(found);
        // The lowest body found ends within 0.1 mm of the box's floor, so it leads no deeper. This
        // also stops the loop when a body from the previous round is found again.
        if (found.empty() || std::abs(bottomOf(found.front()) - box.min.z) <= LeastReach)
            break;
        // A body of the pile may turn up again and must not be added twice, because the result is
        // judged by the size of the stack.
        if (std::find(stack.begin(), stack.end(), found.front()) == stack.end())
            stack.push_back(found.front());
        // If the floor was -800 and a body down to -900 was found, the next box runs from -900 to
        // -800.1.
        box = box.WithElevations(bottomOf(found.front()), box.min.z - LeastReach);
    }
    return stack.size() > sizeBefore;
}

bool Thickness::hasUnsupportedOutlinePoint(const std::vector<znt::CVec2d> &points, double elevation,
                                           const Bodies &bodies)
{
    // Being inside or on the surface of one body is enough for a point. Without bodies each point
    // is unsupported, and without points the answer is false.
    return std::any_of(points.begin(), points.end(), [&](const znt::CVec2d &point) {
        return std::none_of(bodies.begin(), bodies.end(), [&](const BodyPtr &body) {
            const auto position =
                Judge::GetPointBodyPosition(atElevation(point, elevation), body.get());
            return position == Judge::PointInBody || position == Judge::PointOnBody;
        });
    });
}

/// By their bottoms, and those on one level by their tops.
void Thickness::sortFoundationBodys(Bodies &bodies)
{
    // keepUnbrokenPile needs this order to take the lowest body as the base, and the callers that
    // read front() need it to get the deepest one. Bottoms that differ by less than the tolerance
    // count as one level, so that tiny differences do not decide.
    sortWithTolerance(bodies, [](const BodyPtr &a, const BodyPtr &b) {
        const bool isOneLevel = std::abs(bottomOf(a) - bottomOf(b)) < LevelTolerance;
        return isOneLevel ? topOf(a) < topOf(b) : bottomOf(a) < bottomOf(b);
    });
}
