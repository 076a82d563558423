/*
 * Entry points for linking bars by hand or automatically. The manual calls put the two bars in
 * order and check that they meet, then leave the writing to KRSColumnStraightBarConnect; the
 * automatic call hands the whole list to a fresh KRSColumnStraigthBarAutoConnect.
 */
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"

#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/connect/KRSColumnStraigthBarAutoConnect_p.h"

KRSBarLink KRSColumnStraightBarConnectOperation::createStraightBarConnect(Bar *a, Bar *b)
{
    // The check must run first: it takes the addresses of a and b so that it can swap them, and
    // linkBars relies on a being the lower bar.
    return canCreateStraightBarConnect(&a, &b) ? KRSColumnStraightBarConnect::linkBars(a, b)
                                               : NoLink;
}

KRSBarLink KRSColumnStraightBarConnectOperation::forceCreateStraightBarConnect(Bar *a, Bar *b)
{
    if (!KRSColumnStraightBarCommon::IsUpAndDownStraightBar(&a, &b, true))
        return NoLink;
    return KRSColumnStraightBarConnect::forceLinkBars(a, b);
}

bool KRSColumnStraightBarConnectOperation::isValid(const KRSBarLink &link)
{
    return link.first != NoId && link.second != NoId;
}

std::vector<KRSBarLink>
KRSColumnStraightBarConnectOperation::autoConnectStraightBar(const std::vector<Bar *> &bars,
                                                             double radius, bool showProgress,
                                                             bool upFirst, bool markOnMismatch)
{
    if (bars.empty())
        return {};
    return KRSColumnStraigthBarAutoConnect(radius).execute(bars, showProgress, upFirst,
                                                           markOnMismatch);
}

bool KRSColumnStraightBarConnectOperation::canCreateStraightBarConnect(Bar **a, Bar **b)
{
    return KRSColumnStraightBarCommon::IsUpAndDownStraightBar(a, b, true) && !(*a)->hasTopBend()
           && !(*b)->hasDowelBar();
}
