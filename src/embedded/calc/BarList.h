#pragma once

#include "host/calc/IKRSBars.h"
#include "host/calc/TNXBBarLevel.h"

#include <QString>
#include <QVector>

class NXBBarLineGroup;

namespace embedded {

struct KRSHOST_EXPORT ListedBar final : IKRSBar
{
    static ListedBar of(const NXBBarLineGroup &group);

    /// The letter of the steel grade, or the number of a grade that has none.
    QString grade() const;

    int straightBarKind() const override { return straightKind; }
    int hoopBarKind() const override { return hoopKind; }
    int keptMark() const override { return mark; }
    bool isKeptOnRebuild() const override { return isKept; }

    TNXBBarLevel level = TNXBBarLevel::None;
    int count = 1;
    double diameter = 0; // mm
    int length = 0;      // mm, as cut
    int picture = 0;
    QString parameters;
    QString remark;
    int straightKind = NoStraightBar;
    int hoopKind = NoHoop;
    int mark = 0;
    bool isKept = false;
};

class KRSHOST_EXPORT BarList final : public IKRSBars
{
public:
    int count() const override { return m_bars.size(); }
    const ListedBar *item(int index) const override;
    void remove(int index) override;
    void commit() override { m_committed = m_bars; }

    void add(const ListedBar &bar) { m_bars.append(bar); }
    /// The list as of the last commit().
    const QVector<ListedBar> &committed() const { return m_committed; }

private:
    // The two share their storage while they are equal.
    QVector<ListedBar> m_bars;
    QVector<ListedBar> m_committed;
};

} // namespace embedded
