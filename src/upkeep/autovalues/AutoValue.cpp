/*
 * Converts between a band of elevations and what a column stores for it, a text and a band top.
 * textFor writes the measure behind an A, and stripped takes the letters off again for numberOf
 * and displayText. elevationOf uses the stored band top only while the text is automatic, so a
 * number typed by the user overrides an old band top without erasing it.
 */
#include "host/model/IHDWProperties.h"
#include "host/platform/Numbers.h"
#include "straightbar/common/Numbers_p.h"
#include "upkeep/autovalues/AutoValue_p.h"

namespace {

constexpr QLatin1Char AutomaticSign('A');
constexpr int NoBandTop = std::numeric_limits<int>::max();

} // namespace

bool AutoValue::isAutomatic(const QString &text)
{
    return text.startsWith(AutomaticSign);
}

QString AutoValue::textOf(const IHDWElementDrawObj &column) const
{
    return column.properties()->getString(key);
}

int AutoValue::numberOf(const IHDWElementDrawObj &column) const
{
    const QString text = textOf(column);
    return (isAutomatic(text) ? stripped(text) : text).toInt();
}

bool AutoValue::isMarked(const IHDWElementDrawObj &column) const
{
    return textOf(column).contains(QLatin1String(mark));
}

int AutoValue::elevationOf(const IHDWElementDrawObj &column) const
{
    const IHDWProperties &properties = *column.properties();
    // A value that has only just become automatic has no band top yet.
    const int bandTop = properties.has(bandTopKey) ? properties.getInt(bandTopKey) : NoBandTop;
    if (bandTop != NoBandTop && isAutomatic(textOf(column)))
        return bandTop;
    return roundHalfUp(properties.getDouble(columnEndKey));
}

QString AutoValue::displayText(const QString &text) const
{
    return isAutomatic(text) ? QStringLiteral("(%1)").arg(stripped(text)) : text;
}

QString AutoValue::textFor(const Band &band) const
{
    if (!band.exists())
        return QStringLiteral("A0");
    const QLatin1String format(band.isIrregular ? irregularFormat : "A%1");
    // A beam band from 2400 to 3000 gives A600, or AXL600 if it is irregular.
    return QString(format).arg(doubleToInt(band.top - band.bottom));
}

void AutoValue::storeBandTop(const IHDWElementDrawObj &column, std::optional<double> top) const
{
    // The largest int stands for "no band top" and makes elevationOf fall back on the column's
    // end.
    column.properties()->setInt(bandTopKey, top ? doubleToInt(*top) : NoBandTop, true);
}

QString AutoValue::stripped(QString text) const
{
    // The A goes first, then the mark: AXL600 becomes XL600 and then 600.
    return text.remove(AutomaticSign).remove(QLatin1String(mark));
}
