/*
 * Measures the band of beams at a column's top and stores it as an automatic text with its band
 * top. findPartsInColumn gathers the beam parts that meet the column's body, findBand merges their
 * elevations from the top down, and calcBeamHeight stores the top and returns the text.
 * updateBeamHeight writes that text only over a value that is automatic already. The static
 * readers work on stored values alone and do not look at the model's geometry.
 */
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"

#include "host/model/IHDWProperties.h"
#include "straightbar/common/KRSColumnCommon.h"
#include "straightbar/common/Numbers_p.h"
#include "upkeep/autovalues/AutoValue_p.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"
#include "upkeep/autovalues/Surroundings_p.h"

namespace {

/// The sine of one degree: a beam that rises by no more for each unit of its length is level.
constexpr double SteepestLevelBeam = 0.01745240643728351;

bool reaches(double elevation, double level)
{
    return compareWithTolerance(elevation, level, LevelTolerance) >= 0;
}

} // namespace

struct KRSColumnAutoCalcBeamHeight::PartInColumn
{
    /// For a sloped part, those of the piece of it that lies within the column.
    znt::CIntervald elevations;
    // Top of the whole part at its start, also for a sloped one; findBand uses it for sorting
    // only.
    double topAtStart;
    bool isSloped;
};

QString KRSColumnAutoCalcBeamHeight::calcBeamHeight()
{
    const Band band = findBand();
    // The band top is written even if the stored text is the user's own; elevationOf ignores it in
    // that case.
    if (m_column)
        BeamHeightValue.storeBandTop(*m_column,
                                     band.exists() ? std::optional(band.top) : std::nullopt);
    return BeamHeightValue.textFor(band);
}

bool KRSColumnAutoCalcBeamHeight::updateBeamHeight()
{
    if (m_column && isAutoCalc(m_column))
        m_column->properties()->setString(BeamHeightValue.key, calcBeamHeight(), true);
    return m_column != nullptr;
}

void KRSColumnAutoCalcBeamHeight::UpdateBeamHeight(std::vector<IHDWElementDrawObj *> &columns)
{
    for (IHDWElementDrawObj *column : columns)
        KRSColumnAutoCalcBeamHeight(column).updateBeamHeight();
}

/// One search serves both values.
void KRSColumnAutoCalcBeamHeight::GetNeedUpdateColumnID(std::set<qint64> &ids,
                                                        IHDWElementDrawObj *object)
{
    KRSColumnAutoCalcFoundationThickness::GetNeedUpdateColumnID(ids, object);
}

bool KRSColumnAutoCalcBeamHeight::IsAutoCalc(const QString &value)
{
    return AutoValue::isAutomatic(value);
}

QString KRSColumnAutoCalcBeamHeight::GetDisplayValue(const QString &value)
{
    return BeamHeightValue.displayText(value);
}

bool KRSColumnAutoCalcBeamHeight::isAutoCalc(IHDWElementDrawObj *column)
{
    return IsAutoCalc(BeamHeightValue.textOf(*column));
}

int KRSColumnAutoCalcBeamHeight::GetBeamHeight(IHDWElementDrawObj *column)
{
    return BeamHeightValue.numberOf(*column);
}

int KRSColumnAutoCalcBeamHeight::calcTopElev(IHDWElementDrawObj *column)
{
    return BeamHeightValue.elevationOf(*column);
}

double KRSColumnAutoCalcBeamHeight::calcNetHeight(IHDWElementDrawObj *column, int beamHeight)
{
    // With a top of 3000, beams of 600 and a foundation top at 0 this gives 2400.
    return double(calcTopElev(column)) - beamHeight - FoundationThicknessValue.elevationOf(*column);
}

bool KRSColumnAutoCalcBeamHeight::isSlopedBeamPart(const IHDWElementDrawObj *part)
{
    const znt::CRefPtr<znt::CCurve2d> axis =
        lineInPlan(*part, &IHDWSectionLineSolidShape::axisLine);
    // The length is tested before the division, so a part with no axis, or with next to none in
    // plan, counts as level. Over a length of 6000 the limit is a rise of about 104.7: 100 is
    // level, 110 is sloped.
    return axis && axis->Length() > znt::g_DistEpsilon
           && riseAlong(*part, *axis) / axis->Length() > SteepestLevelBeam;
}

auto KRSColumnAutoCalcBeamHeight::findPartsInColumn() const -> std::vector<PartInColumn>
{
    static const QSet<qint64> beamTypes{ElementType::Beam, ElementType::FoundationBeam};
    const znt::CRefPtr<znt::CBody> columnBody = bodyOf(m_column);
    // The empty result also makes findBand return before it reads the column's properties.
    if (!columnBody)
        return {};

    std::vector<PartInColumn> parts;
    for (const IHDWElementDrawObj *beam : candidatesAround(*m_column, beamTypes)) {
        for (const IHDWElementDrawObj *part : partsOf(*beam)) {
            const znt::CRefPtr<znt::CBody> body = bodyOf(part);
            if (!bodiesMeet(body.get(), columnBody.get()))
                continue;
            const znt::CIntervald atStart = elevationsAtStart(*part);
            if (!isSlopedBeamPart(part))
                parts.push_back({atStart, atStart.max, false});
            else if (const auto within = commonElevations(columnBody.get(), body.get()))
                parts.push_back({*within, atStart.max, true});
        }
    }
    return parts;
}

/// The beams that reach the column's top make the band. Lower ones deepen it, from the highest to
/// the lowest, as long as each reaches up to it; only they can take it below the column's bottom.
Band KRSColumnAutoCalcBeamHeight::findBand() const
{
    std::vector<PartInColumn> parts = findPartsInColumn();
    if (parts.empty())
        return {};
    const double columnTop = m_column->properties()->getDouble(PropertyKey::TopElev);
    const double columnBottom = m_column->properties()->getDouble(PropertyKey::BottomElev);
    // With a column above, level beams cannot lift the band over this column's top. Without one,
    // an upstand beam from 2400 to 3200 on a column that ends at 3000 gives a band top of 3200.
    const bool carriesColumn = !KRSColumnCommon::findUpperColumn(m_column).isEmpty();

    const auto isAtTop = [columnTop](const PartInColumn &part) {
        return reaches(part.elevations.max, columnTop);
    };
    // Highest first, and of equal tops those at the column's top first, since a lower part is
    // measured against the bottom that earlier parts have left.
    sortWithTolerance(parts, [&isAtTop](const PartInColumn &a, const PartInColumn &b) {
        return std::pair(a.topAtStart, isAtTop(a)) > std::pair(b.topAtStart, isAtTop(b));
    });

    Band band;
    // Take a column from 0 to 3000 with beams 2400 to 3000, 2000 to 2500 and 1500 to 1900. The
    // first sets the band to 2400 to 3000, the second reaches 2400 and lowers the bottom to 2000,
    // and the third ends below 2000 and is skipped. The result is A1000.
    for (const PartInColumn &part : parts) {
        if (isAtTop(part)) {
            if (part.isSloped)
                band.top = std::max(band.top, columnTop);
            else
                band.top = carriesColumn ? columnTop : std::max(band.top, part.elevations.max);
            band.bottom = std::max(std::min(band.bottom, part.elevations.min), columnBottom);
        } else if (reaches(part.elevations.max, band.bottom)) {
            band.bottom = std::min(band.bottom, part.elevations.min);
        } else {
            continue;
        }
        // Skipped parts do not get this far, so a sloped beam outside the band leaves it regular.
        band.isIrregular = band.isIrregular || part.isSloped;
    }
    return band;
}
