/*
 * Carries calculated bars as changeable records that are filled step by step and passed on in a
 * list. The constructor fixes a bar's level and usage, and for a straight bar also its part; the
 * rest starts at zero, none or empty until it is set. The setters only store: they check no value
 * and update no related field, so keeping a bar consistent is up to the caller. A straight bar
 * adds the joints, bends and anchors of its two ends to the common data. The list lends single
 * bars by pointer, or gives up all of them together with their ownership.
 */
#pragma once

#include "host/calc/JointTypes.h"
#include "host/calc/TNXBBarLevel.h"
#include "host/geometry/Curves3d.h"

#include <QString>

#include <memory>
#include <optional>

/// The sketch of a bar's shape, out of the host's catalogue.
class IKRSBarPic
{
public:
    explicit IKRSBarPic(int id) : m_id(id) {}
    int picId() const { return m_id; }

private:
    int m_id;
};

/// A piece of steel between the calculation and its output. Lengths are in millimetres.
class KRSHOST_EXPORT KRSColumnInterBar
{
public:
    KRSColumnInterBar(TNXBBarLevel level, double diameter, int usage)
        : m_level(level), m_diameter(diameter), m_usage(usage)
    {}
    // Virtual because the list deletes its bars through pointers to this class.
    virtual ~KRSColumnInterBar() = default;
    // Copying through this class would lose the fields of a straight bar, so bars change owner by
    // pointer.
    Q_DISABLE_COPY_MOVE(KRSColumnInterBar)

    TNXBBarLevel barLevel() const { return m_level; }
    int usage() const { return m_usage; }
    /// A BarPosType.
    virtual int barPosType() const = 0;
    double diameter() const { return m_diameter; }
    // Length, formula and params stay as they were; whatever depends on the diameter has to be set
    // again.
    void setDiameter(double value) { m_diameter = value; }
    int length() const { return m_length; }
    void setLength(int value) { m_length = value; }
    const QString &formula() const { return m_formula; }
    void setFormula(const QString &text) { m_formula = text; }
    /// Null until a picture is chosen.
    const IKRSBarPic *barPic() const { return m_picture ? &*m_picture : nullptr; }
    // Replaces an earlier picture in place. Any id counts as a choice, even 0. The pointer from
    // barPic() leads into this bar and must not outlive it.
    void setBarPicId(int id) { m_picture.emplace(id); }
    const QString &params() const { return m_params; }
    void setParams(const QString &text) { m_params = text; }
    int barCount() const { return m_count; }
    // Independent of the count expression: with "6+7" there, the caller still has to set 13 here.
    void setCount(int value) { m_count = value; }
    const QString &barCountExpr() const { return m_countExpr; }
    void setCountExpr(const QString &text) { m_countExpr = text; }
    const QString &remark() const { return m_remark; }
    void setRemark(const QString &text) { m_remark = text; }

    /// The straight bars and the section bars that it stands for; as text, separated by ";".
    void addEDOID(qint64 id) { m_barIds.push_back(id); }
    // Appends like addEDOID(), without looking for duplicates: an id added twice is held twice.
    void addSBEBarID(int id) { m_sectionBarIds.push_back(id); }
    const std::vector<qint64> &EDOIDs() const { return m_barIds; }
    QString toEdoIds() const;
    QString toSBEBarIDs() const;

    /// One path for each bar, and the ids of what continues it below and above.
    std::vector<znt::Curve3dList> &vLines3d() { return m_paths; }
    // Handed out to be changed, like the paths. Nothing here keeps the three lists at one length,
    // so extend them together.
    std::vector<qint64> &getPreEdoId() { return m_idsBelow; }
    std::vector<qint64> &getNextEdoId() { return m_idsAbove; }

private:
    TNXBBarLevel m_level;
    double m_diameter;
    int m_usage;
    int m_length = 0;
    int m_count = 0;
    // Optional because a picture cannot be built without an id.
    std::optional<IKRSBarPic> m_picture;
    QString m_formula;
    QString m_params;
    QString m_countExpr;
    QString m_remark;
    std::vector<qint64> m_barIds;
    std::vector<qint64> m_sectionBarIds;
    std::vector<znt::Curve3dList> m_paths;
    std::vector<qint64> m_idsBelow;
    std::vector<qint64> m_idsAbove;
};

/// Its left end, or start, is the lower one.
class KRSHOST_EXPORT KRSColumnInterStraightBar final : public KRSColumnInterBar
{
public:
    // Starts at 1, so 0 names neither part.
    enum StraightBarType { DowelPart = 1, MainPart = 2 };

    // The part comes before the usage. Both are plain integers, so swapped arguments still
    // compile.
    KRSColumnInterStraightBar(TNXBBarLevel level, double diameter, int type, int usage)
        : KRSColumnInterBar(level, diameter, usage), m_type(type)
    {}

    int barPosType() const override;
    int straightBarType() const { return m_type; }

    /// A BarJointType.
    int leftJointType() const { return m_leftJoint; }
    void setLeftJointType(int value) { m_leftJoint = value; }
    int rightJointType() const { return m_rightJoint; }
    void setRightJointType(int value) { m_rightJoint = value; }
    // Stored apart from leftJointType(): setting one leaves the other unchanged, and the same
    // holds on the right.
    krs::EnPNQJointType PNQLeftJointType() const { return m_leftModelJoint; }
    void setPNQLeftJointType(krs::EnPNQJointType value) { m_leftModelJoint = value; }
    krs::EnPNQJointType PNQRightJointType() const { return m_rightModelJoint; }
    void setPNQRightJointType(krs::EnPNQJointType value) { m_rightModelJoint = value; }
    double jointLength() const { return m_jointLength; }
    void setJointLength(double value) { m_jointLength = value; }
    double jointAdjustLength() const { return m_jointAdjustLength; }
    void setJointAdjustLength(double value) { m_jointAdjustLength = value; }
    /// The diameter of the part below when it is another one, else 0.
    double leftDiffDiameter() const { return m_leftDiffDiameter; }
    // Takes the whole diameter, not the difference: for a 20 mm bar above a 25 mm one it is 25,
    // not 5.
    void setLeftDiffDiameter(double value) { m_leftDiffDiameter = value; }

    int startBend() const { return m_startBend; }
    void setStartBend(int value) { m_startBend = value; }
    int endBend() const { return m_endBend; }
    void setEndBend(int value) { m_endBend = value; }
    int startAnchor() const { return m_startAnchor; }
    void setStartAnchor(int value) { m_startAnchor = value; }
    int endAnchor() const { return m_endAnchor; }
    void setEndAnchor(int value) { m_endAnchor = value; }

private:
    int m_type;
    int m_leftJoint = BarJointType::None;
    int m_rightJoint = BarJointType::None;
    krs::EnPNQJointType m_leftModelJoint = krs::EnPNQJointType::None;
    krs::EnPNQJointType m_rightModelJoint = krs::EnPNQJointType::None;
    double m_jointLength = 0;
    double m_jointAdjustLength = 0;
    double m_leftDiffDiameter = 0;
    int m_startBend = 0;
    int m_endBend = 0;
    int m_startAnchor = 0;
    int m_endAnchor = 0;
};

/// Inter bars in order. The list owns them.
class KRSColumnInterBars
{
public:
    using Items = std::vector<std::unique_ptr<KRSColumnInterBar>>;

    int size() const { return int(m_items.size()); }
    // Throws std::out_of_range for a bad index; a negative one becomes a huge unsigned number and
    // throws too. The list keeps ownership.
    KRSColumnInterBar *at(int index) const { return m_items.at(std::size_t(index)).get(); }
    // A null bar is stored and counted as well, and at() then returns null.
    void add(std::unique_ptr<KRSColumnInterBar> bar) { m_items.push_back(std::move(bar)); }
    // Deletes the bars, so pointers obtained from at() dangle afterwards.
    void clear() { m_items.clear(); }
    /// Empties the list by handing its bars to the caller.
    [[nodiscard]] Items clearNoDelete() { return std::exchange(m_items, {}); }

private:
    // After clearNoDelete(), pointers from at() stay valid for as long as the caller keeps the
    // returned items.
    Items m_items;
};
