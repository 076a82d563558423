#pragma once

#include "embedded/model/Project.h"

namespace sample {

inline constexpr double Bay = 6000;       // mm
inline constexpr double ColumnSize = 500; // mm
inline constexpr int BarsPerSide = 4;
inline constexpr int BarsPerColumn = 4 * (BarsPerSide - 1);
/// How far a bar may stand from the one that it continues.
inline constexpr double LinkRadius = 50; // mm

/// The calculation settings that the sample works with.
void makeSettings(embedded::CalcSettings &settings);

struct BuildingSize
{
    int floors;
    int columnsAlongX;
    int columnsAlongY;
};

/// Columns on a grid, each of an element of its own, with thinner bars in the upper half.
class Building
{
public:
    /// One edit for each floor.
    Building(embedded::Project &project, const BuildingSize &size);

    const BuildingSize &size() const { return m_size; }
    /// Floors and grid lines count from 0.
    embedded::Floor &floor(int floor) const { return *m_floors[std::size_t(floor)]; }
    embedded::DrawObj &column(int floor, int x, int y) const;
    /// From the ground up.
    const QList<IHDWElementDrawObj *> &columns() const { return m_columns; }
    QList<IHDWElementDrawObj *> columnsOn(int floor) const;

    static embedded::Section section(double barDiameter);

private:
    BuildingSize m_size;
    std::vector<embedded::Floor *> m_floors;
    QList<IHDWElementDrawObj *> m_columns;
};

} // namespace sample
