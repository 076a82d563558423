/*
 * Surrounds the columns of a building with beams and footings. The whole frame is one edit: the
 * columns are first switched to automatic values, then come the footings, the beams floor by
 * floor, and last the canopy beam. Positions are read from the columns' own shapes, so the
 * building has to be complete before this runs.
 */
#include "sample/Frame.h"

#include "host/model/PropertyKeys.h"
#include "sample/Progress.h"

namespace sample {
namespace {

// All in millimetres.
constexpr double BeamWidth = 300;
constexpr double BeamHeight = 600;
constexpr double CanopyLength = 3000;
constexpr double CanopyFall = 600;
constexpr double FootingSize = 2000;
constexpr double SmallFootingSize = 400;
constexpr double FootingThickness = 800;

// The axis goes from start to start + run, and the top drops by fall along it. A fall of 0 gives a
// level beam; the canopy beam ends 600 lower than it starts, 3000 away.
embedded::BeamPart beam(const znt::CVec2d &start, const znt::CVec2d &run, double top, double fall)
{
    return {znt::makeRef<znt::CLine2d>(start, start + run), BeamWidth, BeamHeight, top, top - fall};
}

znt::CVec2d placeOf(const IHDWElementDrawObj &column)
{
    return column.shape()->coordinate(true).origin.Vec2();
}

void makeValuesAutomatic(const QList<IHDWElementDrawObj *> &columns)
{
    for (const IHDWElementDrawObj *column : columns) {
        for (const auto key :
             {PropertyKey::ColumnBeamHeight, PropertyKey::ColumnFoundationThickness})
            column->properties()->setString(key, QStringLiteral("A0"));
    }
}

void addGridBeams(embedded::Project &project, const Building &building, int level)
{
    embedded::Floor &floor = building.floor(level);
    // All beams of a level share this element.
    embedded::Element &element =
        *project.model()->addElement(ElementType::Beam, QStringLiteral("KL1"));
    // Each beam runs from a column back to its neighbour at the next lower x or y, so the columns
    // at x = 0 or y = 0 start none in that direction and no bay is filled twice. A grid of 3 by 3
    // gets 6 + 6 = 12 beams on each floor.
    for (int y = 0; y < building.size().columnsAlongY; ++y) {
        for (int x = 0; x < building.size().columnsAlongX; ++x) {
            const znt::CVec2d at = placeOf(building.column(level, x, y));
            if (x > 0)
                project.addBeam(floor, element, {beam(at, {-Bay, 0}, floor.top(), 0)});
            if (y > 0)
                project.addBeam(floor, element, {beam(at, {0, -Bay}, floor.top(), 0)});
        }
    }
}

void addCanopyBeam(embedded::Project &project, const embedded::DrawObj &column)
{
    embedded::Floor &floor = *column.floor();
    project.addBeam(floor, *project.model()->addElement(ElementType::Beam, QStringLiteral("WKL1")),
                    {beam(placeOf(column), {-CanopyLength, 0}, floor.top(), CanopyFall)});
}

void addFootings(embedded::Project &project, const Building &building)
{
    embedded::Floor &ground = building.floor(0);
    embedded::Element &element =
        *project.model()->addElement(ElementType::Footing, QStringLiteral("DJ1"));
    const QList<IHDWElementDrawObj *> columns = building.columnsOn(0);
    for (const IHDWElementDrawObj *column : columns) {
        // The columns are compared as pointers, so exactly one footing is small: 400 against a
        // column side of 500.
        const double size = column == columns.last() ? SmallFootingSize : FootingSize;
        // The footing's top lies at the bottom of the ground floor, and its body reaches down from
        // there.
        project.addSolid(ground, element, placeOf(*column),
                         embedded::Section::rectangle(size, size),
                         {ground.bottom() - FootingThickness, ground.bottom()});
    }
}

} // namespace

void addBeamsAndFootings(embedded::Project &project, const Building &building)
{
    Progress progress(QStringLiteral("Adding beams"), building.size().floors);
    // Declared after the progress line and therefore destroyed before it, so the line stays until
    // the edit has ended.
    const embedded::Edit edit = project.edit();
    // Comes before the footings and beams, so that the values are already automatic when the
    // members around the columns arrive.
    makeValuesAutomatic(building.columns());
    addFootings(project, building);
    for (int level = 0; level < building.size().floors; ++level, progress.advance())
        addGridBeams(project, building, level);
    addCanopyBeam(project, building.column(building.size().floors - 1, 0, 0));
}

} // namespace sample
