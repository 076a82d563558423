/*
 * Gathers a column's hoop specification, its zone heights and the spacing allowed along laps.
 * initData() picks one of two sources, the format text or the section's bars, and
 * columnHoopBarInfo() hides from the other getters which one it was. It then reads the elevations
 * and lengths from which parseHoopRangeInfo() derives the reference heights. The lap spacing is
 * worked out on first request, from the smallest hoop spacing and the smallest lapped diameter.
 */
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "host/calc/KRSFormulaExprParser.h"
#include "host/calc/TBarInfos.h"
#include "jointdense/Hoops_p.h"
#include "straightbar/common/ColumnBars_p.h"
#include "straightbar/common/Numbers_p.h"

using Adapter = KRSCalcJointDenseBarSettingAdapter;

namespace {

constexpr int AnySectionBar = -1;
/// A dense and a loose spacing that are no further apart are one spacing.
constexpr double SpacingTolerance = 0.1; // mm

// Only the first entry of a specification counts; one of another type gives null, like a missing
// specification.
TColumnHoopBarInfo2009 *firstEntryOf(const TBarInfos *specification)
{
    return specification ? dynamic_cast<TColumnHoopBarInfo2009 *>(specification->getItems(0))
                         : nullptr;
}

bool hasTwoDiameters(const TColumnHoopBarInfo2009 &entry)
{
    return compareWithTolerance(entry.getDiameter1(), entry.getDiameter2(), znt::g_DistEpsilon)
           != 0;
}

/// The diameters of the bars that meet in the column's laps: its own, and those from below unless
/// they take this column's diameter. Only bars that the host has snapshots of count from below.
std::vector<double> lappedDiameters(const NXBBarLineCluster *cluster,
                                    const IHDWElementDrawObj *column)
{
    std::vector<double> diameters;
    for (const NXBBarLineGroup *group :
         groupsOf(NXBCustomBarLineEntity::StraightBarEntity, cluster))
        diameters.push_back(group->getRealDiameter());

    for (const IHDWElementDrawObj *below : KRSColumnCommon::findDownColumn(column)) {
        const auto bars =
            KRSColumnStraightBarManager::instance()->findMemoryBarByOwnerId(below->id());
        // The mode of the first bar decides for all bars of the column below.
        if (bars.isEmpty() || bars.first()->diamDiffMode() != DiamDiffKeepOwn)
            continue;
        for (const IKRSColumnStraightBar *bar : bars)
            diameters.push_back(bar->diameter());
    }
    return diameters;
}

} // namespace

Adapter::KRSCalcJointDenseBarSettingAdapter(IHDWElementDrawObj *columnEdo,
                                            NXBBarLineCluster *cluster, IHDWService *,
                                            PVLSBEAppService *sbeService)
    : m_cluster(cluster), m_columnEdo(columnEdo), m_sbeService(sbeService)
{}

KRSCalcJointDenseBarSettingAdapter::~KRSCalcJointDenseBarSettingAdapter() = default;

bool Adapter::initData()
{
    // Without an editor there is no calculation data either, so one test covers both and the code
    // below can use the two freely.
    m_calcData = m_columnEdo ? calcDataOf(m_cluster) : nullptr;
    if (!m_calcData)
        return false;

    m_hoopFormat = m_calcData->getHoopBarFormat();
    const bool followsSection =
        m_hoopFormat == QLatin1String(KRSColumnClusterCalcData::PlaceAsSection);
    // Just one source is read. m_spec stays null when the hoops follow the section, and
    // columnHoopBarInfo() tells the two cases apart by that.
    if (m_hoopFormat.isEmpty() || !(followsSection ? readSectionSpecs() : readTextSpec()))
        return false;

    m_bottomElev = m_calcData->getBottomElev();
    m_topElev = m_calcData->getTopElev();
    m_downDenseLength = m_calcData->getDownDenseLength();
    m_upDenseLength = m_calcData->getUpDenseLength();
    m_beamHeight = m_calcData->getBeamHeight();
    if (std::abs(m_downDenseLength) <= znt::g_DistEpsilon
        || std::abs(m_upDenseLength) <= znt::g_DistEpsilon) {
        return false;
    }
    // Gives the reference heights a first value, from the lowest section bar if there are several.
    // A call for another hoop overwrites all three.
    return parseHoopRangeInfo(AnySectionBar);
}

bool Adapter::readSectionSpecs()
{
    if (!m_sbeService) {
        // The service is kept as a member because m_specBySbeId points to specifications reached
        // through it.
        m_ownSbeService = std::make_unique<PVLSBEAppService>();
        m_sbeService = m_ownSbeService.get();
        m_sbeService->syncSectionBarData(m_columnEdo, nullptr, nullptr, true);
    }
    const PVLSBESectionBarEO *section = m_sbeService->getSectionBarEO();
    if (!section)
        return false;

    for (NXBSBELineBarEO *lineBar : section->getLineBars()) {
        NXBSBEBarInfo *info = lineBar->getSBEBarInfo();
        // Line bars without hoop information are skipped, and if an id occurs twice, emplace()
        // keeps the first.
        if (auto *hoops = dynamic_cast<TColumnHoopBarInfos2009 *>(info ? info->barInfo() : nullptr))
            m_specBySbeId.emplace(lineBar->getSBEID(), hoops);
    }
    return !m_specBySbeId.empty();
}

bool Adapter::readTextSpec()
{
    m_spec = std::make_unique<TColumnHoopBarInfos2009>(1);
    try {
        m_spec->setAsString(m_hoopFormat);
    } catch (...) {
        // Whatever the host's parser throws, it is the lack of entries that tells.
    }
    return m_spec->getCount() > 0;
}

// A text specification answers for every id. Otherwise the map is sorted, so begin() is the lowest
// id: with ids 3 and 7, -1 gives the entry of 3, 7 its own and 5 null. An empty map gives null as
// well.
TColumnHoopBarInfo2009 *Adapter::columnHoopBarInfo(int sbeId) const
{
    if (m_spec)
        return firstEntryOf(m_spec.get());
    const auto found = sbeId < 0 ? m_specBySbeId.begin() : m_specBySbeId.find(sbeId);
    return found == m_specBySbeId.end() ? nullptr : firstEntryOf(found->second);
}

double Adapter::hoopBarDenseSpace(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    return entry ? entry->getSpace1() : 0;
}

double Adapter::hoopBarLooseSpace(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    return entry ? entry->getSpace2() : 0;
}

double Adapter::getMinDiameter(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    return entry ? std::min(entry->getDiameter1(), entry->getDiameter2()) : 0;
}

double Adapter::getMaxDiameter(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    return entry ? std::max(entry->getDiameter1(), entry->getDiameter2()) : 0;
}

// Takes both spacings of each specification: hoops at 100/200 and 80/150 make getMinSpace() 80 and
// getMaxSpace() 200.
std::vector<double> Adapter::allSpacings() const
{
    std::vector<double> spacings;
    const auto add = [&spacings](const TBarInfos *specification) {
        if (const TColumnHoopBarInfo2009 *entry = firstEntryOf(specification))
            spacings.insert(spacings.end(),
                            {double(entry->getSpace1()), double(entry->getSpace2())});
    };
    add(m_spec.get());
    for (const auto &[id, specification] : m_specBySbeId)
        add(specification);
    return spacings;
}

double Adapter::getMinSpace() const
{
    const std::vector<double> spacings = allSpacings();
    return spacings.empty() ? 0 : *std::min_element(spacings.begin(), spacings.end());
}

double Adapter::getMaxSpace() const
{
    const std::vector<double> spacings = allSpacings();
    return spacings.empty() ? 0 : *std::max_element(spacings.begin(), spacings.end());
}

bool Adapter::isSeparaeOneByOne(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    // Diameters 10 and 8 at 100/100 alternate; at 100/200 they do not, as the two spacings must be
    // equal.
    return entry && hasTwoDiameters(*entry) && entry->getSpace1() == entry->getSpace2();
}

bool Adapter::isTwoFormat(int sbeId) const
{
    const TColumnHoopBarInfo2009 *entry = columnHoopBarInfo(sbeId);
    return entry && (entry->getBarLevel1() != entry->getBarLevel2() || hasTwoDiameters(*entry));
}

// With the top at 3600, a beam height of 600 and an upper dense length of 500, the node begins at
// 3000 and the upper dense zone at 2500, unless the host's zones say otherwise. An extent whose
// max is not above its min counts as absent.
bool Adapter::parseHoopRangeInfo(int sbeId)
{
    // The zones as the host laid them out hold over those that follow from their lengths.
    const auto endOf = [this](Position zone, double znt::CIntervald::*end, double otherwise) {
        const znt::CIntervald extent = getHoopCalcRange(zone);
        return extent.max > extent.min ? extent.*end : otherwise;
    };
    const double beamBottom = m_topElev - m_beamHeight;

    m_nodeRef = endOf(Position::Node, &znt::CIntervald::min, beamBottom);
    if (std::abs(hoopBarDenseSpace(sbeId) - hoopBarLooseSpace(sbeId)) <= SpacingTolerance) {
        // With one spacing there is no loose stretch to set apart, so the lower dense zone ends at
        // the beam's underside, where the upper one begins.
        m_highDenseRef = beamBottom;
        m_lowDenseRef = beamBottom;
    } else {
        m_highDenseRef =
            endOf(Position::HighDense, &znt::CIntervald::min, beamBottom - m_upDenseLength);
        m_lowDenseRef =
            endOf(Position::LowDense, &znt::CIntervald::max, m_bottomElev + m_downDenseLength);
    }
    return true;
}

znt::CIntervald Adapter::getHoopCalcRange(EnColumnHoopPosition position) const
{
    return extentOf(position, m_calcData).value_or(znt::CIntervald());
}

int Adapter::getJointDenseBaseSpace()
{
    // A negative value means not yet known, so a spacing is computed once, but a failed attempt is
    // repeated on the next call.
    if (m_baseSpace < 0)
        calculateJointDenseBaseSpace();
    return m_baseSpace;
}

bool Adapter::calculateJointDenseBaseSpace()
{
    const std::vector<double> diameters = lappedDiameters(m_cluster, m_columnEdo);
    // With no lapped diameter m_baseSpace keeps -1, and the formula is not evaluated.
    if (!diameters.empty()) {
        m_baseSpace =
            doCalcJointAreaDenseBaseSpace(m_columnEdo, roundHalfUp(getMinSpace()),
                                          *std::min_element(diameters.begin(), diameters.end()));
    }
    return true;
}

// The values are put in as text: with d = 20, "5*d" becomes "5*20.00". The first replacement
// inserts only digits or a sign, so the second cannot alter it.
int Adapter::doCalcJointAreaDenseBaseSpace(const IHDWElementDrawObj *columnEdo, int s, double d)
{
    // Every such letter is replaced, even within a word. Stored formulas rely on it.
    QString formula =
        KRSColumnCalcSettingService(columnEdo).getValueByCalcID(CalcSettingId::JointDenseSpacing);
    formula.replace(QLatin1Char('s'), QString::number(s), Qt::CaseInsensitive);
    formula.replace(QLatin1Char('d'), QString::number(d, 'f', 2), Qt::CaseInsensitive);

    double value = 0;
    // A formula that cannot be evaluated, or whose result does not convert to an int, gives
    // NoSpacing, and the analyzer then leaves the column as it is.
    if (!KRSFormulaExprParser(QStringList()).calcExpr(formula, value))
        return NoSpacing;
    return roundedToInt(value).value_or(NoSpacing);
}
