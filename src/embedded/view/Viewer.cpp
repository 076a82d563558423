/*
 * Keeps the scene's nodes in step with the model. Notifications and refresh calls end in request,
 * which notes the strongest refresh for each object, and catchUp then draws what is pending
 * through update and draw. While the model is being edited or observers are being told of a
 * change, catchUp returns and the requests stay noted, so it has to be called again afterwards. A
 * change of the near floors or a call of redrawAll rebuilds the whole scene instead.
 */
#include "embedded/view/Viewer.h"

#include "embedded/model/Project.h"
#include "embedded/view/NodeBuilder_p.h"

#include <QScopedValueRollback>

namespace embedded {
namespace {

bool isSelectionChange(int code, const void *data)
{
    // The pointer carries a number here, not an address, and must not be dereferenced.
    const auto change = reinterpret_cast<qintptr>(data);
    return code == HDWNotifyCode::StateChanged
           && (change == HDWStateChange::Selected || change == HDWStateChange::Unselected);
}

qint64 idOf(const IHDWFloor *floor)
{
    return floor ? floor->id() : NoId;
}

} // namespace

Viewer::Viewer(Project &project) : m_project(project), m_environment(project) {}

Viewer::~Viewer()
{
    m_project.model()->listeners().removeListener(this);
}

void Viewer::SetTempDirty(bool isDirty)
{
    if (isDirty)
        Project::tell(&Sinks::repaintRequested);
}

void Viewer::refreshDisplayNodeData(IHDWElementDrawObj *object)
{
    // The sinks hear of the request even when request then drops it for want of units or of an
    // object.
    Project::tell(&Sinks::dataRefreshRequested, object);
    request(object, Refresh::Data);
}

void Viewer::refreshDisplayNodeState(IHDWElementDrawObj *object)
{
    Project::tell(&Sinks::stateRefreshRequested, object);
    request(object, Refresh::State);
}

void Viewer::addUnits(Units units, Kind isOfKind)
{
    for (auto &unit : units) {
        unit->attach(m_environment, m_environment, m_environment);
        // Units are only appended, so the index that tags a part keeps meaning the same unit.
        m_units.push_back({std::move(unit), isOfKind});
    }
    m_project.model()->listeners().addListener(this, ListenerRegistry::AllNotifications, false);
    redrawAll();
}

void Viewer::setView(View view)
{
    m_environment.setView(std::move(view));
    announce(HDWObserver::ViewChanged);
    redrawAll();
}

bool Viewer::shows(const IHDWElementDrawObj &object) const
{
    // The object must have a floor.
    return m_environment.shows(*object.floor());
}

const znt::CGroupNode *Viewer::nodeOf(const IHDWElementDrawObj &object) const
{
    const auto found = m_nodes.find(object.id());
    return found == m_nodes.end() ? nullptr : found->second.get();
}

std::vector<const znt::CSceneNode *> Viewer::nodes() const
{
    std::vector<const znt::CSceneNode *> all;
    for (const auto &[id, node] : m_nodes)
        all.push_back(node.get());
    // The map has no order of its own; sorting makes the result repeatable.
    std::sort(all.begin(), all.end(), [](const znt::CSceneNode *a, const znt::CSceneNode *b) {
        return a->Tag().GetObjID() < b->Tag().GetObjID();
    });
    return all;
}

std::unique_ptr<znt::CGroupNode> Viewer::drawAfresh(IHDWElementDrawObj &object) const
{
    return draw(object, {});
}

void Viewer::redrawAll()
{
    // Outlasts an early return of catchUp, so the rebuild is then made up for at the next call.
    m_isAllPending = true;
    catchUp();
}

void Viewer::followCurrentFloor()
{
    announce(HDWObserver::CurrentFloorChanged);
    catchUp();
}

void Viewer::catchUp()
{
    // Must come before the exchanges below, which would otherwise lose the pending requests.
    if (m_units.empty() || m_isAnnouncing || m_project.model()->journal().isEditing())
        return;

    // Taken out first, so that a request made during drawing goes into a new map and not into the
    // one being walked.
    const std::map<qint64, Refresh> pending = std::exchange(m_pending, {});
    const NearFloors formerFloors = std::exchange(m_drawnNearFloors, nearFloors());
    // The exchange stands first so that the flag is cleared in either case. A rebuild covers the
    // pending requests as well, so they can be dropped.
    if (std::exchange(m_isAllPending, false) || formerFloors != m_drawnNearFloors) {
        m_nodes.clear();
        for (const DrawObj *object : m_project.model()->drawObjTable()->all())
            update(object->id(), Refresh::Data);
    } else {
        for (const auto &[id, refresh] : pending)
            update(id, refresh);
    }
}

void Viewer::onNotify(int code, IHDWElementDrawObj *object, void *data, bool)
{
    request(object, isSelectionChange(code, data) ? Refresh::State : Refresh::Data);
}

void Viewer::onNotify(int code, IHDWProperties *properties, void *, bool)
{
    if (code != HDWNotifyCode::Changed)
        return;
    IHDWEObject *owner = properties->owner();
    QList<IHDWElementDrawObj *> objects{asDrawObj(owner)};
    if (owner->kind() == IHDWEObject::ElementKind)
        static_cast<IHDWElement *>(owner)->drawObjs(objects, IHDWElement::AllFloors);
    // The later parts of a member may take their looks from the first.
    for (const IHDWElementDrawObj *object : qAsConst(objects)) {
        // A change to the second of three parts redraws the second and third; a null object is
        // passed over.
        for (const IHDWElementDrawObj *part = object; part; part = part->nextPart())
            request(part, Refresh::Data);
    }
}

void Viewer::request(const IHDWElementDrawObj *object, Refresh refresh)
{
    if (m_units.empty() || !object)
        return;
    // A new entry starts as State, the lower value, so Data followed by State stays Data.
    Refresh &pending = m_pending[object->id()];
    pending = std::max(pending, refresh);
    catchUp();
}

void Viewer::announce(int observerCode)
{
    // What the observers ask for waits, since it is about to be drawn anyway.
    const QScopedValueRollback announcing(m_isAnnouncing, true);
    // Whoever calls this has to call catchUp afterwards, or requests made by the observers stay
    // pending.
    m_project.observerList()->notify(observerCode, this);
}

Viewer::NearFloors Viewer::nearFloors() const
{
    const IHDWFloor *current = m_project.currentFloor();
    if (!current)
        return {NoId, NoId, NoId};
    return {idOf(current->lowerFloor()), current->id(), idOf(current->upperFloor())};
}

void Viewer::update(qint64 id, Refresh refresh)
{
    znt::CGroupNode::Children formerParts;
    // Extracting removes the old node in any case, so an object that is gone or no longer shown
    // leaves none behind. Only a State refresh hands its parts on; for Data they are built anew.
    if (const auto former = m_nodes.extract(id); former && refresh == Refresh::State)
        formerParts = former.mapped()->TakeChildren();

    DrawObj *object = m_project.model()->drawObjTable()->findDrawObj(id);
    if (auto node = object ? draw(*object, std::move(formerParts)) : nullptr)
        m_nodes.emplace(id, std::move(node));
}

std::unique_ptr<znt::CGroupNode> Viewer::draw(IHDWElementDrawObj &object,
                                              znt::CGroupNode::Children formerParts) const
{
    if (!shows(object))
        return nullptr;

    NodeBuilder builder(object, view().type, m_environment);
    auto node = std::make_unique<znt::CGroupNode>();
    node->Tag().SetObjID(object.id());
    auto nextFormer = formerParts.begin();
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        const auto &[unit, isOfKind] = m_units[i];
        if (!isOfKind(&object))
            continue;
        NodeBuilder::Node former;
        // One forward pass is enough, as former parts were added in ascending unit index. If units
        // 0 and 2 drew, index 1 matches nothing and the part tagged 2 waits for its turn.
        if (nextFormer != formerParts.end() && (*nextFormer)->Tag().GetObjID() == qint64(i))
            former = std::move(*nextFormer++);
        if (NodeBuilder::Node part = builder.partOf(*unit, std::move(former))) {
            // Set every time, because a replaced part does not carry over the tag of the former
            // one.
            part->Tag().SetObjID(qint64(i));
            node->AddChild(std::move(part));
        }
    }
    return node->NumChildren() > 0 ? std::move(node) : nullptr;
}

} // namespace embedded
