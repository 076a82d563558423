#pragma once

#include "embedded/database/Database.h"
#include "embedded/model/DrawObjTable.h"
#include "embedded/model/ListenerRegistry.h"

#include <set>

class HDWParentChildLinkage;

namespace embedded {

class Project;

/// The floors, elements and drawing objects of a project, and the elementary changes to them.
/// An object that leaves the model lives on in the history, at the same address.
class KRSHOST_EXPORT Model final : public IHDWModel, public IHDWElementTable
{
public:
    Model(Project &project, Database &database);
    ~Model() override;
    Q_DISABLE_COPY_MOVE(Model)

    DrawObjTable *drawObjTable() override { return &m_drawObjs; }
    IHDWElementTable *elementTable() override { return this; }
    IHDWListenerRegistry *listenerRegistry() override { return &m_listeners; }
    Element *findElement(qint64 id) const override;

    Project &project() const { return m_project; }
    Journal &journal() const { return m_database.journal(); }
    ListenerRegistry &listeners() { return m_listeners; }
    /// From the lowest to the highest.
    const std::vector<std::unique_ptr<Floor>> &floors() const { return m_floors; }
    /// In ascending id.
    std::vector<Element *> elements() const;

    /// The linkage is borrowed, and may be null.
    void setLinkage(HDWParentChildLinkage *linkage) { m_linkage = linkage; }

    // Nothing can be added during an undo or redo; these then give null.
    Floor *addFloor(double baseElevation, double height);
    Element *addElement(qint64 type, const QString &name);
    /// A member with one part for each shape. Gives the first part.
    DrawObj *addDrawObj(Element &element, Floor &floor, const std::vector<ShapePtr> &shapes);

    /// Removes the member with all its parts.
    void remove(DrawObj &object);
    void reshape(DrawObj &object, ShapePtr shape);
    /// Several objects in one operation of the linkage.
    void reshape(const std::vector<std::pair<DrawObj *, ShapePtr>> &newShapes);
    /// Only an element of the object's own type will do.
    void moveToElement(DrawObj &object, Element &element);
    void setLocked(DrawObj &object, bool locked);

    // Passing states, which undo does not touch.
    void setSelected(DrawObj &object, bool selected);
    void setHighlighted(DrawObj &object, bool highlighted);
    void setMuted(DrawObj &object, bool muted);

private:
    template<typename Object>
    class PresenceChange;
    class ShapeChange;
    class ElementChange;
    class LockChange;

    template<typename Object>
    Object *add(std::unique_ptr<Object> object);
    bool contains(const DrawObj &object) const;
    void setLook(DrawObj &object, bool ObjectState::*flag, bool on);

    void insert(std::unique_ptr<Floor> floor);
    void insert(std::unique_ptr<Element> element);
    void insert(std::unique_ptr<DrawObj> object);
    std::unique_ptr<Floor> take(Floor &floor);
    std::unique_ptr<Element> take(Element &element);
    std::unique_ptr<DrawObj> take(DrawObj &object);
    void linkFloors();

    Project &m_project;
    Database &m_database;
    ListenerRegistry m_listeners;
    HDWParentChildLinkage *m_linkage = nullptr;
    std::vector<std::unique_ptr<Floor>> m_floors;
    std::unordered_map<qint64, std::unique_ptr<Element>> m_elements;
    DrawObjTable m_drawObjs;
    /// Objects whose deletion is being announced; a listener cannot delete them a second time.
    std::set<qint64> m_leaving;
};

} // namespace embedded
