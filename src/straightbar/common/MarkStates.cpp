// Which ends are closed, and how a bar compares with the bars above and below it.

#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Diameters_p.h"

#include <algorithm>

using Bar = IKRSColumnStraightBar;

namespace {

/// Diameters this close are the same in the modes that the user is shown.
constexpr double SameDiameter = 0.1; // mm
/// From here on a joint is a change of diameter.
constexpr double DiameterChange = 0.01; // mm

/// These grades stand for the bar types from 1 on.
constexpr int FirstTypedGrade = 5;
// Grades 5 to 8 become types 1 to 4.
constexpr int LastTypedGrade = 8;

// The values index the table in judgeColumnMarkedAllState, so their order must match its rows and
// columns.
enum Share { None, Some, All };

// None is tested before All, so a column without bars, where both counts are 0, yields None.
Share closedShare(const QVector<Bar *> &bars, bool (*isClosed)(const Bar *))
{
    const auto closed = std::count_if(bars.begin(), bars.end(), isClosed);
    if (closed == 0)
        return None;
    return closed == bars.size() ? All : Some;
}

/// The diameter that a bar is made with under a bar of the given one.
double diameterUnder(const Bar &bar, double upperDiameter)
{
    // A bar of 20 that takes the upper diameter is made with 25 under a 25, but stays 20 under a
    // 16. The mode is asked for with the given diameter, so no link is needed.
    const bool takesUpper =
        upperDiameter > bar.diameter()
        && BarCommon::straightBarDiamDiffMode(&bar, upperDiameter) == DiamDiffTakeUpper;
    return takesUpper ? upperDiameter : bar.diameter();
}

// The lower bar counts with what it is made with under this one: a 16 that takes the upper
// diameter counts as 20 below a 20. Without a lower bar the result is 0, or, if dowel anchors are
// wanted, the anchor value or the bar's own diameter.
double diameterBelow(const Bar &bar, bool withDowelAnchor)
{
    if (const Bar *below = BarCommon::downStraightBar(&bar))
        return diameterUnder(*below, bar.diameter());
    if (!withDowelAnchor)
        return 0;
    return bar.hasDowelBarAnchor() ? BarCommon::s_dDiamOfDowelBarAnchor : bar.diameter();
}

double diameterAbove(const Bar &bar)
{
    const Bar *above = BarCommon::upStraightBar(&bar);
    return above ? above->diameter() : 0;
}

} // namespace

const double KRSColumnStraightBarCommon::s_dDiamOfDowelBarAnchor = 1000.0;

EnStraightBarMarkState KRSColumnCommon::judgeColumnMarkedState(const IHDWElementDrawObj *column)
{
    const QVector<Bar *> bars = barsOf(column);
    // An empty list gives a null bar here, whose state is unmarked. all_of then holds for the
    // empty list, and unmarked is returned.
    const EnStraightBarMarkState first = BarCommon::straightBarMarkState(bars.value(0));
    const bool isShared = std::all_of(bars.begin(), bars.end(), [first](const Bar *bar) {
        return BarCommon::straightBarMarkState(bar) == first;
    });
    return isShared ? first : EnStraightBarMarkState::PartlyMarked;
}

EnColumnMarkedState KRSColumnCommon::judgeColumnMarkedAllState(const IHDWElementDrawObj *column)
{
    using State = EnColumnMarkedState;
    // Rows stand for the upper ends and columns for the lower ones, both in the order None, Some,
    // All.
    static constexpr State ByUpperAndLowerShare[3][3] = {
        {State::NoUpperNoLower, State::NoUpperSomeLower, State::NoUpperAllLower},
        {State::SomeUpperNoLower, State::SomeUpperSomeLower, State::SomeUpperAllLower},
        {State::AllUpperNoLower, State::AllUpperSomeLower, State::AllUpperAllLower},
    };
    const QVector<Bar *> bars = barsOf(column);
    return ByUpperAndLowerShare[closedShare(bars, isUpperEndClosed)]
                               [closedShare(bars, isLowerEndClosed)];
}

bool KRSColumnCommon::isColumnAllDowel(const IHDWElementDrawObj *column)
{
    const QVector<Bar *> bars = barsOf(column);
    // A column without bars passes, as all_of holds for an empty list; a null column does not.
    return column && std::all_of(bars.begin(), bars.end(), std::mem_fn(&Bar::hasDowelBar));
}

EnStraightBarMarkState KRSColumnStraightBarCommon::straightBarMarkState(const Bar *bar)
{
    const bool upper = bar && isUpperEndClosed(bar);
    const bool lower = bar && isLowerEndClosed(bar);
    // With exactly one end closed the bar is partly marked. Past this test both ends are alike, so
    // the upper one speaks for both.
    if (upper != lower)
        return EnStraightBarMarkState::PartlyMarked;
    return upper ? EnStraightBarMarkState::FullyMarked : EnStraightBarMarkState::Unmarked;
}

EnColumnConnectState KRSColumnStraightBarCommon::connectState(const Bar *bar)
{
    const Bar *above = upStraightBar(bar);
    if (!above)
        return EnColumnConnectState::NoBarAbove;
    // `bar` needs no test of its own, since a null bar has no bar above.
    return above->isHighPile() == bar->isHighPile() ? EnColumnConnectState::SamePile
                                                    : EnColumnConnectState::OtherPile;
}

bool KRSColumnStraightBarCommon::isUpPileChanged(const Bar *bar)
{
    return connectState(bar) == EnColumnConnectState::OtherPile;
}

EnUpDiamMode upDiamModeUnder(const Bar *bar, const Bar *above)
{
    if (!bar || !above)
        return EnUpDiamMode::NoBarAbove;
    // A 20 under a 25 grows by 5 and is Thicker, or ThickerAndTaken if its mode says so. Under a
    // 20.05 it is still Same.
    const double growth = above->diameter() - bar->diameter();
    if (growth > SameDiameter) {
        return bar->diamDiffMode() == DiamDiffTakeUpper ? EnUpDiamMode::ThickerAndTaken
                                                        : EnUpDiamMode::Thicker;
    }
    return growth < -SameDiameter ? EnUpDiamMode::Thinner : EnUpDiamMode::Same;
}

EnUpDiamMode KRSColumnStraightBarCommon::upDiamMode(const Bar *bar)
{
    return upDiamModeUnder(bar, upStraightBar(bar));
}

EnDownDiamMode KRSColumnStraightBarCommon::downDiamMode(const Bar *bar)
{
    const Bar *below = downStraightBar(bar);
    if (!below)
        return EnDownDiamMode::NoBarBelow;
    const double growth = bar->diameter() - below->diameter();
    if (growth > SameDiameter) {
        // The mode of the lower bar decides, because the choice belongs to the bar that lies under
        // a thicker one.
        return below->diamDiffMode() == DiamDiffTakeUpper ? EnDownDiamMode::ThinnerButTaking
                                                          : EnDownDiamMode::Thinner;
    }
    return growth < -SameDiameter ? EnDownDiamMode::Thicker : EnDownDiamMode::Same;
}

KRSDiamDiffMode KRSColumnStraightBarCommon::straightBarDiamDiffMode(const Bar *bar)
{
    // Lower than a real diameter, so that without a bar above the overload answers
    // DiamDiffKeepOwn.
    constexpr double NoDiameter = -1;
    const Bar *above = upStraightBar(bar);
    return straightBarDiamDiffMode(bar, above ? above->diameter() : NoDiameter);
}

KRSDiamDiffMode KRSColumnStraightBarCommon::straightBarDiamDiffMode(const Bar *bar,
                                                                    double upperDiameter)
{
    // No tolerance applies here: equal diameters keep their own, and the slightest excess makes
    // the stored mode count.
    if (!bar || upperDiameter <= bar->diameter())
        return DiamDiffKeepOwn;
    return KRSDiamDiffMode(bar->diamDiffMode());
}

bool KRSColumnStraightBarCommon::isStraightBarHasDiamChange(const Bar *bar)
{
    const Bar *above = upStraightBar(bar);
    // Towards the bar above the mode plays no part; a difference of more than 0.01 mm in either
    // direction is enough.
    if (above && std::abs(above->diameter() - bar->diameter()) > DiameterChange)
        return true;
    const Bar *below = downStraightBar(bar);
    if (!below)
        return false;
    // A thicker bar below is a change however small the difference. A thinner one is a change only
    // if it keeps its own diameter: a 16 below a 20 that takes the upper diameter is made with 20,
    // so the joint stays even.
    return below->diameter() > bar->diameter()
           || (bar->diameter() - below->diameter() > DiameterChange
               && below->diamDiffMode() == DiamDiffKeepOwn);
}

std::vector<double>
KRSColumnStraightBarCommon::upLowerFloorStraightBarDiamVector(const Bar *bar, bool withDowelAnchor)
{
    if (!bar)
        return {};
    // A bar of 20 with an anchored dowel and no neighbours gives 1000, 20, 0 with the anchor and
    // 0, 20, 0 without.
    return {diameterBelow(*bar, withDowelAnchor), bar->diameter(), diameterAbove(*bar)};
}

std::vector<double>
KRSColumnStraightBarCommon::realUpLowerFloorStraightBarDiamVector(const Bar *bar)
{
    if (!bar)
        return {};
    const double above = diameterAbove(*bar);
    // A bar of 20 that takes the upper diameter under a 25 ends in 25, 25.
    return {diameterBelow(*bar, true), diameterUnder(*bar, above), above};
}

double KRSColumnStraightBarCommon::calcDiameter(const Bar *bar)
{
    if (!bar)
        return 0;
    // Works on the diameters and mode of the calculation, not on the linked bars. The excess must
    // be above the tolerance, so that rounding does not switch the diameter.
    const bool takesUpper = bar->calcDiamDiffMode() == DiamDiffTakeUpper
                            && bar->upperDiameter() - bar->calcDiameter() > znt::g_DistEpsilon;
    return takesUpper ? bar->upperDiameter() : bar->calcDiameter();
}

int KRSColumnStraightBarCommon::calcBarType(const Bar *bar)
{
    const int grade = bar ? bar->calcBarLevel() : 0;
    // Grade 7 gives type 3. Grades outside the range, and a null bar with its grade 0, give 0.
    return grade >= FirstTypedGrade && grade <= LastTypedGrade ? grade - FirstTypedGrade + 1 : 0;
}

bool KRSColumnStraightBarCommon::isHasCalcData(Bar *bar)
{
    return bar && !bar->mainLine3d().empty();
}

bool KRSColumnStraightBarCommon::isHasMultipleCalcData(Bar *bar)
{
    return bar && bar->mainLine3d().size() >= 2;
}
