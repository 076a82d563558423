#include "straightbar/store/CalcDetails_p.h"

#include "host/calc/KRSAdjustMantissa.h"
#include "host/geometry/Algorithms3d.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Diameters_p.h"
#include "straightbar/common/Numbers_p.h"
#include "straightbar/store/BarGeometry_p.h"

using Bar = IKRSColumnStraightBar;
using Detail = KRSStraightBarCalcDetail;

namespace {

constexpr double BendAngle = 90; // degrees

int roundedReach(double length)
{
    return std::max(0, roundHalfUp(length));
}

/// Negative unless the first bend ends up running along the face's first coordinate.
int signedBendLength(const znt::Curve3dList &bends, Bar &bar)
{
    if (bends.empty())
        return 0;
    const int length = roundHalfUp(KRSCurve3dListAlgorithm::getTotalLength(bends));
    const auto seen = KRSCylinderBuilder::projSurfaceLine(bar.calcParams()->proFace().get(),
                                                          bends.front().get(), false);
    return seen && !(seen->EndVt().x > znt::g_AngleEpsilon) ? -length : length;
}

/// The elevation from which the top of the bar counts as anchorage or as standing out.
double topReference(Bar &bar)
{
    const KRSColumnStraightBarCalcParams &params = *bar.calcParams();
    return isCalculatedWithBarAbove(bar) ? params.floorTopElev()
                                         : params.floorTopElev() - params.topNodeHeight();
}

/// The bottom bends are stored from the bar outwards, but a piece runs from its very bottom up.
Detail startAtBottom(Bar &bar, const znt::CCurve3d &curve)
{
    const znt::Curve3dList &bends = bar.leftBendLine3d();
    Detail piece;
    piece.bottomBend = signedBendLength(bends, bar);
    piece.bendCount = bends.empty() ? 0 : 1;
    piece.bottomAnchor = roundedReach(bar.calcParams()->floorBtmElev() - curve.StartPoint().z);
    piece.lines = clonesOf(bends);
    KRSCurve3dListAlgorithm::reverse(piece.lines);
    return piece;
}

/// Adds the straight part; what rises above `reference` is its top anchor.
void addStraightPart(Detail &piece, const znt::CRefPtr<znt::CCurve3d> &curve, double reference)
{
    const double top = curve->EndPoint().z;
    piece.topAnchor = roundedReach(top - reference);
    piece.mainLength =
        roundHalfUp(std::abs(top - curve->StartPoint().z) - piece.bottomAnchor - piece.topAnchor);
    piece.lines.push_back(curve);
}

void finishAtTop(Detail &piece, Bar &bar, const znt::CRefPtr<znt::CCurve3d> &curve)
{
    addStraightPart(piece, curve, topReference(bar));
    const znt::Curve3dList &bends = bar.rightBendLine3d();
    piece.topBend = signedBendLength(bends, bar);
    piece.bendCount += bends.empty() ? 0 : 1;
    piece.lines.insert(piece.lines.end(), bends.begin(), bends.end());
}

int breakLengthOf(const Detail &piece, const Bar &bar, double diameter)
{
    const double factor = KRSColumnStraightBarManager::instance()->bendAdjsutFactor(
        BendAngle, diameter, TNXBBarLevel(bar.calcBarLevel()));
    const int deduction = roundHalfUp(factor * piece.bendCount * diameter);
    const double length = std::abs(double(piece.bottomBend)) + piece.bottomAnchor + piece.mainLength
                          + piece.topAnchor + std::abs(double(piece.topBend)) - deduction;
    return KRSAdjustMantissa(bar.cuttingLengthUnitType(), bar.cuttingLengthRoundType())
        .adjustMantissa(saturatedInt(length));
}

} // namespace

std::vector<Detail> calcDetailsOf(Bar &bar)
{
    const znt::Curve3dList curves = bar.mainLine3d();
    if (curves.empty())
        return {};

    Detail lower = startAtBottom(bar, *curves[0]);
    if (curves.size() == 1) {
        if (isCalculatedWithBarBelow(bar))
            lower.bottomAnchor = roundHalfUp(bar.jointLength());
        finishAtTop(lower, bar, curves[0]);
        return {std::move(lower)};
    }

    // A dowel, and the bar that is spliced to it.
    addStraightPart(lower, curves[0], bar.calcParams()->floorBtmElev());
    Detail upper;
    upper.bottomAnchor = roundHalfUp(curves[0]->EndPoint().z - curves[1]->StartPoint().z);
    finishAtTop(upper, bar, curves[1]);
    return {std::move(lower), std::move(upper)};
}

std::vector<int> breakLengthsOf(Bar &bar)
{
    const std::vector<Detail> &pieces = bar.calcDetails();
    std::vector<int> lengths;
    // Each piece gives up the bend allowance of the steel it is cut from, the same diameter in
    // which the calculation output lists it: a dowel (the first of two pieces) its own diameter,
    // every other piece the effective one, which may be that of a thicker bar above. One might
    // expect it the other way round, the first piece deducted with the upper diameter and the
    // others with the bar's own; that would charge each piece with the bends of the other's steel,
    // and the lengths cut would not match the pieces listed.
    for (const Detail &piece : pieces) {
        const bool isDowel = pieces.size() == 2 && lengths.empty();
        lengths.push_back(breakLengthOf(
            piece, bar, isDowel ? bar.calcDiameter() : BarCommon::calcDiameter(&bar)));
    }
    return lengths;
}
