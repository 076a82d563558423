/*
 * Assembles the display units that draw columns and their bars, and builds views with every
 * display item switched on. addDisplayUnits() collects the units in one list and hands it to the
 * viewer together with a test for column element types. The two view functions are independent of
 * that and only describe what to show.
 */
#include "sample/Display.h"

#include "display/DisplayItems.h"
#include "display/units/BarMarkUnits.h"
#include "display/units/ColumnMarkUnits.h"
#include "display/units/GeometryUnits.h"
#include "display/units/KRSColumnDisplayUnit.h"
#include "display/units/KRSColumnStraightBarDisplayUnit.h"

namespace sample {
namespace {

// Builds each named type from the same arguments, with AlwaysShown as the last one, and appends
// them in the order named. For instance, add<A, B>(units, piece) appends A(piece, AlwaysShown) and
// then B(piece, AlwaysShown).
template<typename... Unit, typename... Args>
void add(embedded::Viewer::Units &units, const Args &...args)
{
    (units.push_back(std::make_unique<Unit>(args..., AlwaysShown)), ...);
}

} // namespace

void addDisplayUnits(embedded::Viewer &viewer)
{
    using Texts = KRSColumnStraightBarTextCommon;

    embedded::Viewer::Units units;
    add<KRSColumnDisplayUnit>(units, KRSColumnDisplayUnit::Filter());
    add<KRSColumnStraightBarConnectDisplayUnit, KRSColumnStraightBarDisplayUnit,
        KRSColumnStraightBarDowelDisplayUnit, KRSColumnStraightBarTopBendDisplayUnit>(units);

    add<KRSColumnStraightBarDiamDisplayUnit, KRSColumnStraightBarUpDiamDisplayUnit,
        KRSColumnStraightBarDownDiamDisplayUnit, KRSColumnStraightBarDowelAnchorDisplayUnit,
        KRSColumnStraightBarPileStateChangedDisplayUnit, KRSColumnStraightBarPostionNoDisplayUnit>(
        units);
    // Each of the two pieces gets one unit for its break length and one for each detail row.
    for (const int piece : {Texts::FirstPiece, Texts::SecondPiece}) {
        add<KRSColumnStraightBarBreakLengthDisplayUnit>(units, piece);
        for (int row = 0; row < Texts::DetailRowCount; ++row)
            add<KRSColumnStraightBarDetailLengthDisplayUnit>(units, piece, row);
    }

    add<KRSColumnNumberDisplayUnit, KRSColumnBottomLeftPileStateMrakDisplayUnit,
        KRSColumnLockMrakDisplayUnit, KRSColumnFullMrakDisplayUnit,
        KRSColumnPileStateCopyMrakDisplayUnit, KRSColumnStraightClassificationMrakDisplayUnit,
        KRSColumnHoopClassificationMrakDisplayUnit>(units);
    viewer.addUnits(std::move(units), &isColumnElementType);
}

embedded::View fullView()
{
    embedded::View view;
    // Includes Last itself. An item numbered outside First to Last would stay off.
    for (qint64 item = DisplayItem::First; item <= DisplayItem::Last; ++item)
        view.items.insert(item);
    return view;
}

embedded::View fullViewOfAllFloors(embedded::Project &project)
{
    // fullView() leaves floorIds untouched; here each floor is named. The ids are copied, so a
    // floor added afterwards is not in the view.
    embedded::View view = fullView();
    for (const auto &floor : project.model()->floors())
        view.floorIds.insert(floor->id());
    return view;
}

} // namespace sample
