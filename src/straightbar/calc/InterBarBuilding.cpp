/*
 * Fills an inter bar from a host bar: ids, cut length, picture, bends, anchors, 3D path and joint
 * types. doBuildInterBar picks the calculation detail of the wanted piece, lets takeShape copy the
 * geometry, and translates the splices through JointConversions. The links to the bars below and
 * above are appended separately by updatePreEdoId and updateNextEdoId. The callers mix these with
 * ids of their own, since a dowel and the piece above it carry the same host bar id.
 */
#include "host/calc/KRSColumnInterBar.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "straightbar/common/Numbers_p.h"
#include "straightbar/store/BarGeometry_p.h"

using Joint = krs::EnPNQJointType;

namespace {

// One joint type of the host, and what it means at the lower end of the upper bar and at the upper
// end of the lower bar.
struct JointConversion
{
    int barJoint;
    Joint bottom;
    Joint bottomOnOtherDiameter;
    /// None where the lower bar needs no preparing.
    Joint top;
};

// Lap and pressure weld have the same joint on another diameter; the threaded joints change to a
// reducing one. A joint type without a row here is treated as no joint.
constexpr JointConversion JointConversions[] = {
    {BarJointType::Lap, Joint::Lap, Joint::Lap, Joint::None},
    {BarJointType::PressureWeld, Joint::PressureWeld, Joint::PressureWeld, Joint::None},
    {BarJointType::StraightThread, Joint::StraightThread, Joint::ReducingStraightThread,
     Joint::RightHandThreadTop},
    {BarJointType::LeftHandThreadAbove, Joint::LeftHandThreadAbove,
     Joint::ReducingLeftHandThreadAbove, Joint::RightHandThreadTop},
    {BarJointType::LeftHandThreadBelow, Joint::LeftHandThreadBelow,
     Joint::ReducingLeftHandThreadBelow, Joint::LeftHandThreadTop},
};

const JointConversion *conversionOf(int barJoint)
{
    const auto *found = std::find_if(std::begin(JointConversions), std::end(JointConversions),
                                     [=](const auto &row) { return row.barJoint == barJoint; });
    return found == std::end(JointConversions) ? nullptr : found;
}

/// The picture in the host's catalogue for a piece with these bends.
int pictureOf(const KRSStraightBarCalcDetail &detail)
{
    // Rows for the bottom bend, columns for the top bend: negative, none, positive.
    constexpr int Pictures[3][3] = {{629, 637, 609}, {639, 1, 601}, {67, 18, 64}};
    // A bottom bend of -150 with no top bend gives row 0, column 1, which is picture 637.
    const auto indexOf = [](int bend) { return bend < 0 ? 0 : bend == 0 ? 1 : 2; };
    return Pictures[indexOf(detail.bottomBend)][indexOf(detail.topBend)];
}

/// The lengths of the picture's legs, from the bottom up.
QString pictureParamsOf(const KRSStraightBarCalcDetail &detail)
{
    // Added in 64 bits, so that the three lengths cannot overflow an int.
    const QString straight =
        QString::number(qint64(detail.bottomAnchor) + detail.mainLength + detail.topAnchor);
    // The direction of a bend is already in the choice of picture, so the leg is given without its
    // sign.
    const auto leg = [](qint64 bend) { return QString::number(std::abs(bend)); };

    if (detail.bottomBend != 0 && detail.topBend != 0) {
        return QStringLiteral("L1=%1;L2=%2;L3=%3")
            .arg(leg(detail.bottomBend), straight, leg(detail.topBend));
    }
    // A bottom bend of -150, a main length of 3000 and a bottom anchor of 100 give
    // "L1=150;L2=3100". With a bend at the top alone, L1 is the straight leg instead.
    if (detail.bottomBend != 0)
        return QStringLiteral("L1=%1;L2=%2").arg(leg(detail.bottomBend), straight);
    if (detail.topBend != 0)
        return QStringLiteral("L1=%1;L2=%2").arg(straight, leg(detail.topBend));
    return QStringLiteral("L=%1").arg(straight);
}

void takeShape(KRSColumnInterStraightBar &interBar, const KRSStraightBarCalcDetail &detail)
{
    interBar.setBarPicId(pictureOf(detail));
    interBar.setParams(pictureParamsOf(detail));
    interBar.setStartBend(detail.bottomBend);
    interBar.setEndBend(detail.topBend);
    // Added as double, so that the sum cannot overflow before it is brought back to int.
    interBar.setStartAnchor(saturatedInt(double(detail.bottomAnchor) + detail.bottomBend));
    interBar.setEndAnchor(saturatedInt(double(detail.topAnchor) + detail.topBend));
    // One path is added per call, next to the one id from addEDOID, which keeps the two lists in
    // step for addEntity.
    interBar.vLines3d().push_back(clonesOf(detail.lines));
}

} // namespace

void KRSColumnStraightBarAnalyzer::doBuildInterBar(Bar *bar, InterBar *interBar, Piece piece,
                                                   LowerPart lower)
{
    // The ids are set before the check, so a bar without calculation details still gives an inter
    // bar that can be traced back to it, but one without shape, joints or path.
    interBar->addEDOID(bar->id());
    interBar->addSBEBarID(bar->SBEBarId());
    if (bar->calcDetails().empty())
        return;

    // With two entries, the first belongs to the dowel and the second to the piece above it: break
    // lengths of 600 and 2400 give the dowel 600 and the other piece 2400. A single entry serves
    // whichever piece is asked for. The list must not be empty.
    const auto ofPiece = [piece](const auto &list) -> const auto &
    {
        return list[piece == Piece::AboveDowel && list.size() == 2 ? 1 : 0];
    };
    const int length = bar->breakLength().empty() ? 0 : ofPiece(bar->breakLength());
    const KRSStraightBarCalcDetail &detail = ofPiece(bar->calcDetails());
    interBar->setLength(length);
    interBar->setFormula(QString::number(length));
    takeShape(*interBar, detail);

    // The splice at the bottom of the bar is at the top of its dowel.
    const int left = piece == Piece::Dowel ? BarJointType::None : bar->leftJointType();
    // For a bar whose left joint is StraightThread, an unbent dowel gets RightHandThreadTop at its
    // top, and an unbent piece above gets StraightThread at its bottom, or the reducing form if
    // the diameters differ.
    const int right = piece == Piece::Dowel ? bar->leftJointType() : bar->rightJointType();
    Joint bottom = Joint::None;
    Joint top = Joint::None;
    // A bent end is not spliced, so its converted joint stays None, although the host's joint type
    // is still passed on below.
    if (detail.bottomBend == 0)
        convertLeftJointType(left, lower, bottom);
    if (detail.topBend == 0)
        convertRightJointType(right, top);
    interBar->setLeftJointType(left);
    interBar->setRightJointType(right);
    interBar->setPNQLeftJointType(bottom);
    interBar->setPNQRightJointType(top);
    interBar->setJointLength(bar->jointLength());
    interBar->setJointAdjustLength(bar->jointAdjustLength());

    interBar->setCount(1);
    interBar->setCountExpr({});
    interBar->setRemark({});
}

void KRSColumnStraightBarAnalyzer::updatePreEdoId(const Bar *bar, InterBar *interBar)
{
    interBar->getPreEdoId().push_back(bar->downStraightBarId());
}

void KRSColumnStraightBarAnalyzer::updateNextEdoId(const Bar *bar, InterBar *interBar)
{
    interBar->getNextEdoId().push_back(bar->upStraightBarId());
}

Joint KRSColumnStraightBarAnalyzer::convertLeftJointType(int jointType, LowerPart lower,
                                                         Joint &converted)
{
    // Without a matching row, `converted` keeps what the caller put there, so it has to be
    // initialised before the call.
    if (const JointConversion *row = conversionOf(jointType))
        converted = lower.differs ? row->bottomOnOtherDiameter : row->bottom;
    return converted;
}

Joint KRSColumnStraightBarAnalyzer::convertRightJointType(int jointType, Joint &converted)
{
    if (const JointConversion *row = conversionOf(jointType); row && row->top != Joint::None)
        converted = row->top;
    return converted;
}
