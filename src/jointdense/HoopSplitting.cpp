#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"

#include <algorithm>
#include <iterator>

using Analyzer = KRSCalcJointDenseBarAnalyzer;

void Analyzer::splitHoopRange()
{
    for (const auto &[entity, sbeId] : m_hoopInfos) {
        for (const znt::CIntervald &zone : m_jointZones) {
            for (Range *range : rangesOf(*entity))
                doSplitHoopRange(range, entity, zone, sbeId);
        }
        deleteUselessHoopRange(entity);
        entity->sortHoopRange();
    }
}

/// The range is left behind, empty, unless none of its hoops lies in the zone.
void Analyzer::doSplitHoopRange(Range *range, Entity *entity, const znt::CIntervald &zone, int)
{
    const znt::CIntervald whole = ordered(range->getRange());
    if (!isLayoutZone(range->position()) || zone.min > zone.max || !overlap(whole, zone))
        return;

    const auto splitOff = [=](const znt::CIntervald &part, Position position) -> bool {
        const std::vector<Item *> hoops = barLineItems(part, range);
        return !hoops.empty() && buildHoopRange(part, position, range, hoops, entity);
    };
    const znt::CIntervald lapped{std::max(whole.min, zone.min), std::min(whole.max, zone.max)};
    if (!splitOff(lapped, Position::JointDense))
        return;
    if (lapped.min > whole.min)
        splitOff({whole.min, lapped.min}, range->position());
    if (whole.max > lapped.max)
        splitOff({lapped.max, whole.max}, range->position());
}

/// The hoops within the interval in height order; where the interval reaches an end of the range,
/// then those beyond that end, outwards from it: first the top end's, then the bottom end's.
std::vector<Hoop *> Analyzer::barLineItems(const znt::CIntervald &interval, const Range *range)
{
    const znt::CIntervald whole = ordered(range->getRange());
    const std::vector<Item *> all = hoopsOf(*range); // a range keeps its hoops in height order
    std::vector<Item *> hoops;
    std::copy_if(all.begin(), all.end(), std::back_inserter(hoops), [&](const Item *hoop) {
        return hoop->height() >= interval.min && hoop->height() <= interval.max;
    });
    if (interval.max == whole.max) {
        for (auto hoop = all.rbegin(); hoop != all.rend() && (*hoop)->height() > interval.max;
             ++hoop)
            hoops.push_back(*hoop);
    }
    if (interval.min == whole.min) {
        for (auto hoop = all.begin(); hoop != all.end() && (*hoop)->height() < interval.min; ++hoop)
            hoops.push_back(*hoop);
    }
    return hoops;
}

HoopRange *Analyzer::buildHoopRange(const znt::CIntervald &interval, EnColumnHoopPosition position,
                                    Range *source, const std::vector<Item *> &items, Entity *entity)
{
    Range *range = addRange(*entity, position, interval, source->spacing());
    for (const Item *hoop : items)
        range->addLineItem(source->removeLineItemOnlyIndex(hoop));
    return range;
}

/// A foundation range that has lent out its hoops is empty, but waits to be filled again.
void Analyzer::deleteUselessHoopRange(Entity *entity) const
{
    for (const Range *range : rangesOf(*entity)) {
        const auto waitsForIt = [range](const KRSIntLocationInfo &info) {
            return info.rangeA == range || info.rangeB == range;
        };
        if (isEmpty(*range)
            && std::none_of(m_locationInfos.begin(), m_locationInfos.end(), waitsForIt))
            entity->removeHoopRange(range);
    }
}

void Analyzer::sortHoopEntity(Entity *entity)
{
    for (Range *range : rangesOf(*entity))
        range->sortLineItems();
    entity->sortHoopRange();
}
