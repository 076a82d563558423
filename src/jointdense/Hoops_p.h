#pragma once

#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"
#include "jointdense/KRSIntHoopBarInfo.h"

#include <QStringList>

#include <optional>

// The ways through a column's hoops that densifying and restoring share. The lists are taken at
// the time of the call, so their parts may be changed or removed while one goes through them.
// Parts that are not of the column classes are left out.

class IHDWService;
class KRSCalcJointDenseBarSettingAdapter;

using HoopEntity = KRSColumnHoopBarLineEntity;
using HoopRange = KRSColumnEdoHoopRange;
using Hoop = KRSColumnHoopBarLineItem;
using Position = EnColumnHoopPosition;

/// The drawing object whose bars the cluster holds, or null.
IHDWElementDrawObj *columnOf(IHDWService *service, const NXBBarLineCluster *cluster);

/// A group is of the type of its first entity.
bool isGroupOf(int entityType, const NXBBarLineGroup &group);
std::vector<NXBBarLineGroup *> groupsOf(int entityType, const NXBBarLineCluster *cluster);
std::vector<NXBBarLineGroup *> hoopGroupsOf(const NXBBarLineCluster *cluster);
std::vector<HoopEntity *> entitiesOf(const NXBBarLineGroup &group);
std::vector<HoopRange *> rangesOf(const HoopEntity &entity);
std::vector<Hoop *> hoopsOf(const KRSEdoHoopRange &range);
/// Null when the range is empty.
Hoop *lowestHoopOf(const KRSEdoHoopRange &range);
Hoop *highestHoopOf(const KRSEdoHoopRange &range);
/// The first range of that position, or null.
HoopRange *findRangeOf(const HoopEntity &entity, Position position);

QStringList sectionBarIdsOf(const KRSColumnBarLineGroup &group);
/// The id that the entity takes from its group's list, as written there; empty when the list has
/// none for it, so that it takes 0.
QString sectionBarIdTextOf(const HoopEntity &entity);
/// The entities of all hoop groups. One that its group has no id for takes 0.
std::vector<KRSIntHoopBarInfo> hoopEntitiesOf(const NXBBarLineCluster *cluster);

/// Whether it is one of the four zones into which the host divides a column.
bool isLayoutZone(Position position);
/// The extent of such a zone; nothing for other positions, and without data.
std::optional<znt::CIntervald> extentOf(Position zone, const KRSColumnClusterCalcData *data);
double spacingOf(Position zone, const KRSCalcJointDenseBarSettingAdapter &settings, int sbeId);
KRSColumnClusterCalcData *calcDataOf(const NXBBarLineCluster *cluster);

/// The first range that can spare a hoop for a foundation range; null also without an entity.
HoopRange *donorRangeOf(const HoopEntity *entity);

HoopRange *addRange(HoopEntity &entity, Position position, const znt::CIntervald &interval,
                    double spacing);
/// An empty group like the model, at the end of the cluster.
NXBBarLineGroup *addGroupLike(const NXBBarLineGroup &model, int posType,
                              NXBBarLineCluster &cluster);
/// With copies of the model's ranges and hoops.
HoopEntity *addEntityLike(const HoopEntity &model, NXBBarLineGroup &group);

inline bool isEmpty(const KRSEdoHoopRange &range)
{
    return range.getLineItemCount() == 0;
}

inline void setLowEnd(KRSEdoHoopRange &range, double low)
{
    range.setRange({low, range.getRange().max});
}

inline znt::CIntervald ordered(const znt::CIntervald &interval)
{
    return interval.min > interval.max ? znt::CIntervald{interval.max, interval.min} : interval;
}

/// Touching counts.
inline bool overlap(const znt::CIntervald &a, const znt::CIntervald &b)
{
    return a.max >= b.min && b.max >= a.min;
}

inline bool isSamePlace(const znt::CVec2d &a, const znt::CVec2d &b)
{
    return (a - b).SqrLength() <= znt::g_DistEpsilon * znt::g_DistEpsilon;
}

/// Halves go away from zero. Nothing for a value that is not finite or beyond the int range.
std::optional<int> roundedToInt(double value);
