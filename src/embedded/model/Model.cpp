/*
 * Holds floors, elements and drawing objects, and alters them through Change objects that the
 * journal performs. A change announces itself, exchanges the state and announces the result;
 * exchange() is its own reverse, so calling it again brings back the former state. Methods such as
 * reshape() and moveToElement() first check that there is something to do and then build the
 * changes, while the insert() and take() overloads do the moving. Look flags such as selection are
 * set directly, without a Change.
 */
#include "embedded/model/Model.h"

#include "host/model/HDWParentChildLinkage.h"
#include "host/model/PropertyKeys.h"

namespace embedded {
namespace {

/// The drawing-object properties that differ between two shapes, either of which may be null.
std::vector<const wchar_t *> changedShapeProperties(const IHDWShape *a, const IHDWShape *b)
{
    std::vector<const wchar_t *> names;
    if (!a || !b || !(a->coordinate(true) == b->coordinate(true)))
        names.push_back(PropertyKey::LocalCoordinate);

    // Mirror and angle are compared just for two placed shapes. A null shape stays null through
    // the cast and is passed over.
    const auto *placedA = dynamic_cast<const IHDWPointSolidShape *>(a);
    const auto *placedB = dynamic_cast<const IHDWPointSolidShape *>(b);
    if (placedA && placedB && placedA->isMirrored() != placedB->isMirrored())
        names.push_back(PropertyKey::Mirror);
    if (placedA && placedB && placedA->rotationAngle() != placedB->rotationAngle())
        names.push_back(PropertyKey::Angle);

    // These depend on the shape as a whole and are reported without a comparison.
    names.insert(names.end(),
                 {PropertyKey::WorldPoly, PropertyKey::OriginalBody, PropertyKey::BoundingBox});
    return names;
}

std::vector<std::wstring_view> changedDimensions(const Shape *a, const Shape *b)
{
    std::vector<std::wstring_view> names;
    if (!a || !b)
        return names;
    const std::vector<Shape::Dimension> others = b->dimensions();
    // With a at 200 by 400 and b at 250 by 400, only the first dimension is named: the second has
    // a match in b with the same name and value.
    for (const Shape::Dimension &dimension : a->dimensions()) {
        const auto isSame = [&dimension](const Shape::Dimension &other) {
            return other.name == dimension.name && other.value == dimension.value;
        };
        if (std::none_of(others.begin(), others.end(), isSame))
            names.push_back(dimension.name);
    }
    return names;
}

} // namespace

/// An object enters or leaves the model. While it is outside, the change owns it.
template<typename Object>
class Model::PresenceChange final : public Change
{
public:
    // The reference is taken before the pointer moves on, which holds because m_object is declared
    // ahead of m_outside.
    PresenceChange(Model &model, std::unique_ptr<Object> entering)
        : m_model(model), m_object(*entering), m_outside(std::move(entering))
    {}
    PresenceChange(Model &model, Object &leaving) : m_model(model), m_object(leaving) {}

    void announceBefore() override
    {
        if (m_outside)
            return;
        // A listener that reacts to BeforeDelete may call remove() for the same object. The mark
        // makes remove() skip it, so that it is not taken out twice.
        m_model.m_leaving.insert(m_object.id());
        m_model.m_listeners.notify(HDWNotifyCode::BeforeDelete, &m_object);
        m_model.m_leaving.erase(m_object.id());
    }

    void exchange() override
    {
        // The object stays at the same address whether the model or the change owns it, so
        // m_object holds through both directions.
        if (m_outside)
            m_model.insert(std::move(m_outside));
        else
            m_outside = m_model.take(m_object);
    }

    void announceAfter() override
    {
        // An object that is outside after the exchange has just left, and BeforeDelete has already
        // told of that.
        if (m_outside)
            return;
        ListenerRegistry &listeners = m_model.m_listeners;
        listeners.notify(HDWNotifyCode::Added, &m_object);
        if constexpr (std::is_same_v<Object, DrawObj>) {
            listeners.notifyState(&m_object, HDWStateChange::ReallyAdded);
            if (!m_object.shape())
                return;
            for (const wchar_t *name : changedShapeProperties(nullptr, m_object.shape()))
                listeners.notify(HDWNotifyCode::Changed, &m_object, name);
        }
    }

private:
    Model &m_model;
    Object &m_object;
    std::unique_ptr<Object> m_outside;
};

class Model::ShapeChange final : public Change
{
public:
    ShapeChange(DrawObj &object, ShapePtr shape) : m_object(object), m_other(std::move(shape)) {}

    void announceBefore() override { announce(HDWNotifyCode::BeforeChange); }
    void announceAfter() override { announce(HDWNotifyCode::Changed); }

    void exchange() override
    {
        Model &model = m_object.m_model;
        // The table finds a tree entry by the box of the shape, so the object must leave with the
        // old shape and return with the new one. An object outside the model just swaps shapes.
        std::unique_ptr<DrawObj> taken = model.contains(m_object) ? model.take(m_object) : nullptr;
        m_object.swapShape(m_other);
        if (taken)
            model.insert(std::move(taken));
    }

private:
    void announce(int code)
    {
        ListenerRegistry &listeners = m_object.m_model.m_listeners;
        // Before the exchange m_other is the coming shape, and afterwards the former one, so the
        // same comparison serves both announcements.
        const IHDWShape *other = m_other ? &m_other->hostShape() : nullptr;
        for (const auto name : changedDimensions(m_object.ownShape().get(), m_other.get()))
            listeners.notify(code, m_object.properties(), name);
        for (const wchar_t *name : changedShapeProperties(m_object.shape(), other))
            listeners.notify(code, &m_object, name);
    }

    DrawObj &m_object;
    ShapePtr m_other;
};

class Model::ElementChange final : public Change
{
public:
    ElementChange(DrawObj &object, Element &element) : m_object(object), m_other(&element) {}

    void announceBefore() override { announce(HDWNotifyCode::BeforeChange); }
    void announceAfter() override { announce(HDWNotifyCode::Changed); }

    void exchange() override
    {
        // The entry has to leave the old element before the swap, while m_element still points to
        // it. Afterwards m_other is the former element, ready for the way back.
        m_other->m_drawObjs.insert(m_object.m_element->m_drawObjs.extract(m_object.id()));
        std::swap(m_object.m_element, m_other);
    }

private:
    void announce(int code)
    {
        m_object.m_model.m_listeners.notify(code, &m_object, PropertyKey::ElementId);
    }

    DrawObj &m_object;
    Element *m_other;
};

class Model::LockChange final : public Change
{
public:
    explicit LockChange(DrawObj &object) : m_object(object) {}

    // Flipping needs no stored value, but it is right just when the flag differs from the wanted
    // one, which setLocked() checks.
    void exchange() override { m_object.m_state.locked = !m_object.m_state.locked; }
    void announceAfter() override
    {
        m_object.m_model.m_listeners.notifyState(&m_object, HDWStateChange::Lock);
    }

private:
    DrawObj &m_object;
};

Model::Model(Project &project, Database &database)
    : m_project(project), m_database(database), m_listeners(database.journal())
{}

Model::~Model() = default;

Element *Model::findElement(qint64 id) const
{
    const auto found = m_elements.find(id);
    return found == m_elements.end() ? nullptr : found->second.get();
}

std::vector<Element *> Model::elements() const
{
    std::vector<Element *> all;
    all.reserve(m_elements.size());
    for (const auto &[id, element] : m_elements)
        all.push_back(element.get());
    std::sort(all.begin(), all.end(), [](Element *a, Element *b) { return a->id() < b->id(); });
    return all;
}

template<typename Object>
Object *Model::add(std::unique_ptr<Object> object)
{
    // The address is read before the object moves into the change. During a replay the caller gets
    // null, so the result has to be tested.
    Object *added = journal().isReplaying() ? nullptr : object.get();
    journal().perform(std::make_unique<PresenceChange<Object>>(*this, std::move(object)));
    return added;
}

Floor *Model::addFloor(double baseElevation, double height)
{
    return add(std::make_unique<Floor>(m_database.takeId(), baseElevation, height));
}

Element *Model::addElement(qint64 type, const QString &name)
{
    return add(std::make_unique<Element>(*this, m_database.takeId(), type, name));
}

DrawObj *Model::addDrawObj(Element &element, Floor &floor, const std::vector<ShapePtr> &shapes)
{
    if (shapes.empty() || journal().isReplaying())
        return nullptr;

    std::vector<std::unique_ptr<DrawObj>> parts;
    for (const ShapePtr &shape : shapes) {
        auto part = std::make_unique<DrawObj>(*this, m_database.takeId(), element, floor, shape);
        // Three shapes give parts A, B and C: B and C refer to A as the first, and the chain runs
        // from A to B to C. The links are complete before a part enters the model, so a listener
        // can follow them from the first notice on.
        if (!parts.empty()) {
            part->m_firstPart = parts.front().get();
            parts.back()->m_nextPart = part.get();
        }
        parts.push_back(std::move(part));
    }

    const Edit edit(journal());
    DrawObj *first = parts.front().get();
    for (std::unique_ptr<DrawObj> &part : parts)
        add(std::move(part));
    return first;
}

void Model::remove(DrawObj &object)
{
    const Edit edit(journal());
    // Whichever part is given, the whole chain goes, from its first part on. Parts that are
    // already out, or whose removal is being announced, are passed over.
    for (DrawObj *part = object.firstPart(); part; part = part->nextPart()) {
        if (contains(*part) && m_leaving.count(part->id()) == 0)
            journal().perform(std::make_unique<PresenceChange<DrawObj>>(*this, *part));
    }
}

void Model::reshape(DrawObj &object, ShapePtr shape)
{
    reshape({{&object, std::move(shape)}});
}

void Model::reshape(const std::vector<std::pair<DrawObj *, ShapePtr>> &newShapes)
{
    std::vector<IHDWElementDrawObj *> operated;
    std::vector<std::unique_ptr<Change>> changes;
    for (const auto &[object, shape] : newShapes) {
        // Objects outside the model and shapes that stay as they are drop out here, so that
        // neither the linkage nor the journal hears of them.
        if (contains(*object) && shape != object->ownShape()) {
            operated.push_back(object);
            changes.push_back(std::make_unique<ShapeChange>(*object, shape));
        }
    }
    if (changes.empty() || journal().isReplaying())
        return;

    const Edit edit(journal());
    // The linkage, if there is one, is called with the whole set twice: before the first shape
    // changes, and after the last one has.
    if (m_linkage)
        m_linkage->beginOperate(operated);
    for (std::unique_ptr<Change> &change : changes)
        journal().perform(std::move(change));
    if (m_linkage)
        m_linkage->endOperate(operated);
}

void Model::moveToElement(DrawObj &object, Element &element)
{
    // ElementChange leaves the spatial index alone. The index is split by element type, so a move
    // to another type would leave the entry in the wrong tree, where take() would not look for it.
    if (contains(object) && object.element() != &element
        && object.elementType() == element.elementType()) {
        journal().perform(std::make_unique<ElementChange>(object, element));
    }
}

void Model::setLocked(DrawObj &object, bool locked)
{
    if (contains(object) && object.m_state.locked != locked)
        journal().perform(std::make_unique<LockChange>(object));
}

void Model::setSelected(DrawObj &object, bool selected)
{
    setLook(object, &ObjectState::selected, selected);
}

void Model::setHighlighted(DrawObj &object, bool highlighted)
{
    setLook(object, &ObjectState::highlighted, highlighted);
}

void Model::setMuted(DrawObj &object, bool muted)
{
    object.m_state.muted = muted;
}

bool Model::contains(const DrawObj &object) const
{
    // An equal id is not enough; the table must hold this very object.
    return m_drawObjs.findDrawObj(object.id()) == &object;
}

void Model::setLook(DrawObj &object, bool ObjectState::*flag, bool on)
{
    // A flag that already has the wanted value opens no edit and sends no notice.
    if (object.m_state.*flag == on)
        return;
    const Edit edit(journal());
    object.m_state.*flag = on;
    m_listeners.notifyState(&object, on ? HDWStateChange::Selected : HDWStateChange::Unselected);
}

void Model::insert(std::unique_ptr<Floor> floor)
{
    // The first floor that is strictly higher marks the place, so the list stays ascending. With
    // floors at 0, 3000 and 6000, another one at 3000 goes between the existing 3000 and 6000.
    const auto above = std::find_if(m_floors.begin(), m_floors.end(), [&floor](const auto &other) {
        return other->baseElevation() > floor->baseElevation();
    });
    m_floors.insert(above, std::move(floor));
    linkFloors();
}

void Model::insert(std::unique_ptr<Element> element)
{
    const qint64 id = element->id();
    m_elements.emplace(id, std::move(element));
}

void Model::insert(std::unique_ptr<DrawObj> object)
{
    // The element keeps a plain pointer while the table owns the object. Both entries must come
    // and go together, as take() does in reverse.
    object->m_element->m_drawObjs.emplace(object->id(), object.get());
    m_drawObjs.insert(std::move(object));
}

std::unique_ptr<Floor> Model::take(Floor &floor)
{
    const auto found = std::find_if(m_floors.begin(), m_floors.end(),
                                    [&floor](const auto &other) { return other.get() == &floor; });
    std::unique_ptr<Floor> taken = std::move(*found);
    m_floors.erase(found);
    // The neighbours close the gap. The floor taken out keeps its old links until it is inserted
    // again.
    linkFloors();
    return taken;
}

std::unique_ptr<Element> Model::take(Element &element)
{
    return std::move(m_elements.extract(element.id()).mapped());
}

std::unique_ptr<DrawObj> Model::take(DrawObj &object)
{
    object.m_element->m_drawObjs.erase(object.id());
    return m_drawObjs.take(object);
}

void Model::linkFloors()
{
    for (std::size_t i = 0; i < m_floors.size(); ++i) {
        // The links follow the list order, so the lowest floor has no lower one, the highest no
        // upper one, and a single floor neither.
        m_floors[i]->m_lower = i > 0 ? m_floors[i - 1].get() : nullptr;
        m_floors[i]->m_upper = i + 1 < m_floors.size() ? m_floors[i + 1].get() : nullptr;
    }
}

} // namespace embedded
