/*
 * Writes lists of bar ids as text and tells the position type of a straight bar.
 */
#include "host/calc/KRSColumnInterBar.h"

#include "host/calc/BarPosTypes.h"

#include <QStringList>

namespace {

QString joined(const std::vector<qint64> &ids)
{
    QStringList texts;
    for (const qint64 id : ids)
        texts.append(QString::number(id));
    // The ids 3, 5 and 8 give "3;5;8", with no separator at the end.
    return texts.join(QLatin1Char(';'));
}

} // namespace

QString KRSColumnInterBar::toEdoIds() const
{
    return joined(m_barIds);
}

QString KRSColumnInterBar::toSBEBarIDs() const
{
    return joined(m_sectionBarIds);
}

int KRSColumnInterStraightBar::barPosType() const
{
    // Every type other than DowelPart counts as a main bar.
    return m_type == DowelPart ? BarPosType::Dowel : BarPosType::MainBar;
}
