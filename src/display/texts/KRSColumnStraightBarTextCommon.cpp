/*
 * Works out what the marks of a straight bar say and where they stand, from the bar, its linked
 * neighbours and the box around its symbol in plan. Text, anchor, colour and alignment of a mark
 * come from separate calls that do not consult each other, so a mark can have a valid anchor and
 * still an empty text. Anchors start from an edge or corner of the box and are then shifted by the
 * fixed layout below. The detail rows hang on the anchor of their piece's cutting length, so
 * moving that moves them too.
 */
#include "display/texts/KRSColumnStraightBarTextCommon.h"

#include "display/Colors_p.h"
#include "display/texts/Anchors_p.h"
#include "host/calc/JointTypes.h"
#include "host/calc/KRSAdjustMantissa.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Diameters_p.h"

#include <QHash>

using Bar = IKRSColumnStraightBar;
using Texts = KRSColumnStraightBarTextCommon;
using znt::CVec2d;

namespace {

// The layout, in millimetres.
constexpr double Inset = 2;
constexpr CVec2d PileChangeShift{3, 0};
constexpr CVec2d PositionNumberShift{4, -4};
// Lies midway between the two shifts that follow, (-27 + 9) / 2 = -9, so a single length is
// centred on the place that a pair would take.
constexpr CVec2d OnlyLengthShift{-9, -25};
constexpr CVec2d FirstLengthShift{-27, -25};
constexpr CVec2d SecondLengthShift{9, -25};
// Counted from the anchor of the cutting length and not from the symbol. The rows then go down by
// the pitch, from 16 above that anchor for row 0 to 16 - 4 * 9 = -20 for row 4.
constexpr CVec2d TopDetailShift{18, 16};
constexpr double DetailRowPitch = 9;

// A null bar becomes a null outline, which the box helpers answer with no box. The callers thus
// get s_ptInvalid without a check of their own.
znt::CRefPtr<znt::CPolygon> symbolOf(const Bar *bar)
{
    return bar ? bar->worldPoly() : nullptr;
}

// The bar is read only when there is a neighbour, so it may be null as long as the neighbour is
// too. Beside a bar of 20, a neighbour of 25 is magenta and one of 16 slate blue; an equal or
// missing one is white.
int colorOfNeighbour(const Bar *bar, const Bar *neighbour)
{
    if (neighbour && neighbour->diameter() > bar->diameter())
        return Color::Magenta;
    return neighbour && neighbour->diameter() < bar->diameter() ? Color::SlateBlue : Color::White;
}

} // namespace

QString Texts::textOfDiameter(const Bar *bar)
{
    return bar ? QString::number(bar->diameter()) : QString();
}

// A missing bar above needs no case of its own, because textOfDiameter gives an empty text for
// null.
QString Texts::textOfUpDiam(const Bar *bar)
{
    const bool isSame = BarCommon::upDiamMode(bar) == EnUpDiamMode::Same;
    return isSame ? QString() : textOfDiameter(BarCommon::upStraightBar(bar));
}

// Equal diameters give no text, and neither does a missing bar below, by way of textOfDiameter.
// Two diameters are shown just for the thinner bar that takes this one's.
QString Texts::textOfDownDiam(const Bar *bar)
{
    const Bar *below = BarCommon::downStraightBar(bar);
    const EnDownDiamMode mode = BarCommon::downDiamMode(bar);
    if (mode == EnDownDiamMode::ThinnerButTaking)
        return QStringLiteral("%1[ %2 ]").arg(textOfDiameter(bar), textOfDiameter(below));
    return mode == EnDownDiamMode::Same ? QString() : textOfDiameter(below);
}

QString Texts::textOfDowelAnchor(const Bar *bar)
{
    return bar && bar->hasDowelBarAnchor() ? QStringLiteral("W") : QString();
}

// The attribute writer for automatic tests turns this text into a flag by asking whether it is
// empty, so a change of the condition changes that output as well.
QString Texts::textOfPileStateChanged(const Bar *bar)
{
    return BarCommon::isUpPileChanged(bar) ? QStringLiteral("转") : QString();
}

QString Texts::textOfPostionNo(const Bar *bar)
{
    return bar ? QString::number(bar->postionNo()) : QString();
}

CVec2d Texts::insertPtOfDiameter(const Bar *bar)
{
    return BarCommon::straightBarWorldInsertPoint(bar);
}

CVec2d Texts::insertPtOfUpDiam(const Bar *bar)
{
    if (!bar || !bar->hasUpStraightBar())
        return s_ptInvalid;
    // The link may name a bar that the manager does not hold, and null is then passed on. The mode
    // decides whether there is an anchor at all.
    const Bar *above = KRSColumnStraightBarManager::instance()->find(bar->upStraightBarId());
    return calcDiamInsertPt(bar->worldPoly(), calcUpDiamInsertMode(bar, above), Inset);
}

// Equal diameters still get an anchor here; it is the empty text of textOfDownDiam that leaves the
// mark out.
CVec2d Texts::insertPtOfDownDiam(const Bar *bar)
{
    if (!bar || !bar->hasDownStraightBar())
        return s_ptInvalid;
    const int mode = calcDownDiamInsertMode(bar, BarCommon::downStraightBar(bar));
    return calcDiamInsertPt(bar->worldPoly(), mode, Inset);
}

CVec2d Texts::insertPtOfDowelAnchor(const Bar *bar)
{
    return calcDiamInsertPt(symbolOf(bar), Right, 0);
}

// The upper diameter can stand at the same top point, and the shift keeps the two anchors 3 mm
// apart. For a symbol from (0, 0) to (20, 20) the top point is (10, 18) and this anchor (13, 18).
CVec2d Texts::insertPtOfPileStateChanged(const Bar *bar)
{
    return movedAnchor(calcDiamInsertPt(symbolOf(bar), Top, Inset), PileChangeShift);
}

CVec2d Texts::insertPtOfPostionNo(const Bar *bar)
{
    // The outline returned by symbolOf is held until the end of this statement, and the box is a
    // copy, so nothing refers to the outline afterwards.
    const auto box = orderedBoxOf(symbolOf(bar).get(), znt::g_DistEpsilon);
    return box ? CVec2d{box->max.x, box->Center().y} + PositionNumberShift : s_ptInvalid;
}

int Texts::textMarkColor()
{
    return Color::White;
}

int Texts::colorOfUpDiam(const Bar *bar)
{
    return colorOfNeighbour(bar, BarCommon::upStraightBar(bar));
}

int Texts::colorOfDownDiam(const Bar *bar)
{
    return colorOfNeighbour(bar, BarCommon::downStraightBar(bar));
}

int Texts::colorOfPostionNo(const Bar *)
{
    return Color::OpaqueMagenta;
}

// LeftMiddle belongs to an anchor at the left edge and CenterTop to one at the top. The edge is
// chosen separately in calcUpDiamInsertMode, so a change to either choice has to be made in both.
Texts::Alignment Texts::textAlignmentOfUpDiam(const Bar *bar)
{
    const Bar *above = BarCommon::upStraightBar(bar);
    if (above && above->diameter() > bar->diameter())
        return bar->diamDiffMode() == DiamDiffTakeUpper ? Alignment::LeftMiddle
                                                        : Alignment::CenterTop;
    return above && above->diameter() < bar->diameter() ? Alignment::CenterTop : Alignment::None;
}

QString Texts::textOfBreakLength(Bar *bar, int piece)
{
    if (!bar)
        return {};
    const std::vector<int> &lengths = bar->breakLength();
    // The second piece needs exactly two lengths. With {2900, 3100} piece 1 gives "3100", with
    // {2900} it gives an empty text, and so does any other piece number.
    const bool exists =
        (piece == FirstPiece && !lengths.empty()) || (piece == SecondPiece && lengths.size() == 2);
    return exists ? QString::number(lengths[std::size_t(piece)]) : QString();
}

CVec2d Texts::insertPtOfBreakLength(Bar *bar, int piece)
{
    // The number of pieces is taken from the main lines here, while the text goes by the break
    // lengths.
    const std::size_t pieces = bar ? bar->mainLine3d().size() : 0;
    if (pieces == 0 || (pieces == 1 && piece == SecondPiece))
        return s_ptInvalid;
    const auto box = orderedBoxOf(bar->worldPoly().get(), znt::g_DistEpsilon);
    if (!box)
        return s_ptInvalid;
    // With the lower left corner at (100, 200), a single length stands at (91, 175), and two stand
    // at (73, 175) and (109, 175).
    if (pieces == 1)
        return box->min + OnlyLengthShift;
    return box->min + (piece == SecondPiece ? SecondLengthShift : FirstLengthShift);
}

int Texts::colorOfBreakLength(const Bar *)
{
    return Color::OpaqueGreen;
}

QString Texts::textOfDetailLength(Bar *bar, int piece, int row)
{
    if (!bar || (piece != FirstPiece && piece != SecondPiece))
        return {};
    const std::vector<KRSStraightBarCalcDetail> &details = bar->calcDetails();
    // Also guards the choice below: a single detail is not returned as the second piece.
    if (details.size() <= std::size_t(piece))
        return {};

    const KRSStraightBarCalcDetail &detail = piece == FirstPiece ? details.front() : details.back();
    const bool isSingle = details.size() == 1;
    // Just the uppermost piece can end here, which is the single one or the second of two, and
    // then only if the bar was not calculated together with one above.
    const bool endsAtTop = (isSingle || piece == SecondPiece) && !isCalculatedWithBarAbove(*bar);
    // A second piece stands on the first, so it has a joint at its foot in any case. A single
    // piece has one if it was calculated with the bar below.
    const bool isSplicedBelow =
        piece == SecondPiece || (isSingle && isCalculatedWithBarBelow(*bar));
    const KRSAdjustMantissa rounding(bar->graphLenghtUnitType(), bar->graphLenghtRoundType());
    // The stated return type forces a real QString. With Qt's string builder switched on, the sum
    // would otherwise be an expression that refers to temporaries already gone.
    const auto labelled = [&rounding](const QString &label, int length) -> QString {
        return label + QString::number(rounding.adjustMantissa(length));
    };

    const QString bend = QStringLiteral("弯");
    const QString anchorage = QStringLiteral("锚");
    switch (row) {
    case TopBendRow:
        return endsAtTop ? labelled(bend, detail.topBend) : QString();
    case TopAnchorRow:
        // The same number has two meanings: anchorage where the bar ends, and the length left
        // projecting where it goes on.
        return labelled(endsAtTop ? anchorage : QStringLiteral("露"), detail.topAnchor);
    case MainLengthRow:
        return labelled({}, detail.mainLength);
    case BottomAnchorRow:
        // A joint type without a label leaves the bare number.
        return labelled(isSplicedBelow ? jointLabel(bar->leftJointType()) : anchorage,
                        detail.bottomAnchor);
    case BottomBendRow:
        return isSplicedBelow ? QString() : labelled(bend, detail.bottomBend);
    default:
        return {};
    }
}

// If the length's anchor is (91, 175), row 0 stands at (109, 191) and row 4 at (109, 155). A piece
// without an anchor has none for its rows either.
CVec2d Texts::insertPtOfDetailLength(Bar *bar, int piece, int row)
{
    return movedAnchor(insertPtOfBreakLength(bar, piece),
                       TopDetailShift - CVec2d{0, DetailRowPitch * row});
}

int Texts::colorOfMainLine(const Bar *)
{
    return Color::Red;
}

CVec2d Texts::calcDiamInsertPt(const znt::CRefPtr<znt::CPolygon> &outline, int mode, double offset)
{
    const auto box = planBoxOf(outline.get());
    // A missing box is treated as Nowhere, so the cases below can read it unchecked. The offset
    // leads inwards from the right, top and bottom edges.
    switch (box ? mode : Nowhere) {
    case Nowhere:
        return s_ptInvalid;
    case Left:
        return {box->min.x, box->Center().y};
    case Right:
        return {box->max.x - offset, box->Center().y};
    case Top:
        return {box->Center().x, box->max.y - offset};
    case Bottom:
        return {box->Center().x, box->min.y + offset};
    default:
        return {};
    }
}

// Has a side exactly where the diameters differ: the left for a thicker bar above that is taken
// over, the top for the other cases.
int Texts::calcUpDiamInsertMode(const Bar *bar, const Bar *above)
{
    const EnUpDiamMode mode = upDiamModeUnder(bar, above);
    if (mode == EnUpDiamMode::NoBarAbove || mode == EnUpDiamMode::Same)
        return Nowhere;
    return mode == EnUpDiamMode::ThickerAndTaken ? Left : Top;
}

int Texts::calcDownDiamInsertMode(const Bar *, const Bar *)
{
    return Bottom;
}

// The table is built on the first call and kept. An unknown type gives an empty text.
QString Texts::jointLabel(int jointType)
{
    static const QHash<int, QString> labels{
        {BarJointType::Lap, QStringLiteral("绑")},
        {BarJointType::PressureWeld, QStringLiteral("渣")},
        {BarJointType::StraightThread, QStringLiteral("直")},
        {BarJointType::LeftHandThreadAbove, QStringLiteral("直反")},
        {BarJointType::LeftHandThreadBelow, QStringLiteral("反直")},
    };
    return labels.value(jointType);
}
