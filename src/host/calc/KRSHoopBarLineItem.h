#pragma once

#include "host/calc/NXBCustomBarLineEntity.h"

/// The zones of a column in which hoops lie.
enum class EnColumnHoopPosition : int {
    Unknown = 0,
    Node = 1,        ///< within the depth of the beams
    HighDense = 2,   ///< just below the beams
    Loose = 3,       ///< the middle of the shaft
    JointDense = 4,  ///< along a lap splice
    LowDense = 5,    ///< just above the floor
    UpFundation = 6, ///< the first hoops above a foundation
    InFundation = 7,
};

/// The zone that a single hoop was made for, whichever range holds it now.
using EnColumnHoopLinePosition = EnColumnHoopPosition;

/// One hoop.
class KRSHOST_EXPORT KRSHoopBarLineItem
{
public:
    /// The corners of a hoop in plan, shared by all the hoops above each other.
    using Path = std::shared_ptr<const std::vector<znt::CVec2d>>;

    virtual ~KRSHoopBarLineItem() = default;
    KRSHoopBarLineItem &operator=(const KRSHoopBarLineItem &) = delete;

    virtual std::unique_ptr<KRSHoopBarLineItem> clone() const = 0;

    /// The elevation (mm) by which the hoop is ordered. Setting it does not move the line.
    double height() const { return m_height; }
    void setHeight(double value) { m_height = value; }
    /// Where the line starts in plan; it tells hoops of one size apart.
    znt::CVec2d getRefPoint() const;

    NXBCustomBarLineEntity::Polyline line3d() const;
    double lineLength() const;
    void translateLine3d(const znt::CVec3d &offset) { m_offset = m_offset + offset; }

protected:
    KRSHoopBarLineItem(Path path, double height);
    KRSHoopBarLineItem(const KRSHoopBarLineItem &) = default;

private:
    Path m_path;
    znt::CVec3d m_offset;
    double m_height;
};

class KRSHOST_EXPORT KRSColumnHoopBarLineItem final : public KRSHoopBarLineItem
{
public:
    /// The path is not null.
    KRSColumnHoopBarLineItem(Path path, double height, EnColumnHoopLinePosition position)
        : KRSHoopBarLineItem(std::move(path), height), m_position(position)
    {}

    std::unique_ptr<KRSHoopBarLineItem> clone() const override;

    EnColumnHoopLinePosition position() const { return m_position; }
    void setPosition(EnColumnHoopLinePosition value) { m_position = value; }

private:
    EnColumnHoopLinePosition m_position;
};
