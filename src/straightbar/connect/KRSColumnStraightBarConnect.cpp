/*
 * Writes links between a lower and an upper bar as a pair of ids, one stored in each bar. Every
 * link goes through linkBars, which first frees the former partners so that no bar keeps pointing
 * at one that has moved on. The forced way clears the marks before that, and the automatic way
 * first compares the diameters with the column's setting.
 */
#include "straightbar/connect/KRSColumnStraightBarConnect_p.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "host/platform/Text.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/common/Numbers_p.h"

namespace {

constexpr int LeastMaxDifference = 1;         // mm
constexpr int GreatestMaxDifference = 20;     // mm
constexpr double DifferenceTolerance = 0.001; // mm

/// Frees the ends that face the two bars. A former partner that has meanwhile been linked
/// elsewhere, as older projects may have it, keeps that link.
void releaseFormerPartners(const IKRSColumnStraightBar &lower, const IKRSColumnStraightBar &upper)
{
    IKRSColumnStraightBar *above = KRSColumnStraightBarCommon::upStraightBar(&lower);
    if (above && above != &upper && above->downStraightBarId() == lower.id())
        above->setDownStraightBarId(NoId);

    IKRSColumnStraightBar *below = KRSColumnStraightBarCommon::downStraightBar(&upper);
    if (below && below != &lower && below->upStraightBarId() == upper.id())
        below->setUpStraightBarId(NoId);
}

} // namespace

KRSBarLink KRSColumnStraightBarConnect::linkBars(Bar *lower, Bar *upper)
{
    if (!lower || !upper)
        return NoLink;
    // This has to precede the setters, since the former partners are found through the ids that
    // these overwrite.
    releaseFormerPartners(*lower, *upper);
    lower->setUpStraightBarId(upper->id());
    upper->setDownStraightBarId(lower->id());
    return {lower->id(), upper->id()};
}

KRSBarLink KRSColumnStraightBarConnect::forceLinkBars(Bar *lower, Bar *upper)
{
    if (!lower || !upper)
        return NoLink;
    releaseFormerPartners(*lower, *upper);
    lower->setUpStraightBarId(NoId);
    lower->setHasTopBend(false);
    upper->setDownStraightBarId(NoId);
    upper->setHasDowelBar(false);
    upper->setHasDowelBarAnchor(false);
    return linkBars(lower, upper);
}

KRSBarLink KRSColumnStraightBarConnect::connectIfDiameterFits(Bar *lower, Bar *upper,
                                                              int maxDifference,
                                                              bool markOnMismatch)
{
    // A setting that is missing or not a number arrives as 0 and is turned away here, so such a
    // column gets no automatic links.
    if (!lower || !upper || maxDifference < LeastMaxDifference
        || maxDifference > GreatestMaxDifference) {
        return NoLink;
    }
    const double difference = std::abs(lower->diameter() - upper->diameter());
    // The maximum itself still fits: with a maximum of 4, diameters 20 and 16 are linked, while 25
    // and 20 are not.
    if (compareWithTolerance(difference, maxDifference, DifferenceTolerance) != 1)
        return linkBars(lower, upper);
    if (markOnMismatch) {
        lower->setHasTopBend(true);
        upper->setHasDowelBar(true);
    }
    return NoLink;
}

int KRSColumnStraightBarConnect::maxDiameterDifference(const Bar *lower)
{
    // A new entry starts at 0 and is filled just once, so later bars of the same column skip the
    // settings lookup.
    const auto [entry, isNew] = m_maxDiffByOwner.try_emplace(lower->ownerId());
    if (isNew) {
        const KRSColumnCalcSettingService settings(lower->ownerEdo());
        entry->second =
            lowerCase(settings.getValueByCalcID(CalcSettingId::MaxLinkDiameterDifference)).toInt();
    }
    return entry->second;
}
