#pragma once

#include "host/calc/JointTypes.h"
#include "host/calc/NXBCustomBarLineEntity.h"
#include "host/geometry/Curves3d.h"
#include "host/model/IHDWEObject.h"

/// A place where a bar is spliced. Lengths are in millimetres.
class IKRSBreakPtInfo
{
public:
    enum EndSide { BottomEnd = 1, TopEnd = 2 };

    const znt::CVec3d &point() const { return m_point; }
    void setPoint(const znt::CVec3d &value) { m_point = value; }
    /// Along the bar from its start. The splice covers the joint length up to here.
    int position() const { return m_position; }
    void setPosition(int value) { m_position = value; }
    int jointLength() const { return m_jointLength; }
    void setJointLength(int value) { m_jointLength = value; }
    /// The share of the joint length that is added on site.
    int adjustLength() const { return m_adjustLength; }
    void setAdjustLength(int value) { m_adjustLength = value; }
    krs::EnPNQJointType jointType() const { return m_jointType; }
    void setJointType(krs::EnPNQJointType value) { m_jointType = value; }
    int endSide() const { return m_endSide; }
    void setEndSide(int value) { m_endSide = value; }
    /// The diameter of the part below when it is another one, else 0.
    double diffDiameter() const { return m_diffDiameter; }
    void setDiffDiameter(double value) { m_diffDiameter = value; }

protected:
    IKRSBreakPtInfo() = default;

private:
    znt::CVec3d m_point;
    double m_diffDiameter = 0;
    int m_position = 0;
    int m_jointLength = 0;
    int m_adjustLength = 0;
    krs::EnPNQJointType m_jointType = krs::EnPNQJointType::None;
    int m_endSide = BottomEnd;
};

class KRSBreakPtInfo final : public IKRSBreakPtInfo
{
public:
    KRSBreakPtInfo() = default;
};

/// A length that is written beside a bar.
struct KRSBarLabelInfo
{
    double length = 0; // mm
    QString text;
};

class KRSHOST_EXPORT KRSStraightBarLineEntity : public NXBCustomBarLineEntity
{
public:
    int entityType() const override { return StraightBarEntity; }
    void assign(const NXBCustomBarLineEntity &source) override;

    /// From the bottom up.
    const znt::Curve3dList &barlines() const { return m_data.lines; }
    const std::vector<KRSBarLabelInfo> &labels() const { return m_data.labels; }
    std::vector<KRSBreakPtInfo> &vBreakPts() { return m_data.splices; }
    const std::vector<KRSBreakPtInfo> &vBreakPts() const { return m_data.splices; }

    /// Signed by the direction of the bend.
    int startBendLength() const { return m_data.startBend; }
    void setStartBendLength(int value) { m_data.startBend = value; }
    int endBendLength() const { return m_data.endBend; }
    void setEndBendLength(int value) { m_data.endBend = value; }
    const KRSBarLabelInfo &startAnchorInfo() const { return m_data.startAnchor; }
    const KRSBarLabelInfo &endAnchorInfo() const { return m_data.endAnchor; }
    void generateStartAnchorInfo(double length, const QString &text);
    void generateEndAnchorInfo(double length, const QString &text);

    /// The ids of the straight bars below, here and above.
    qint64 preSegId() const { return m_data.idBelow; }
    void setPreSegId(qint64 value) { m_data.idBelow = value; }
    qint64 segId() const { return m_data.id; }
    void setSegId(qint64 value) { m_data.id = value; }
    qint64 nextSegId() const { return m_data.idAbove; }
    void setNextSegId(qint64 value) { m_data.idAbove = value; }

protected:
    KRSStraightBarLineEntity(NXBBarLineGroup *group, znt::Curve3dList lines,
                             std::vector<KRSBarLabelInfo> labels, bool copyLines);

private:
    /// No operation changes a 3D curve, so copies of an entity may share theirs.
    struct Data
    {
        znt::Curve3dList lines;
        std::vector<KRSBarLabelInfo> labels;
        std::vector<KRSBreakPtInfo> splices;
        int startBend = 0;
        int endBend = 0;
        KRSBarLabelInfo startAnchor;
        KRSBarLabelInfo endAnchor;
        qint64 idBelow = NoId;
        qint64 id = NoId;
        qint64 idAbove = NoId;
    };

    std::vector<Polyline> buildBarFace() const override;

    Data m_data;
};

class KRSHOST_EXPORT KRSColumnStraightBarLineEntity final : public KRSStraightBarLineEntity
{
public:
    /// Unless `copyLines`, the entity shares the given curves.
    KRSColumnStraightBarLineEntity(NXBBarLineGroup *group, znt::Curve3dList lines,
                                   std::vector<KRSBarLabelInfo> labels, bool copyLines)
        : KRSStraightBarLineEntity(group, std::move(lines), std::move(labels), copyLines)
    {}
};
