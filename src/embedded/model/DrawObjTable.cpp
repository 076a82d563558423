/*
 * Keeps a drawing object in up to two places: a hash map by id, which owns it, and, if its shape
 * has a valid box, an R-tree for its element type. insert() and take() change both together and
 * work out the box from the shape each time. findDrawObj() reads the map, and queryInBox()
 * searches the trees.
 */
#include "embedded/model/DrawObjTable.h"

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace embedded {
namespace {

namespace bg = boost::geometry;
using Box = bg::model::box<bg::model::point<double, 3, bg::cs::cartesian>>;
using Entry = std::pair<Box, DrawObj *>;

/// The tree multiplies coordinates to weigh its nodes; beyond this reach that would overflow.
constexpr double Reach = 1e30; // mm

// Open or huge boxes are cut to the reach: a top at infinity becomes 1e30. Entries and search
// windows go through the same cut, so they still meet.
Box toBox(const znt::CBox3d &box)
{
    const auto bounded = [](double value) { return std::clamp(value, -Reach, Reach); };
    return {{bounded(box.min.x), bounded(box.min.y), bounded(box.min.z)},
            {bounded(box.max.x), bounded(box.max.y), bounded(box.max.z)}};
}

/// An object without a proper extent is nowhere.
std::optional<Entry> entryOf(DrawObj &object)
{
    if (!object.shape() || !object.shape()->box(true).IsValid())
        return std::nullopt;
    return Entry(toBox(object.shape()->box(true)), &object);
}

bool hasLowerId(const IHDWEObject *a, const IHDWEObject *b)
{
    return a->id() < b->id();
}

} // namespace

/// A tree for each element type, so that a search for columns never wades through the beams.
struct DrawObjTable::SpatialIndex : std::map<qint64, bg::index::rtree<Entry, bg::index::rstar<16>>>
{};

DrawObjTable::DrawObjTable() : m_index(std::make_unique<SpatialIndex>()) {}

DrawObjTable::~DrawObjTable() = default;

DrawObj *DrawObjTable::findDrawObj(qint64 id) const
{
    // A repeated id is answered without a lookup. A miss stores null, which does not match here,
    // so an object inserted later is still found.
    if (m_lastFound && m_lastFound->id() == id)
        return m_lastFound;
    const auto found = m_objects.find(id);
    m_lastFound = found == m_objects.end() ? nullptr : found->second.get();
    return m_lastFound;
}

void DrawObjTable::queryInBox(QList<IHDWEObject *> &found, const QSet<qint64> &elementTypes,
                              const znt::CBox3d &box, bool, double tolerance) const
{
    found.clear();
    const znt::CBox3d window = box.Grown(tolerance);
    // The box is tested as well as the window, since growing could turn an inverted box into a
    // valid one. The result is already empty by then.
    if (!box.IsValid() || !window.IsValid())
        return;

    const auto keep = [&found](const Entry &entry) { found.append(entry.second); };
    // An empty set of element types finds nothing; it does not stand for all types.
    for (const auto &[type, tree] : *m_index) {
        if (elementTypes.contains(type))
            tree.query(bg::index::intersects(toBox(window)),
                       boost::make_function_output_iterator(keep));
    }
    // The order within a tree depends on the history of edits.
    if (found.size() > 1)
        std::sort(found.begin(), found.end(), hasLowerId);
}

double DrawObjTable::elevationAt(const IHDWShape *shape, const znt::CVec2d &point, Face face, bool,
                                 bool, int) const
{
    const auto *own = dynamic_cast<const Shape *>(shape);
    // A shape of another class has no prism to measure, and NaN tells the caller so.
    if (!own)
        return std::numeric_limits<double>::quiet_NaN();
    const znt::CPrism prism = own->prism();
    return (face == TopFace ? prism.top : prism.bottom).ElevationAt(point);
}

std::vector<DrawObj *> DrawObjTable::all() const
{
    std::vector<DrawObj *> objects;
    objects.reserve(m_objects.size());
    for (const auto &[id, object] : m_objects)
        objects.push_back(object.get());
    std::sort(objects.begin(), objects.end(), hasLowerId);
    return objects;
}

void DrawObjTable::insert(std::unique_ptr<DrawObj> object)
{
    // The tree entry is made from the object before the map takes the pointer over.
    if (const std::optional<Entry> entry = entryOf(*object))
        (*m_index)[object->elementType()].insert(*entry);
    const qint64 id = object->id();
    m_objects.emplace(id, std::move(object));
}

std::unique_ptr<DrawObj> DrawObjTable::take(const DrawObj &object)
{
    // The object must be in the table, since extract() gives an empty node for an unknown id.
    std::unique_ptr<DrawObj> taken = std::move(m_objects.extract(object.id()).mapped());
    // The tree removes the entry that equals this one in box and pointer, so the box must come out
    // just as it did in insert().
    if (const std::optional<Entry> entry = entryOf(*taken))
        (*m_index)[taken->elementType()].remove(*entry);
    // The remembered object may be the one that leaves, and the table must not hand it out again.
    m_lastFound = nullptr;
    return taken;
}

} // namespace embedded
