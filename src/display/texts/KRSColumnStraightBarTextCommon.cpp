#include "display/texts/KRSColumnStraightBarTextCommon.h"

#include "display/Colors_p.h"
#include "display/texts/Anchors_p.h"
#include "host/calc/KRSAdjustMantissa.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Numbers_p.h"

#include <QHash>

using Bar = IKRSColumnStraightBar;
using Texts = KRSColumnStraightBarTextCommon;
using znt::CVec2d;

namespace {

/// Diameters that are this close get no mark.
constexpr double SameDiameter = 0.1; // mm
/// A calculated diameter above or below that is no larger says that there is no bar.
constexpr double NoBarDiameter = 2; // mm

// The layout, in millimetres.
constexpr double Inset = 2;
constexpr CVec2d PileChangeShift{3, 0};
constexpr CVec2d PositionNumberShift{4, -4};
constexpr CVec2d OnlyLengthShift{-9, -25};
constexpr CVec2d FirstLengthShift{-27, -25};
constexpr CVec2d SecondLengthShift{9, -25};
constexpr CVec2d TopDetailShift{18, 16};
constexpr double DetailRowPitch = 9;

znt::CRefPtr<znt::CPolygon> symbolOf(const Bar *bar)
{
    return bar ? bar->worldPoly() : nullptr;
}

/// 1 when the neighbour is thicker, -1 when it is thinner, and 0 otherwise or without one.
int compareWithNeighbour(const Bar *bar, const Bar *neighbour)
{
    return bar && neighbour
               ? compareWithTolerance(neighbour->diameter(), bar->diameter(), SameDiameter)
               : 0;
}

bool takesUpperDiameter(const Bar &bar)
{
    return bar.diamDiffMode() == DiamDiffTakeUpper;
}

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

QString Texts::textOfUpDiam(const Bar *bar)
{
    const Bar *above = BarCommon::upStraightBar(bar);
    return compareWithNeighbour(bar, above) != 0 ? textOfDiameter(above) : QString();
}

QString Texts::textOfDownDiam(const Bar *bar)
{
    const Bar *below = BarCommon::downStraightBar(bar);
    const int difference = compareWithNeighbour(bar, below);
    if (difference < 0 && takesUpperDiameter(*below))
        return QStringLiteral("%1[ %2 ]").arg(textOfDiameter(bar), textOfDiameter(below));
    return difference != 0 ? textOfDiameter(below) : QString();
}

QString Texts::textOfDowelAnchor(const Bar *bar)
{
    return bar && bar->hasDowelBarAnchor() ? QStringLiteral("W") : QString();
}

QString Texts::textOfPileStateChanged(const Bar *bar)
{
    const Bar *above = BarCommon::upStraightBar(bar);
    return above && above->isHighPile() != bar->isHighPile() ? QStringLiteral("转") : QString();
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
    const Bar *above = KRSColumnStraightBarManager::instance()->find(bar->upStraightBarId());
    return calcDiamInsertPt(bar->worldPoly(), calcUpDiamInsertMode(bar, above), Inset);
}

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

CVec2d Texts::insertPtOfPileStateChanged(const Bar *bar)
{
    return movedAnchor(calcDiamInsertPt(symbolOf(bar), Top, Inset), PileChangeShift);
}

CVec2d Texts::insertPtOfPostionNo(const Bar *bar)
{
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

Texts::Alignment Texts::textAlignmentOfUpDiam(const Bar *bar)
{
    const Bar *above = BarCommon::upStraightBar(bar);
    if (above && above->diameter() > bar->diameter())
        return takesUpperDiameter(*bar) ? Alignment::LeftMiddle : Alignment::CenterTop;
    return above && above->diameter() < bar->diameter() ? Alignment::CenterTop : Alignment::None;
}

QString Texts::textOfBreakLength(Bar *bar, int piece)
{
    if (!bar)
        return {};
    const std::vector<int> &lengths = bar->breakLength();
    const bool exists =
        (piece == FirstPiece && !lengths.empty()) || (piece == SecondPiece && lengths.size() == 2);
    return exists ? QString::number(lengths[std::size_t(piece)]) : QString();
}

CVec2d Texts::insertPtOfBreakLength(Bar *bar, int piece)
{
    const std::size_t pieces = bar ? bar->mainLine3d().size() : 0;
    if (pieces == 0 || (pieces == 1 && piece == SecondPiece))
        return s_ptInvalid;
    const auto box = orderedBoxOf(bar->worldPoly().get(), znt::g_DistEpsilon);
    if (!box)
        return s_ptInvalid;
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
    if (details.size() <= std::size_t(piece))
        return {};

    const KRSStraightBarCalcDetail &detail = piece == FirstPiece ? details.front() : details.back();
    const bool isSingle = details.size() == 1;
    const bool endsAtTop =
        (isSingle || piece == SecondPiece) && !(bar->upperDiameter() > NoBarDiameter);
    const bool isSplicedBelow =
        piece == SecondPiece || (isSingle && bar->lowerDiameter() > NoBarDiameter);
    const KRSAdjustMantissa rounding(bar->graphLenghtUnitType(), bar->graphLenghtRoundType());
    const auto labelled = [&rounding](const QString &label, int length) -> QString {
        return label + QString::number(rounding.adjustMantissa(length));
    };

    const QString bend = QStringLiteral("弯");
    const QString anchorage = QStringLiteral("锚");
    switch (row) {
    case TopBendRow:
        return endsAtTop ? labelled(bend, detail.topBend) : QString();
    case TopAnchorRow:
        return labelled(endsAtTop ? anchorage : QStringLiteral("露"), detail.topAnchor);
    case MainLengthRow:
        return labelled({}, detail.mainLength);
    case BottomAnchorRow:
        return labelled(isSplicedBelow ? jointLabel(bar->leftJointType()) : anchorage,
                        detail.bottomAnchor);
    case BottomBendRow:
        return isSplicedBelow ? QString() : labelled(bend, detail.bottomBend);
    default:
        return {};
    }
}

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

int Texts::calcUpDiamInsertMode(const Bar *bar, const Bar *above)
{
    const int difference = compareWithNeighbour(bar, above);
    if (difference == 0)
        return Nowhere;
    return difference > 0 && takesUpperDiameter(*bar) ? Left : Top;
}

int Texts::calcDownDiamInsertMode(const Bar *, const Bar *)
{
    return Bottom;
}

QString Texts::jointLabel(int jointType)
{
    static const QHash<int, QString> labels{
        {0, QStringLiteral("绑")},    // tied lap
        {3, QStringLiteral("渣")},    // electroslag weld
        {5, QStringLiteral("直")},    // straight-thread coupler
        {10, QStringLiteral("直反")}, // the same with a left-hand thread on one side
        {11, QStringLiteral("反直")}, // and on the other
    };
    return labels.value(jointType);
}
