#pragma once

#include "host/view/IHDWDisplayContext.h"
#include "host/view/Meshing.h"

namespace embedded {

class Project;

/// What the user has chosen to see.
struct View
{
    /// The display items that are switched on.
    QSet<qint64> items = {};
    /// The floors that are shown together; with none, the current floor is shown alone.
    QSet<qint64> floorIds = {};
    HDWDisplayType type = HDWDisplayType::Plan;
};

/// All that a viewer lends to its display units. While it exists, it is the process's manager of
/// mesh parameters.
class KRSHOST_EXPORT DisplayEnvironment final : public IHDWDisplayContext,
                                                public IHDWViewState,
                                                public IHDWDisplayItemSet,
                                                public IHDWDisplaySettings,
                                                public HDWDisplayBuilderEx,
                                                public HDWMeshParamManager
{
public:
    explicit DisplayEnvironment(Project &project);
    ~DisplayEnvironment() override;
    Q_DISABLE_COPY_MOVE(DisplayEnvironment)

    const View &view() const { return m_view; }
    void setView(View view) { m_view = std::move(view); }
    bool shows(const IHDWFloor &floor) const;

    const IHDWViewState *viewState() const override { return this; }
    const IHDWDisplayItemSet *displayItems() const override { return this; }
    const IHDWFloor *currentFloor() const override;
    int multiFloorMode() const override { return m_view.floorIds.isEmpty() ? 0 : 1; }
    void shownFloors(QSet<const IHDWFloor *> &floors) const override;
    void enabledItemIds(QSet<qint64> &ids) const override { ids = m_view.items; }
    bool isItemEnabled(qint64 id, qint64, int) const override { return m_view.items.contains(id); }

    int basePriority(qint64 elementType, bool isOverlay) const override;
    int basePolyOffset(qint64 elementType) const override;
    double colorFraction(bool isOverlay, HDWDisplayType type) const override;
    /// Three parts of the tint to one of the object's own colour.
    int mixColor(IHDWElementDrawObj *object, int tint, int own) const override;
    znt::CMeshParameter::Tolerances tolerances(bool is2D, qint64 elementKey,
                                               int magnitude) const override;

private:
    Project &m_project;
    View m_view;
};

} // namespace embedded
