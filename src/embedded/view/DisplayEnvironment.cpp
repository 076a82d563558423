/*
 * Answers what display units ask of their viewer: which floors are shown, and with what priority,
 * depth offset, colour and mesh tolerance to draw. The floors follow from the project and the
 * current view; the other answers are computed from the arguments alone.
 */
#include "embedded/view/DisplayEnvironment.h"

#include "embedded/model/Project.h"

namespace embedded {
namespace {

constexpr int PriorityPerLayer = 10000;
constexpr int PolygonOffsetPerLayer = 4;
constexpr double OverlayFraction = 0.75;

/// Counted from the front, where overlays are: columns come before the members that they meet.
int layerOf(qint64 elementType)
{
    return elementType == ElementType::Column || elementType == ElementType::TieColumn ? 1 : 2;
}

} // namespace

DisplayEnvironment::DisplayEnvironment(Project &project) : m_project(project)
{
    m_pManager = this;
}

DisplayEnvironment::~DisplayEnvironment()
{
    // An environment created later may have taken over the pointer, which then has to stay.
    if (m_pManager == this)
        m_pManager = nullptr;
}

bool DisplayEnvironment::shows(const IHDWFloor &floor) const
{
    // Once floors are chosen, the current floor is shown only if it is among them.
    return multiFloorMode() == 0 ? &floor == currentFloor() : m_view.floorIds.contains(floor.id());
}

const IHDWFloor *DisplayEnvironment::currentFloor() const
{
    return m_project.currentFloor();
}

void DisplayEnvironment::shownFloors(QSet<const IHDWFloor *> &floors) const
{
    floors.clear();
    for (const auto &floor : m_project.model()->floors()) {
        if (shows(*floor))
            floors.insert(floor.get());
    }
}

int DisplayEnvironment::basePriority(qint64 elementType, bool isOverlay) const
{
    // Overlays get 0, columns 10000 and other members 20000. Higher numbers lie further back, as
    // figuresOf() sorts them.
    return isOverlay ? 0 : layerOf(elementType) * PriorityPerLayer;
}

int DisplayEnvironment::basePolyOffset(qint64 elementType) const
{
    return layerOf(elementType) * PolygonOffsetPerLayer;
}

double DisplayEnvironment::colorFraction(bool isOverlay, HDWDisplayType type) const
{
    return isOverlay && type != HDWDisplayType::Print ? OverlayFraction : 1;
}

int DisplayEnvironment::mixColor(IHDWElementDrawObj *, int tint, int own) const
{
    quint32 mixed = 0;
    // Each of the four bytes is mixed on its own, so none carries into the next: a tint of 200
    // over 100 gives (600 + 100) / 4 = 175.
    for (const int shift : {0, 8, 16, 24})
        mixed |= quint32((3 * quint8(tint >> shift) + quint8(own >> shift)) / 4) << shift;
    return int(mixed);
}

znt::CMeshParameter::Tolerances DisplayEnvironment::tolerances(bool is2D, qint64,
                                                               int magnitude) const
{
    // What is flat is looked at more closely.
    const double size = std::pow(10.0, magnitude);
    // For magnitude 3 the size is 1000, which allows a distance of 10 and an angle of 10 degrees
    // when flat, otherwise 50 and 20 degrees.
    return is2D ? znt::CMeshParameter::Tolerances{size / 100, znt::Pi / 18}
                : znt::CMeshParameter::Tolerances{size / 20, znt::Pi / 9};
}

} // namespace embedded
