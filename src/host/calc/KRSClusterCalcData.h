#pragma once

#include "host/geometry/CPolygon.h"

#include <QString>

#include <memory>

/// What a member's bars were calculated for.
class KRSHOST_EXPORT KRSClusterCalcDataBase
{
public:
    virtual ~KRSClusterCalcDataBase() = default;
    KRSClusterCalcDataBase &operator=(const KRSClusterCalcDataBase &) = delete;

    virtual std::shared_ptr<KRSClusterCalcDataBase> clone() const = 0;

    /// The member's outline in plan; may be null.
    const znt::CRefPtr<const znt::CPolygon> &getWorldPoly() const { return m_outline; }
    void setWorldPoly(const znt::CRefPtr<const znt::CPolygon> &value) { m_outline = value; }

protected:
    KRSClusterCalcDataBase() = default;
    KRSClusterCalcDataBase(const KRSClusterCalcDataBase &) = default;

private:
    znt::CRefPtr<const znt::CPolygon> m_outline;
};

/// The host fills in the hoops' side when it lays them out. All lengths are in millimetres.
/// Densification needs a hoop layout whose two dense lengths are not 0, and does nothing without.
class KRSHOST_EXPORT KRSColumnClusterCalcData final : public KRSClusterCalcDataBase
{
public:
    /// In place of a specification: each hoop of the section carries its own.
    static constexpr char PlaceAsSection[] = "PlaceAsSection";

    struct HoopLayout
    {
        QString format;
        double bottom = 0;
        double top = 0;
        double beamHeight = 0;
        double downDenseLength = 0;
        double upDenseLength = 0;
        // A zone that the column lacks has no length.
        znt::CIntervald lowDense = {};
        znt::CIntervald loose = {};
        znt::CIntervald highDense = {};
        znt::CIntervald node = {};
    };

    std::shared_ptr<KRSClusterCalcDataBase> clone() const override;

    void setHoopLayout(const HoopLayout &layout) { m_hoops = layout; }
    const QString &getHoopBarFormat() const { return m_hoops.format; }
    double getBottomElev() const { return m_hoops.bottom; }
    double getTopElev() const { return m_hoops.top; }
    double getBeamHeight() const { return m_hoops.beamHeight; }
    double getDownDenseLength() const { return m_hoops.downDenseLength; }
    double getUpDenseLength() const { return m_hoops.upDenseLength; }
    znt::CIntervald getLowDenseRange() const { return m_hoops.lowDense; }
    znt::CIntervald getLooseRange() const { return m_hoops.loose; }
    znt::CIntervald getHighDenseRange() const { return m_hoops.highDense; }
    znt::CIntervald getNodeRange() const { return m_hoops.node; }

private:
    HoopLayout m_hoops;
};
