#pragma once

#include "host/view/HDWDisplayUnit.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

/// Draws the circle of each bar of a column, as a node whose tag leads a hit back to the bar.
class KRSMODEL_EXPORT KRSColumnStraightBarDisplayUnit : public HDWDisplayUnitCustom
{
public:
    explicit KRSColumnStraightBarDisplayUnit(HDWDisplayUnitOptions options) : m_options(options) {}

protected:
    using Bar = IKRSColumnStraightBar;
    using Column = IHDWElementDrawObj;

    bool isLazyLoad() const override { return true; }
    bool isVisible(Column *column, HDWDisplayType type) const override;
    bool isRefreshStateNeedStream() const override { return false; }
    std::unique_ptr<znt::CSceneNode> createNode(Column *column, HDWDisplayType type) override;
    /// Leaves alone a node that is no group, and on restyling a child whose bar is gone.
    void refreshNode(znt::CSceneNode *node, Column *column, HDWDisplayType type, char *&stream,
                     HDWAcceptStreamCases cases) override;

    int getColor(Column *column, Bar *bar, HDWDisplayType type) const;
    int getPriority(Column *column, Bar *bar, HDWDisplayType type) const;
    int getPolyOffset(Column *column, Bar *bar, HDWDisplayType type) const;
    bool depthTestAlwaysPass(Column *column, Bar *bar, HDWDisplayType type) const;
    void setRenderableState(Column *column, Bar *bar, znt::CRenderable *renderable,
                            HDWDisplayType type) const;

private:
    void build(znt::CGroupNode &group, Column *column, HDWDisplayType type) const;
    void restyle(const znt::CGroupNode &group, Column *column, HDWDisplayType type) const;
    bool isOverlay() const { return m_options.testFlag(HDWDisplayUnitOption::Overlay); }

    HDWDisplayUnitOptions m_options;
};
