#pragma once

#include "embedded/view/DisplayEnvironment.h"
#include "host/model/IHDWEObject.h"
#include "host/model/IHDWListener.h"
#include "host/view/HDWDisplayUnit.h"
#include "host/view/IHDWMainForm.h"

#include <array>
#include <map>
#include <unordered_map>

namespace embedded {

/// A view without a window. It keeps a node for each drawing object of the shown floors that one of
/// its display units draws, and follows the model by itself.
///
/// What is asked of it during an edit is done once, when all listeners have finished. Until it is
/// given a unit, it only passes requests on to the project's sinks.
class KRSHOST_EXPORT Viewer final : public HDWModelViewer,
                                    public znt::CViewer,
                                    public znt::CScene,
                                    private IHDWListener
{
public:
    using Units = std::vector<std::unique_ptr<HDWDisplayUnitBase>>;
    using Kind = bool (*)(const IHDWEObject *);

    explicit Viewer(Project &project);
    ~Viewer() override;
    Q_DISABLE_COPY_MOVE(Viewer)

    znt::CViewer *viewer() override { return this; }
    znt::CScene *Scene() override { return this; }
    void SetTempDirty(bool isDirty) override;
    void refreshDisplayNodeData(IHDWElementDrawObj *object) override;
    void refreshDisplayNodeState(IHDWElementDrawObj *object) override;

    /// The units are asked about the objects of one kind only. Where priorities are equal, later
    /// units draw over earlier ones.
    void addUnits(Units units, Kind isOfKind);
    const View &view() const { return m_environment.view(); }
    void setView(View view);
    bool shows(const IHDWElementDrawObj &object) const;

    /// The object's node, until it is next drawn; null when nothing of it shows.
    const znt::CGroupNode *nodeOf(const IHDWElementDrawObj &object) const;
    /// All nodes, in ascending id of their objects.
    std::vector<const znt::CSceneNode *> nodes() const;
    /// The node that the object would get if it were drawn now. The scene stays as it is.
    std::unique_ptr<znt::CGroupNode> drawAfresh(IHDWElementDrawObj &object) const;

    /// Drops the scene and builds it again.
    void redrawAll();
    /// The project calls these when its current floor is another, and when an edit is over.
    void followCurrentFloor();
    void catchUp();

private:
    struct Registration
    {
        std::unique_ptr<HDWDisplayUnitBase> unit;
        Kind isOfKind;
    };
    enum class Refresh { State, Data };
    /// The current floor and the two next to it, which units draw differently from all others.
    using NearFloors = std::array<qint64, 3>;

    using IHDWListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool) override;
    void onNotify(int code, IHDWProperties *properties, void *, bool) override;

    void request(const IHDWElementDrawObj *object, Refresh refresh);
    void announce(int observerCode);
    NearFloors nearFloors() const;
    void update(qint64 id, Refresh refresh);
    std::unique_ptr<znt::CGroupNode> draw(IHDWElementDrawObj &object,
                                          znt::CGroupNode::Children formerParts) const;

    Project &m_project;
    DisplayEnvironment m_environment;
    std::vector<Registration> m_units;
    /// By object id. Each has a child for each unit that shows something, tagged with its index.
    std::unordered_map<qint64, std::unique_ptr<znt::CGroupNode>> m_nodes;
    NearFloors m_drawnNearFloors{};
    std::map<qint64, Refresh> m_pending;
    bool m_isAllPending = false;
    bool m_isAnnouncing = false;
};

} // namespace embedded
