/*
 * Fills a project with floors and a regular grid of columns, one edit for each floor. The settings
 * go in before the first column is made. The columns end up in one flat list, ordered by floor,
 * then by y, then by x; the constructor writes that order, and column() and columnsOn() compute
 * positions from it, so these have to change together.
 */
#include "sample/Building.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "sample/Progress.h"

namespace sample {
namespace {

constexpr double LowerBarDiameter = 25; // mm
constexpr double UpperBarDiameter = 22; // mm

} // namespace

void makeSettings(embedded::CalcSettings &settings)
{
    settings.setDefault(CalcSettingId::MaxLinkDiameterDifference, QStringLiteral("5"));
    settings.setDefault(CalcSettingId::JointDenseEnabled, QStringLiteral("1"));
    settings.setDefault(CalcSettingId::JointDenseSpacing, QStringLiteral("min(5*d,100)"));
}

Building::Building(embedded::Project &project, const BuildingSize &size) : m_size(size)
{
    makeSettings(project.calcSettings());
    Progress progress(QStringLiteral("Adding columns"), size.floors);
    for (int level = 0; level < size.floors; ++level, progress.advance()) {
        const embedded::Edit edit = project.edit();
        m_floors.push_back(project.addFloor());
        // An odd middle floor counts as lower: with 5 floors, levels 0 to 2 get the lower
        // diameter, since 2 * 2 < 5, and levels 3 and 4 the upper.
        const embedded::Section bars =
            section(2 * level < size.floors ? LowerBarDiameter : UpperBarDiameter);
        for (int i = 0; i < size.columnsAlongX * size.columnsAlongY; ++i) {
            // With 3 columns along x, i = 5 gives quot 1 and rem 2, so the column stands at x =
            // 12000, y = 6000.
            const std::div_t place = std::div(i, size.columnsAlongX);
            embedded::Element *element =
                project.addColumnElement(QStringLiteral("KZ%1").arg(i + 1), bars);
            m_columns.append(
                project.addColumn(floor(level), {place.rem * Bay, place.quot * Bay}, *element));
        }
    }
}

embedded::DrawObj &Building::column(int floor, int x, int y) const
{
    // Takes indices inside the grid as given, without a check.
    const int index = (floor * m_size.columnsAlongY + y) * m_size.columnsAlongX + x;
    return *static_cast<embedded::DrawObj *>(m_columns[index]);
}

QList<IHDWElementDrawObj *> Building::columnsOn(int floor) const
{
    const int perFloor = m_size.columnsAlongX * m_size.columnsAlongY;
    return m_columns.mid(floor * perFloor, perFloor);
}

embedded::Section Building::section(double barDiameter)
{
    return embedded::Section::rectangular(ColumnSize, ColumnSize, BarsPerSide, barDiameter);
}

} // namespace sample
