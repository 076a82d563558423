#pragma once

#include "straightbar/store/IKRSColumnStraightBarSelSet.h"

class IHDWDrawObjTable;

class KRSColumnStraightBarSelSet final : public IKRSColumnStraightBarSelSet
{
public:
    explicit KRSColumnStraightBarSelSet(const IHDWDrawObjTable &columns) : m_columns(columns) {}

    void beginUpdate() override { ++m_updateDepth; }
    void endUpdate() override;
    void selectBar(IKRSColumnStraightBar *bar) override;
    void unselectBar(IKRSColumnStraightBar *bar) override;
    void clearSelection() override;
    QSet<IKRSColumnStraightBar *> selectedBars() const override { return m_selected; }

    /// For a bar that is about to end.
    void forget(IKRSColumnStraightBar *bar) { m_selected.remove(bar); }

private:
    void mark(IKRSColumnStraightBar &bar, bool selected);

    const IHDWDrawObjTable &m_columns;
    int m_updateDepth = 0;
    QSet<IKRSColumnStraightBar *> m_selected;
    /// Ids, because a column may be deleted before the update ends.
    QSet<qint64> m_touchedColumnIds;
};
