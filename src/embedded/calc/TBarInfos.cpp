/*
 * Reads hoop specifications such as "A8/B10@100/200", singly or joined by '+', into levels,
 * diameters and spacings. Text that does not fit throws std::invalid_argument. Both readers build
 * their result aside and store it last, so a rejected text leaves the earlier value in place.
 */
#include "host/calc/TBarInfos.h"

#include "embedded/calc/OwnedList_p.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

[[noreturn]] void reject(const QString &text)
{
    throw std::invalid_argument("Not a hoop specification: " + text.toStdString());
}

// Counts on from A, so 'c' gives the level two after it. The levels must stay consecutive, and the
// pattern lets only A to D through.
TNXBBarLevel levelOf(const QStringRef &letter)
{
    return TNXBBarLevel(int(TNXBBarLevel::A) + letter.at(0).toUpper().toLatin1() - 'A');
}

} // namespace

void TColumnHoopBarInfo2009::setAsString(const QString &text)
{
    enum Capture { Level1 = 1, Diameter1, Level2, Diameter2, Space1, Space2 };
    static const QRegularExpression notation(QStringLiteral(R"(\A\s* ([A-Da-d]) (\d{1,3}(?:\.\d+)?)
                          (?: \s*/\s* ([A-Da-d])? (\d{1,3}(?:\.\d+)?) )?
                          \s*@\s* (\d+) (?: \s*/\s* (\d+) )? \s*\z)"),
                                             QRegularExpression::ExtendedPatternSyntaxOption);

    const QRegularExpressionMatch match = notation.match(text);
    if (!match.hasMatch())
        reject(text);
    // A half left out repeats the first: "A8/10@100" reads as level A twice, diameters 8 and 10,
    // and spacing 100 twice.
    const auto either = [&match](Capture second, Capture first) {
        return match.capturedRef(match.capturedLength(second) > 0 ? second : first);
    };

    // A spacing beyond 16 bits reads as 0.
    TColumnHoopBarInfo2009 read;
    read.m_level1 = levelOf(match.capturedRef(Level1));
    read.m_level2 = levelOf(either(Level2, Level1));
    read.m_diameter1 = match.capturedRef(Diameter1).toDouble();
    read.m_diameter2 = either(Diameter2, Diameter1).toDouble();
    read.m_space1 = match.capturedRef(Space1).toShort();
    read.m_space2 = either(Space2, Space1).toShort();
    // The pattern lets zeros through, so they are refused here, together with a spacing such as
    // 40000 that toShort has turned into 0.
    if (read.m_diameter1 == 0 || read.m_diameter2 == 0 || read.m_space1 == 0 || read.m_space2 == 0)
        reject(text);
    *this = read;
}

TBaseBarInfo *TBarInfos::getItems(int index) const
{
    return embedded::itemAt(m_items, index);
}

void TColumnHoopBarInfos2009::setAsString(const QString &text)
{
    // Splitting a blank text would give one empty entry, which is rejected; a blank text means no
    // items instead. "A8@100+" does have an empty last entry and is rejected.
    const QStringList entries =
        text.trimmed().isEmpty() ? QStringList() : text.split(QLatin1Char('+'));
    if (entries.size() > m_mostEntries)
        reject(text);
    Items items;
    for (const QString &entry : entries)
        items.emplace_back(std::make_unique<TColumnHoopBarInfo2009>())->setAsString(entry);
    setItems(std::move(items));
}
