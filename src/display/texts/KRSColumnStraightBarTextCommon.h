#pragma once

#include "host/view/SceneNodes.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

/// What the marks of a straight bar say, where they stand in plan and how they look. An empty text
/// is no mark, and s_ptInvalid is no anchor. Any bar may be null.
class KRSMODEL_EXPORT KRSColumnStraightBarTextCommon
{
public:
    using Bar = IKRSColumnStraightBar;
    using Alignment = znt::EnAnchorAlignment;

    /// A bar is cut in one piece or two, counted from below.
    enum Piece { FirstPiece = 0, SecondPiece = 1 };
    /// What a piece's length is made of, as it is listed from the top down.
    enum DetailRow {
        TopBendRow = 0,
        TopAnchorRow = 1,
        MainLengthRow = 2,
        BottomAnchorRow = 3,
        BottomBendRow = 4,
        DetailRowCount,
    };

    // In and around the bar's symbol.

    static QString textOfDiameter(const Bar *bar);
    /// The diameter of the linked bar, where it is another. Below, it is "25[ 20 ]" when a bar of
    /// 20 is made with the 25 of this one.
    static QString textOfUpDiam(const Bar *bar);
    static QString textOfDownDiam(const Bar *bar);
    static QString textOfDowelAnchor(const Bar *bar);
    /// Set where the bar above is of the other pile.
    static QString textOfPileStateChanged(const Bar *bar);
    static QString textOfPostionNo(const Bar *bar);

    static znt::CVec2d insertPtOfDiameter(const Bar *bar);
    static znt::CVec2d insertPtOfUpDiam(const Bar *bar);
    static znt::CVec2d insertPtOfDownDiam(const Bar *bar);
    static znt::CVec2d insertPtOfDowelAnchor(const Bar *bar);
    static znt::CVec2d insertPtOfPileStateChanged(const Bar *bar);
    static znt::CVec2d insertPtOfPostionNo(const Bar *bar);

    static int textMarkColor();
    /// One colour for a thicker neighbour, another for a thinner one.
    static int colorOfUpDiam(const Bar *bar);
    static int colorOfDownDiam(const Bar *bar);
    static int colorOfPostionNo(const Bar *bar);

    static float textMarkSizeScale() { return 0.03F; }
    static float textSizeScaleOfDiameter() { return 0.04F; }
    static float textSizeScaleOfUpDownDiam() { return 0.01F; }
    static float textSizeScaleOfPileStateChanged() { return 0.01F; }

    static Alignment textMarkAnchorAlignment() { return Alignment::LeftBottom; }
    static Alignment textAlignmentOfDiameter() { return Alignment::Center; }
    static Alignment textAlignmentOfUpDiam(const Bar *bar);
    static Alignment textAlignmentOfDownDiam() { return Alignment::CenterBottom; }
    static Alignment textAlignmentOfDowelAnchor() { return Alignment::RightMiddle; }
    static Alignment textAlignmentOfPileStateChanged() { return Alignment::CenterTop; }

    // Below the symbol of a calculated bar: each piece's cutting length, and its detail beside it.

    static QString textOfBreakLength(Bar *bar, int piece);
    static znt::CVec2d insertPtOfBreakLength(Bar *bar, int piece);
    static int colorOfBreakLength(const Bar *bar);

    static QString textOfDetailLength(Bar *bar, int piece, int row);
    static znt::CVec2d insertPtOfDetailLength(Bar *bar, int piece, int row);
    static int colorOfMainLine(const Bar *bar);

private:
    /// The side of the symbol at which a text stands.
    enum InsertMode { Nowhere = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

    static znt::CVec2d calcDiamInsertPt(const znt::CRefPtr<znt::CPolygon> &outline, int mode,
                                        double offset);
    static int calcUpDiamInsertMode(const Bar *bar, const Bar *above);
    static int calcDownDiamInsertMode(const Bar *bar, const Bar *below);
    static QString jointLabel(int jointType);
};
