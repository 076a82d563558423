/*
 * Carries out the user's commands on the model and the section store, and answers the host's
 * queries about them. Commands with several steps hold an Edit for their whole length, so that
 * they undo as one. Placement changes take one of two paths: changePlacement rewrites the
 * definition of a single point-placed part, while changeFrames moves the frames of all parts of a
 * member. Both end in Model::reshape.
 */
#include "embedded/model/Project.h"

#include "embedded/model/PointSolidShape.h"
#include "host/model/HDWCmdLogTool.h"

IKRSProject *GetKRSProjectExtra(IHDWService *service)
{
    // A cast across to a sibling interface: null when the service is null or does not implement
    // IKRSProject.
    return dynamic_cast<IKRSProject *>(service);
}

namespace embedded {
namespace {

// Borrowed; the constructor and destructor of Project maintain it.
Project *currentProject = nullptr;

template<typename Redefine>
void changePlacement(Model &model, DrawObj &member, Redefine redefine)
{
    // A part without a shape, or with another kind of shape, is left as it is. Other parts of the
    // member are not visited.
    const auto *shape = dynamic_cast<const PointSolidShape *>(member.shape());
    if (!shape)
        return;
    PointSolidShape::Definition definition = shape->definition();
    redefine(definition);
    model.reshape(member, PointSolidShape::make(std::move(definition)));
}

} // namespace

// The callbacks reach for the model and the viewer, which are constructed after the journal, so
// they must not run before construction is complete. The members depend on each other in the order
// of their declaration: journal, database, model, then those that take the model.
Project::Project(qint64 firstId)
    : m_journal({[this] { m_model.listeners().beginEdit(); },
                 [this] { m_model.listeners().endEdit(); },
                 [] { Q_EMIT HDWCmdLogTool::getInstance()->afterUndoRedo(); },
                 [this] { viewer().catchUp(); }}),
      m_database(m_journal, firstId), m_model(*this, m_database), m_sections(m_database),
      m_mainForm(*this)
{
    currentProject = this;
}

Project::~Project()
{
    // Comes first, while all members still exist for the observers to use.
    m_observers.notify(HDWObserver::DocumentClosing, this);
    // A newer project may have taken over. With A opened before B, ending A leaves B current;
    // ending B leaves none, and A does not return.
    if (currentProject == this)
        currentProject = nullptr;
}

Project *Project::current()
{
    return currentProject;
}

Project &Project::of(const IHDWEObject &object)
{
    // Unchecked: the object has to belong to a Model of this host.
    return static_cast<Model *>(object.model())->project();
}

Floor *Project::currentFloor() const
{
    // The floor is kept by id and looked up each time, so an id that no longer matches falls back
    // to the lowest floor instead of a dangling pointer.
    const auto &floors = m_model.floors();
    for (const auto &floor : floors) {
        if (floor->id() == m_currentFloorId)
            return floor.get();
    }
    return floors.empty() ? nullptr : floors.front().get();
}

BarList *Project::bars(const IHDWElementDrawObj *member, bool create)
{
    // Looked up by id, so a member that is not in the table gives null even when create is set.
    DrawObj *owner = member ? m_model.drawObjTable()->findDrawObj(member->id()) : nullptr;
    if (!owner)
        return nullptr;
    // Null tells that no list was made yet, as opposed to an empty list. The result points into
    // the object's own results.
    std::optional<BarList> &list = owner->calcResults().bars;
    if (!list && create)
        list.emplace();
    return list ? &*list : nullptr;
}

QList<IHDWElementDrawObj *> Project::drawObjList()
{
    QList<IHDWElementDrawObj *> selected;
    for (DrawObj *object : m_model.drawObjTable()->all()) {
        if (object->state()->isSelected())
            selected.append(object);
    }
    return selected;
}

void Project::drawObjSet(QSet<IHDWElementDrawObj *> &objects)
{
    objects.clear();
    for (DrawObj *object : m_model.drawObjTable()->all()) {
        // Goes by what the viewer shows, whereas drawObjList() goes by the selection.
        if (viewer().shows(*object))
            objects.insert(object);
    }
}

const KRSGeneralCalcSettingManager *Project::generalCalcSettings() const
{
    return &m_calcSettings;
}

Outcome Project::openDatabase(const QString &path)
{
    Outcome outcome = m_database.open(path);
    // The index has to match the records just loaded; after a failure it is left alone.
    if (outcome)
        m_sections.reindex();
    return outcome;
}

bool Project::refreshData(qint64 id, bool isDrawObj)
{
    IHDWEObject *object = m_model.findElement(id);
    if (isDrawObj)
        object = m_model.drawObjTable()->findDrawObj(id);
    if (object)
        tell(&Sinks::listsRefreshRequested, object);
    return object != nullptr;
}

Floor *Project::addFloor(double height)
{
    const Floor *highest = m_model.floors().empty() ? nullptr : m_model.floors().back().get();
    // In metres: on a highest floor at 3.0 with a height of 3.0, the new one starts at 6.0.
    return m_model.addFloor(highest ? highest->baseElevation() + highest->height() : 0, height);
}

void Project::setCurrentFloor(const Floor &floor)
{
    m_currentFloorId = floor.id();
    viewer().followCurrentFloor();
}

Element *Project::addColumnElement(const QString &name, const Section &section)
{
    // Checked before anything is added, so a refused section leaves no element behind.
    if (!section.hasFinitePoints())
        return nullptr;
    const Edit scope = edit();
    Element *element = m_model.addElement(ElementType::Column, name);
    if (element)
        m_sections.save(element->id(), section);
    return element;
}

DrawObj *Project::addColumn(Floor &floor, const znt::CVec2d &at, Element &element)
{
    const std::optional<Section> section = m_sections.load(element.id());
    if (!section)
        return nullptr;
    return addSolid(floor, element, at, section->outline, {floor.bottom(), floor.top()});
}

DrawObj *Project::addColumn(Floor &floor, const znt::CVec2d &at, const Section &section)
{
    // Holds the new element, its section and the column in one undo step, although the calls
    // inside open edits of their own.
    const Edit scope = edit();
    Element *element = addColumnElement(QStringLiteral("KZ"), section);
    return element ? addColumn(floor, at, *element) : nullptr;
}

bool Project::setSection(Element &element, const Section &section)
{
    if (!section.hasFinitePoints())
        return false;
    const Edit scope = edit();
    // Has to be read before save() replaces it. Columns are reshaped only when the outline
    // differs, so a change to the rest of the section leaves their shapes alone.
    const std::optional<Section> former = m_sections.load(element.id());
    if (!former || former->outline != section.outline) {
        QList<IHDWElementDrawObj *> columns;
        element.drawObjs(columns, IHDWElement::AllFloors);
        for (IHDWElementDrawObj *column : qAsConst(columns))
            takeOutline(*static_cast<DrawObj *>(column), section.outline);
    }
    return m_sections.save(element.id(), section);
}

void Project::rotate(DrawObj &member, double angle)
{
    changePlacement(m_model, member, [angle](auto &shape) { shape.angle += angle; });
}

void Project::mirror(DrawObj &member)
{
    changePlacement(m_model, member, [](auto &shape) { shape.isMirrored = !shape.isMirrored; });
}

DrawObj *Project::addBeam(Floor &floor, Element &element, const std::vector<BeamPart> &parts)
{
    std::vector<ShapePtr> shapes(parts.size());
    std::transform(parts.begin(), parts.end(), shapes.begin(), SectionLineSolidShape::make);
    return m_model.addDrawObj(element, floor, shapes);
}

DrawObj *Project::addSolid(Floor &floor, Element &element, const znt::CVec2d &at,
                           const znt::CLoop &outline, const znt::CIntervald &elevations)
{
    // Insert and placement point stay at zero, so the outline's own origin lands on the given
    // point. The lower elevation goes into the frame, the upper one is the top.
    const ShapePtr shape = PointSolidShape::make(
        {znt::makeRef<znt::CPolygon>(outline), {atElevation(at, elevations.min)}, elevations.max});
    return m_model.addDrawObj(element, floor, {shape});
}

void Project::move(DrawObj &member, const znt::CVec3d &offset)
{
    changeFrames(member, [&offset](znt::CCoord3d &frame) { frame.origin = frame.origin + offset; });
}

void Project::turnAbout(DrawObj &member, const znt::CVec2d &centre, double angle)
{
    const auto turn = znt::CTransform2d::Rotation(centre, angle);
    changeFrames(member, [&turn](znt::CCoord3d &frame) {
        // The origin turns as a point, the axes as mere directions, and z is kept. Half a turn
        // about (1000, 0) takes an origin at (3000, 0) to (-1000, 0) and an x axis of (1, 0) to
        // (-1, 0).
        frame.origin = atElevation(turn.MapPoint(frame.origin.Vec2()), frame.origin.z);
        for (znt::CVec3d *axis : {&frame.xAxis, &frame.yAxis, &frame.zAxis})
            *axis = atElevation(turn.MapVector(axis->Vec2()), axis->z);
    });
}

void Project::moveToElement(DrawObj &member, Element &element)
{
    const Edit scope = edit();
    for (DrawObj *part = member.firstPart(); part; part = part->nextPart())
        m_model.moveToElement(*part, element);
    // Asks for the owner after the move, so the outline comes from the element that the member now
    // belongs to. Without a stored section the shape stays.
    if (const std::optional<Section> section = m_sections.load(member.ownerElementId()))
        takeOutline(member, section->outline);
}

void Project::changeFrames(DrawObj &member, const std::function<void(znt::CCoord3d &)> &change)
{
    // The new shapes are gathered first and handed over in one call, so the linkage sees the
    // member change as a whole. Parts without a shape are passed over.
    std::vector<std::pair<DrawObj *, ShapePtr>> newShapes;
    for (DrawObj *part = member.firstPart(); part; part = part->nextPart()) {
        if (!part->shape())
            continue;
        znt::CCoord3d frame = part->shape()->coordinate(true);
        change(frame);
        newShapes.emplace_back(part, part->ownShape()->withFrame(frame));
    }
    m_model.reshape(newShapes);
}

void Project::takeOutline(DrawObj &column, const znt::CLoop &outline)
{
    changePlacement(m_model, column, [&outline](auto &shape) {
        // Only the profile is replaced; angle, mirroring, placement and elevations carry over from
        // the copied definition.
        shape.profile = znt::makeRef<znt::CPolygon>(outline);
    });
}

} // namespace embedded
