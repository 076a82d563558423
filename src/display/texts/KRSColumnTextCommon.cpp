/*
 * Works out the texts of a column's marks and their anchors in plan. The texts come from the
 * column's properties, its lock state and the common column rules. The anchors derive from three
 * base points on the box around the outline: upper left, lower left and right middle. The marks on
 * the right share the last of these and are stacked downwards by row number. Without an outline
 * the base point is invalid, and the rows built on it stay invalid too.
 */
#include "display/texts/KRSColumnTextCommon.h"

#include "display/Colors_p.h"
#include "display/texts/Anchors_p.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnGeometry_p.h"
#include "straightbar/common/KRSColumnCommon.h"

using Texts = KRSColumnTextCommon;
using znt::CVec2d;

namespace {

/// The room for one character, across and down.
constexpr double MarkPitch = 80; // mm
// Narrower than the pitch on the left, since texts on the right run away from the outline.
constexpr double RightGap = 10;  // mm

// The values are used as factors of the pitch, so the order here is the order in plan. LockRow has
// to stay 0, because the lock mark uses the base point without going through inRow.
enum RightRow { LockRow, FullMarkRow, PileStateCopyRow, StraightClassRow, HoopClassRow };

// With a tolerance of 0, bounds that are reversed by any amount are swapped, so left, right, top
// and bottom can be relied on below.
std::optional<znt::CBox2d> outlineBoxOf(const IHDWElementDrawObj *column)
{
    return orderedBoxOf(outlineOf(column, false).get(), 0);
}

// FullMarkRow lies 80 mm below the base point and HoopClassRow 4 * 80 = 320 mm.
CVec2d inRow(const CVec2d &firstRow, RightRow row)
{
    return movedAnchor(firstRow, {0, -MarkPitch * row});
}

// The default text stands for a missing column. A column's own property is returned as it is, even
// when it is empty.
QString classificationOf(const IHDWElementDrawObj *column, std::wstring_view property)
{
    return column ? column->properties()->getString(property) : QStringLiteral("默认");
}

} // namespace

QString Texts::textOfColumnNumber(const Column *column)
{
    return column ? column->properties()->getString(PropertyKey::CodeNumber) : QString();
}

// Has no empty result: whatever is not found to be a high pile is given as low.
QString Texts::textOfBottomLeftPileState(const Column *column)
{
    return KRSColumnCommon::isColumnLeftBottomIsHighPile(column) ? QStringLiteral("高")
                                                                 : QStringLiteral("低");
}

// States other than the two named count as not marked, so this text is not empty either.
QString Texts::textOfFullMark(const Column *column)
{
    switch (KRSColumnCommon::judgeColumnMarkedState(column)) {
    case EnStraightBarMarkState::FullyMarked:
        return QStringLiteral("WQBJ");
    case EnStraightBarMarkState::PartlyMarked:
        return QStringLiteral("BFBJ");
    default:
        return QStringLiteral("WBJ");
    }
}

QString Texts::textOfLockState(const Column *column)
{
    return column && column->state()->isLocked() ? QStringLiteral("锁") : QString();
}

// The property is a plain flag. The text is fixed, and it is empty when the flag is off or there
// is no column.
QString Texts::textOfPileStateCopy(const Column *column)
{
    const bool isCopy = column && column->properties()->getBool(PropertyKey::IsPileStateCopy);
    return isCopy ? QStringLiteral("高低桩复制") : QString();
}

QString Texts::textOfStraightClassification(const Column *column)
{
    return classificationOf(column, PropertyKey::CalcClassification);
}

QString Texts::textOfHoopClassification(const Column *column)
{
    return classificationOf(column, PropertyKey::ColumnHoopClassification);
}

CVec2d Texts::insertPtOfColumnNumber(const Column *column)
{
    return insertPtOfColumnLeftTop(column);
}

CVec2d Texts::insertPtOfBottomLeftPileState(const Column *column)
{
    return insertPtOfColumnLeftBottom(column);
}

CVec2d Texts::insertPtOfLockState(const Column *column)
{
    return insertPtOfColumnRightMiddle(column);
}

CVec2d Texts::insertPtOfFullMark(const Column *column)
{
    return inRow(insertPtOfColumnRightMiddle(column), FullMarkRow);
}

CVec2d Texts::insertPtOfPileStateCopy(const Column *column)
{
    return inRow(insertPtOfColumnRightMiddle(column), PileStateCopyRow);
}

CVec2d Texts::insertPtOfStraightClassification(const Column *column)
{
    return inRow(insertPtOfColumnRightMiddle(column), StraightClassRow);
}

CVec2d Texts::insertPtOfHoopClassification(const Column *column)
{
    return inRow(insertPtOfColumnRightMiddle(column), HoopClassRow);
}

int Texts::colorOfColumnNumber(const Column *)
{
    return Color::OpaqueWhite;
}

int Texts::textMarkColor()
{
    return Color::White;
}

// The anchor is the text's lower left corner, so a text extends from it to the right and upwards.
// That is why the marks on the left begin a whole pitch before the outline.
znt::EnAnchorAlignment Texts::textMarkAnchorAlignment()
{
    return znt::EnAnchorAlignment::LeftBottom;
}

// An outline from (0, 0) to (500, 400) gives (-80, 400), which leaves the width of one character
// beside it.
CVec2d Texts::insertPtOfColumnLeftTop(const Column *column)
{
    const auto box = outlineBoxOf(column);
    return box ? CVec2d{box->min.x - MarkPitch, box->max.y} : s_ptInvalid;
}

// Goes down by a pitch as well as left, so the text keeps clear of the corner: (-80, -80) for that
// same outline.
CVec2d Texts::insertPtOfColumnLeftBottom(const Column *column)
{
    const auto box = outlineBoxOf(column);
    return box ? box->min - CVec2d{MarkPitch, MarkPitch} : s_ptInvalid;
}

// The base of the right-hand rows. The same outline gives (510, 200), and the row for the hoop
// classification ends up at (510, -120).
CVec2d Texts::insertPtOfColumnRightMiddle(const Column *column)
{
    const auto box = outlineBoxOf(column);
    return box ? CVec2d{box->max.x + RightGap, box->Center().y} : s_ptInvalid;
}
