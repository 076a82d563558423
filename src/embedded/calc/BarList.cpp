/*
 * Condenses a bar line group into one list entry and guards access to the list by index. Indexes
 * out of range give null or change nothing.
 */
#include "embedded/calc/BarList.h"

#include "host/calc/BarPosTypes.h"
#include "host/calc/NXBBarLineGroup.h"

namespace embedded {

ListedBar ListedBar::of(const NXBBarLineGroup &group)
{
    ListedBar bar;
    bar.level = group.getBarLevel();
    bar.count = group.getBarsCount();
    bar.diameter = group.getRealDiameter();
    bar.length = group.getLenExpr().toInt();
    bar.picture = group.getBarPicID();
    bar.parameters = group.getBarPicParam();
    bar.remark = group.getRemark();
    // The kind keeps its distance from the first hoop: FirstHoop + 2 becomes FirstHoopKind + 2, so
    // both numberings must run in the same order.
    if (group.isHoop())
        bar.hoopKind = group.getBarPosType() - BarPosType::FirstHoop + FirstHoopKind;
    else if (group.getBarPosType() == BarPosType::Dowel)
        bar.straightKind = Dowel;
    else if (group.getBarPosType() == BarPosType::MainBar)
        bar.straightKind = MainBar;
    return bar;
}

QString ListedBar::grade() const
{
    if (level < TNXBBarLevel::A || level > TNXBBarLevel::D)
        return QString::number(int(level));
    // The levels from A to D must be consecutive: B lies one after A and gives 'B'.
    return QChar('A' + int(level) - int(TNXBBarLevel::A));
}

const ListedBar *BarList::item(int index) const
{
    // The pointer leads into the list's own storage, so use it only until the list changes.
    return index >= 0 && index < count() ? &m_bars.at(index) : nullptr;
}

void BarList::remove(int index)
{
    if (item(index))
        m_bars.remove(index);
}

} // namespace embedded
