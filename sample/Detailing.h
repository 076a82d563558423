#pragma once

#include "embedded/model/Project.h"

// The host application's side of a column's calculation, in a plain version. Its lengths and
// spacings are illustrations and follow no design code: do not build from them.

namespace sample {

/// What a column is detailed for, in millimetres.
struct Detailing
{
    /// The depth of the beams that it carries.
    double nodeHeight = 600;
    /// How far its dowels may reach down.
    double foundationDepth = 800;
    /// From the floor to the start of the low laps.
    double lapClearance = 500;
    /// The hoop around a section that has none of its own. Of two steels the first is taken.
    QString hoops = QStringLiteral("C8@100/200");
    /// How many of its first hoops are fixed to the dowels before the foundation is cast.
    int foundationHoops = 0;
};

/// With the column's beam height and foundation thickness, where it has them.
Detailing detailingOf(IHDWElementDrawObj &column);

/// Gives each of the column's bars its 3D lines, splices and calculation parameters: staggered
/// laps, dowels with a foot in the foundation, and bends under the roof. This is an edit.
void shapeBars(embedded::Project &project, const IHDWElementDrawObj &column,
               const Detailing &detailing);

/// Adds the column's hoops, dense at both ends and in the node, to a cluster that has none yet.
void layOutHoops(embedded::Project &project, const IHDWElementDrawObj &column,
                 const Detailing &detailing, NXBBarLineCluster &cluster);

/// Brings the counts and remarks of the hoop groups up to date with their hoops.
void recountHoops(NXBBarLineCluster &cluster);

/// Bars and hoops, from the bars as they are marked to the saved cluster and the committed bar
/// list.
void calculateColumn(embedded::Project &project, IHDWElementDrawObj &column,
                     const Detailing &detailing);

/// Densifies the hoops of a calculated column along its laps, and saves and commits the result.
void densifyColumn(embedded::Project &project, const IHDWElementDrawObj &column);
/// Undoes that, likewise.
void restoreColumn(embedded::Project &project, const IHDWElementDrawObj &column);

} // namespace sample
