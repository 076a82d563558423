#pragma once

#include "host/calc/NXBCustomBarLineEntity.h"
#include "host/calc/TNXBBarLevel.h"
#include "host/model/IHDWEObject.h"

class NXBBarLineCluster;

/// The bars that make one line of a bar list, with the entities that show them. It owns those.
class KRSHOST_EXPORT NXBBarLineGroup
{
public:
    virtual ~NXBBarLineGroup();
    Q_DISABLE_COPY_MOVE(NXBBarLineGroup)

    /// An empty group of the same class and diameter, for the same cluster.
    virtual std::unique_ptr<NXBBarLineGroup> clone() const = 0;
    /// Takes the source's attributes and, if asked, copies of its entities. Its id stays.
    virtual void assign(const NXBBarLineGroup &source, bool withEntities);

    /// Unique within the cluster; 0 until the group is added to it.
    int getGroupID() const { return m_id; }
    NXBBarLineCluster *getOwnerCluster() const { return m_cluster; }

    // The entities.
    int getCount() const { return int(m_entities.size()); }
    /// Null when there is no such entity.
    NXBCustomBarLineEntity *getEntity(int index) const;
    NXBCustomBarLineEntity *getEntityByID(int id) const;
    /// After the last one, under the lowest free id.
    NXBCustomBarLineEntity *addEntity(std::unique_ptr<NXBCustomBarLineEntity> entity);
    /// Hands the entity to the caller; null when the group does not hold it.
    std::unique_ptr<NXBCustomBarLineEntity> remove(const NXBCustomBarLineEntity *entity);
    /// The hoops of all entities together.
    int calcHoopBarCount() const;

    // The steel.
    int getDiameterID() const { return m_data.diameterId; }
    double getRealDiameter() const;
    TNXBBarLevel getBarLevel() const { return m_data.level; }
    void setBarLevel(TNXBBarLevel value) { m_data.level = value; }
    int getBarsCount() const { return m_data.count; }
    void setBarsCount(int value) { m_data.count = value; }
    const QString &getCountExpr() const { return m_data.countExpr; }
    void setCountExpr(const QString &text) { m_data.countExpr = text; }
    /// The cutting length in millimetres.
    const QString &getLenExpr() const { return m_data.lengthExpr; }
    void setLenExpr(const QString &text) { m_data.lengthExpr = text; }
    const QString &getRemark() const { return m_data.remark; }
    void setRemark(const QString &text) { m_data.remark = text; }

    // The shape.
    int getBarPicID() const { return m_data.picture; }
    void setBarPicID(int value) { m_data.picture = value; }
    const QString &getBarPicParam() const { return m_data.pictureParams; }
    void setBarPicParam(const QString &text) { m_data.pictureParams = text; }
    void setUserDefPic(bool on) { m_data.hasUsersPicture = on; }
    int getStartHookId() const { return m_data.startHook; }
    void setStartHookId(int value) { m_data.startHook = value; }
    int getEndHookId() const { return m_data.endHook; }
    void setEndHookId(int value) { m_data.endHook = value; }
    const QString &getSpecialHookFormula() const { return m_data.hookFormula; }
    void setSpecialHookFormula(const QString &text) { m_data.hookFormula = text; }

    // The role.
    /// A BarPosType.
    int getBarPosType() const { return m_data.posType; }
    void setBarPosType(int value) { m_data.posType = value; }
    bool isHoop() const;
    int getBarType() const { return m_data.barType; }
    void setBarType(int value) { m_data.barType = value; }
    int getSubID() const { return m_data.subId; }
    void setSubID(int value) { m_data.subId = value; }
    /// Whether the user typed the bars in rather than had them calculated.
    bool getIsZJSR() const { return m_data.isTypedIn; }
    void setIsZJSR(bool on) { m_data.isTypedIn = on; }
    int getCalculatorIndex() const { return m_data.calculatorIndex; }
    void setCalculatorIndex(int value) { m_data.calculatorIndex = value; }
    /// The ids of the straight bars behind the entities, separated by ";".
    const QString &getEdoIds() const { return m_data.barIds; }
    void setEdoIds(const QString &text) { m_data.barIds = text; }

    // The place.
    int getFloorNum() const { return m_data.floor; }
    void setFloorNum(int value) { m_data.floor = value; }
    int getRowNo() const { return m_data.row; }
    void setRowNo(int value) { m_data.row = value; }
    /// The construction zone with which the bars are delivered, and its place in the sequence.
    qint64 getSGDId() const { return m_data.zoneId; }
    void setSGDId(qint64 value) { m_data.zoneId = value; }
    int getSGDOrderNumber() const { return m_data.zoneNumber; }
    void setSGDOrderNumber(int value) { m_data.zoneNumber = value; }

protected:
    NXBBarLineGroup(int diameterId, NXBBarLineCluster *cluster);

private:
    friend class NXBBarLineCluster;

    struct Data
    {
        int diameterId = 0;
        TNXBBarLevel level = TNXBBarLevel::None;
        int count = 0;
        int picture = 0;
        int startHook = 0;
        int endHook = 0;
        int posType = 0;
        int barType = 0;
        int subId = 0;
        int calculatorIndex = 0;
        int floor = 0;
        int row = 0;
        int zoneNumber = 0;
        bool hasUsersPicture = false;
        bool isTypedIn = false;
        qint64 zoneId = NoId;
        QString countExpr;
        QString lengthExpr;
        QString remark;
        QString pictureParams;
        QString hookFormula;
        QString barIds;
    };

    NXBBarLineCluster *m_cluster;
    int m_id = 0;
    Data m_data;
    std::vector<std::unique_ptr<NXBCustomBarLineEntity>> m_entities;
};

/// The groups of a column's hoops are of one BarPosType each, and hold a KRSColumnHoopBarLineEntity
/// for each hoop of the section that SBEBarIds() lists. A hoop's shaft group comes before its node
/// group in the cluster: a restore takes a foundation's hoops back from the first group of the
/// same hoop, and a densification lends them to the shaft. Once their hoops change, the host
/// recounts them: refreshHoopDataA() and refreshHoopDataB() of each entity, then setBarsCount() to
/// calcHoopBarCount(), buildRemarkInfoForDenseHoop() and updateCountExprForDensHoop().
class KRSHOST_EXPORT KRSColumnBarLineGroup final : public NXBBarLineGroup
{
public:
    KRSColumnBarLineGroup(int diameterId, NXBBarLineCluster *cluster)
        : NXBBarLineGroup(diameterId, cluster)
    {}

    std::unique_ptr<NXBBarLineGroup> clone() const override;
    void assign(const NXBBarLineGroup &source, bool withEntities) override;

    /// The section-bar id of each entity, in their order and separated by ";".
    const QString &SBEBarIds() const { return m_sectionBarIds; }
    void setSBEBarIds(const QString &text) { m_sectionBarIds = text; }

    /// Set the remark ("dense 6, loose 7") and the count expression ("6+7") from the hoops of each
    /// zone, and give the new text.
    QString buildRemarkInfoForDenseHoop();
    QString updateCountExprForDensHoop();

private:
    QString m_sectionBarIds;
};
