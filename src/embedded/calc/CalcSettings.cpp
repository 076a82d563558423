/*
 * Supplies the settings of a bar calculation: the length adjustment for bends and numbered text
 * values. bendAdjustType() turns grade and diameter into a mandrel type, for which getSettingObj()
 * gives the object that computes the adjustment. Numbered values are sought on the owner first and
 * then among the project's defaults.
 */
#include "embedded/calc/CalcSettings.h"

#include "embedded/model/Project.h"
#include "host/calc/KRSColumnCalcSettingService.h"

namespace embedded {
namespace {

class Mandrel final : public KRSBendAdjustSetting
{
public:
    explicit Mandrel(double barDiameters) : m_radius(barDiameters / 2) {}

    /// The way along the outer faces to the corner and back, less the way along the bar's axis.
    double getBendAdjust(double degrees) const override
    {
        const double angle = std::abs(degrees) * znt::Pi / 180;
        // Past 90 degrees the way to the corner stays as it is at 90, because the tangent would
        // grow without limit towards 180. For a mandrel of 4 bar diameters and 90 degrees,
        // toCorner is 3 and the result 6 - 2.5 * 1.571, about 2.07 bar diameters.
        const double toCorner = (m_radius + 1) * std::tan(std::min(angle, znt::Pi / 2) / 2);
        return 2 * toCorner - (m_radius + 0.5) * angle;
    }

private:
    double m_radius; // in bar diameters
};

// The values from Small on are indexes into the table in getSettingObj(), so both must keep the
// same order.
enum MandrelType { NoMandrel = -1, Small, Medium, Large, ExtraLarge };

/// The strongest grade needs a wider mandrel above this diameter.
constexpr double ThickBar = 25; // mm

std::wstring propertyOfSetting(int id)
{
    return L"CalcSetting" + std::to_wstring(id);
}

} // namespace

int CalcSettings::bendAdjustType(bool isHoop, TNXBBarLevel level, double diameter) const
{
    if (level == TNXBBarLevel::A)
        return Small;
    if (level == TNXBBarLevel::B || level == TNXBBarLevel::C)
        return Medium;
    // A bar of exactly 25 mm still gets Large, and hoops do at any diameter.
    if (level == TNXBBarLevel::D)
        return diameter > ThickBar && !isHoop ? ExtraLarge : Large;
    return NoMandrel;
}

const KRSBendAdjustSetting *CalcSettings::getSettingObj(int type) const
{
    // The table is static, so the pointers handed out stay valid and callers must not delete them.
    static const Mandrel mandrels[] = {Mandrel(2.5), Mandrel(4), Mandrel(6), Mandrel(7)};
    return type >= Small && type <= ExtraLarge ? &mandrels[type] : nullptr;
}

void CalcSettings::setFor(IHDWEObject &owner, int id, const QString &value)
{
    owner.properties()->setString(propertyOfSetting(id), value);
}

QString CalcSettings::valueFor(const IHDWEObject &owner, int id) const
{
    const std::wstring property = propertyOfSetting(id);
    // A property that exists wins over the default, whatever its text.
    if (owner.properties()->has(property))
        return owner.properties()->getString(property);
    const auto found = m_defaults.find(id);
    return found == m_defaults.end() ? QString() : found->second;
}

} // namespace embedded

QString KRSColumnCalcSettingService::getValueByCalcID(int id) const
{
    return m_column ? embedded::Project::of(*m_column).calcSettings().valueFor(*m_column, id)
                    : QString();
}
