#pragma once

#include "host/HostExport.h"
#include "host/calc/TNXBBarLevel.h"

#include <QString>

#include <memory>
#include <vector>

/// Reinforcement as detailers write it.
class KRSHOST_EXPORT TBaseBarInfo
{
public:
    virtual ~TBaseBarInfo() = default;
    /// Throws std::invalid_argument, and stays as it was, when the text does not parse.
    virtual void setAsString(const QString &text) = 0;
};

/// Grade letter, diameter and spacings, as in A8@100/200 or C10@100. In C10/C8@100/200 the first
/// steel is for the dense zones and the second for the loose one; in C10/C8@100 the two alternate.
/// A second value that is left out equals the first.
class KRSHOST_EXPORT TColumnHoopBarInfo2009 final : public TBaseBarInfo
{
public:
    void setAsString(const QString &text) override;

    TNXBBarLevel getBarLevel1() const { return m_level1; }
    TNXBBarLevel getBarLevel2() const { return m_level2; }
    /// In millimetres.
    double getDiameter1() const { return m_diameter1; }
    double getDiameter2() const { return m_diameter2; }
    /// The dense and the loose spacing, in millimetres.
    qint16 getSpace1() const { return m_space1; }
    qint16 getSpace2() const { return m_space2; }

private:
    TNXBBarLevel m_level1 = TNXBBarLevel::None;
    TNXBBarLevel m_level2 = TNXBBarLevel::None;
    double m_diameter1 = 0;
    double m_diameter2 = 0;
    qint16 m_space1 = 0;
    qint16 m_space2 = 0;
};

/// A list of entries, which it owns.
class KRSHOST_EXPORT TBarInfos : public TBaseBarInfo
{
public:
    int getCount() const { return int(m_items.size()); }
    /// Null when there is no such entry.
    TBaseBarInfo *getItems(int index) const;

protected:
    using Items = std::vector<std::unique_ptr<TBaseBarInfo>>;
    void setItems(Items items) { m_items = std::move(items); }

private:
    Items m_items;
};

/// Entries of TColumnHoopBarInfo2009, joined by "+". A blank text has none.
class KRSHOST_EXPORT TColumnHoopBarInfos2009 final : public TBarInfos
{
public:
    explicit TColumnHoopBarInfos2009(int mostEntries) : m_mostEntries(mostEntries) {}

    void setAsString(const QString &text) override;

private:
    int m_mostEntries;
};
