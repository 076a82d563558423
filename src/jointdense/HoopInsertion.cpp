#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCalcJointDenseBarSettingAdapter.h"

using Analyzer = KRSCalcJointDenseBarAnalyzer;

namespace {

/// Heights and diameters that differ by no more than this count as the same.
constexpr double Tolerance = 0.1; // mm

bool isNotAbove(double a, double b)
{
    return a - b <= Tolerance;
}

/// Into how many equal parts the gap is divided. It is halved until the parts are narrow enough,
/// so that the hoops which are there stay where they are. A gap beyond all measure stays whole.
int partsOfGap(double from, double to, int widest)
{
    int parts = 1;
    for (double end = to; roundedToInt(end - from).value_or(widest) > widest; parts *= 2) {
        const double middle = (end + from) / 2;
        if (middle <= from || middle >= end)
            break;
        end = middle;
    }
    return parts;
}

/// Adds copies of the model between each two neighbouring heights.
void fillGaps(HoopRange &range, const Hoop &model, const std::vector<double> &heights, int widest)
{
    for (std::size_t i = 1; i < heights.size(); ++i) {
        const double from = heights[i - 1];
        const int parts = partsOfGap(from, heights[i], widest);
        for (int part = 1; part < parts; ++part) {
            const double height = from + part * (heights[i] - from) / parts;
            std::unique_ptr<KRSHoopBarLineItem> copy = model.clone();
            static_cast<Hoop &>(*copy).setPosition(Position::JointDense);
            copy->setHeight(height);
            copy->translateLine3d({0, 0, height - model.height()});
            range.addLineItem(std::move(copy));
        }
    }
}

} // namespace

void Analyzer::addJointDenseBar()
{
    for (const auto &[entity, sbeId] : m_hoopInfos) {
        m_adapter->parseHoopRangeInfo(sbeId);
        if (m_adapter->isSeparaeOneByOne(sbeId))
            doInsertJointDenseBarObO(entity, sbeId);
        else
            doInsertJointDenseBar(entity, sbeId);
    }
}

void Analyzer::doInsertJointDenseBar(Entity *entity, int sbeId) const
{
    for (Range *range : rangesOf(*entity)) {
        if (range->position() == Position::JointDense)
            doInsertJointDenseBar(range, sbeId);
    }
}

void Analyzer::doInsertJointDenseBarObO(Entity *entity, int sbeId) const
{
    // The added hoops are all of the thinner steel.
    const double diameter = entity->getOwnerGroup()->getRealDiameter();
    if (std::abs(diameter - m_adapter->getMinDiameter(sbeId)) > Tolerance)
        return;
    for (Range *range : rangesOf(*entity)) {
        if (range->position() == Position::JointDense)
            doInsertJointDenseBarObO(range, sbeId);
    }
}

/// Where the range reaches the border of a denser zone, the gap up to that border counts too.
void Analyzer::doInsertJointDenseBar(Range *range, int) const
{
    const std::vector<Hoop *> hoops = hoopsOf(*range);
    if (hoops.empty())
        return;
    const auto [low, high] = range->getRange();
    const Position firstZone = hoops.front()->position();
    const Position lastZone = hoops.back()->position();

    std::vector<double> heights;
    if (firstZone == Position::Loose && isNotAbove(low, m_adapter->lowDenseRefPosition()))
        heights.push_back(m_adapter->lowDenseRefPosition());
    for (const Hoop *hoop : hoops)
        heights.push_back(hoop->height());
    if (lastZone == Position::Loose && isNotAbove(m_adapter->highDenseRefPosition(), high))
        heights.push_back(m_adapter->highDenseRefPosition());
    if (lastZone == Position::HighDense && isNotAbove(m_adapter->nodeRefPosition(), high))
        heights.push_back(m_adapter->nodeRefPosition());

    fillGaps(*range, *hoops.front(), heights, calcJointDenseBaseSpace());
}

/// Hoops of the other diameter lie between this range's, and one spacing beyond its ends.
void Analyzer::doInsertJointDenseBarObO(Range *range, int) const
{
    const std::vector<Hoop *> hoops = hoopsOf(*range);
    if (hoops.empty())
        return;
    const double below = hoops.front()->height() - range->spacing();
    const double above = hoops.back()->height() + range->spacing();

    std::vector<double> heights;
    if (isNotAbove(range->getRange().min, below))
        heights.push_back(below);
    for (std::size_t i = 0; i < hoops.size(); ++i) {
        if (i > 0)
            heights.push_back((hoops[i - 1]->height() + hoops[i]->height()) / 2);
        heights.push_back(hoops[i]->height());
    }
    if (isNotAbove(above, range->getRange().max))
        heights.push_back(above);

    fillGaps(*range, *hoops.front(), heights, calcJointDenseBaseSpace());
}
