#pragma once

#include "tests/support/BuildingTest.h"

#include "host/calc/BarPosTypes.h"
#include "host/calc/JointTypes.h"
#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"

class PVLSBEAppService;

using Entity = KRSColumnHoopBarLineEntity;
using Position = EnColumnHoopPosition;

/// A column whose cluster is put together by hand. Its zones are: lower dense 0 to 1000, loose to
/// 3000, upper dense to 3500, node to 4000. Hoops are C8@100/200, and 100 apart along laps.
///
/// Hoops are written as in "L[1000 1400] 1000 1200 | J[1400 1900] 1400L 1500": ranges with their
/// position, interval and heights, where a hoop names its position if it is not that of its range.
/// The letters are Node, High dense, Loose, Joint dense, Bottom dense, Foundation, In foundation,
/// and U for unknown.
class HoopTest : public BuildingTest
{
protected:
    HoopTest();

    void setFormat(const QString &format);
    void setFormula(const QString &formula);
    /// Empties the cluster but for its calculation data.
    void clear();

    void addLap(double low, double high, double diameter = 25,
                krs::EnPNQJointType type = krs::EnPNQJointType::Lap);
    KRSColumnBarLineGroup *addGroup(int posType, double diameter = 8, const QString &ids = {});
    /// A hoop of 400 by 300 that starts at (x, 0).
    static Entity *addEntity(NXBBarLineGroup *group, const QString &hoops, double x = 0);
    /// In a group of its own.
    Entity *addHoops(int posType, const QString &hoops, double diameter = 8);

    void densify(PVLSBEAppService *editor = nullptr);
    void restore();

    static QString textOf(const NXBCustomBarLineEntity *entity);
    /// Of each hoop entity, after its group's position type and diameter: "6/8 L[...] ...".
    QStringList allHoops() const;

    DrawObj *column = addColumn(floor(2), eightBars());
    NXBBarLineCluster cluster{column->id()};
    KRSColumnClusterCalcData::HoopLayout layout{
        {}, 0, 4000, 500, 1000, 500, {0, 1000}, {1000, 3000}, {3000, 3500}, {3500, 4000}};
};
