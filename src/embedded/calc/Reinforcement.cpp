/*
 * Keeps the reference lines of beams and the links between slabs and their bars, all keyed by
 * object id, and serves the host's operators from them. Lines change through the journal, while
 * the link maps only grow and each lookup asks the model whether the object still exists. The
 * operators reach this data by casting the service to a Project; with any other service they find
 * or delete nothing.
 */
#include "host/calc/Reinforcement.h"

#include "embedded/model/Project.h"
#include "host/model/PropertyKeys.h"

namespace embedded {

// One swap both makes and reverts the change, as m_other holds whichever lines are not in force.
// The reference survives rehashing of the map but not erasure of its entry, so entries are emptied
// and never erased.
class Reinforcement::LinesChange final : public Change
{
public:
    LinesChange(znt::Curve2dList &lines, znt::Curve2dList other)
        : m_lines(lines), m_other(std::move(other))
    {}

    void exchange() override { m_lines.swap(m_other); }

private:
    znt::Curve2dList &m_lines;
    znt::Curve2dList m_other;
};

znt::Curve2dList Reinforcement::referenceLinesOf(qint64 beamId) const
{
    const auto found = m_referenceLines.find(beamId);
    return found == m_referenceLines.end() ? znt::Curve2dList() : found->second;
}

void Reinforcement::setReferenceLines(qint64 beamId, znt::Curve2dList lines)
{
    // Equal lines leave no step in the journal. Clearing a beam that has none therefore does
    // nothing, not even add a map entry.
    if (lines != referenceLinesOf(beamId)) {
        m_model.journal().perform(
            std::make_unique<LinesChange>(m_referenceLines[beamId], std::move(lines)));
    }
}

DrawObj *Reinforcement::addSlabBar(DrawObj &slab, Element &element, int position,
                                   const std::vector<ShapePtr> &shapes)
{
    const Edit edit(m_model.journal());
    DrawObj *bar = m_model.addDrawObj(element, *slab.floor(), shapes);
    if (!bar)
        return nullptr;
    m_barIdsBySlab[slab.id()].push_back(bar->id());
    m_slabIdByBar.emplace(bar->id(), slab.id());
    // Every part has properties of its own to set, whereas the maps hold only the first part's id;
    // slabOf goes back to the first part for that reason.
    for (DrawObj *part = bar; part; part = part->nextPart()) {
        part->properties()->setInt(PropertyKey::Position, position);
        part->properties()->reset(PropertyKey::ReinforcementBarOwnerSlab);
    }
    return bar;
}

std::vector<DrawObj *> Reinforcement::barsOf(qint64 slabId) const
{
    std::vector<DrawObj *> bars;
    if (const auto found = m_barIdsBySlab.find(slabId); found != m_barIdsBySlab.end()) {
        for (const qint64 id : found->second) {
            // An id without an object is passed over but stays listed, so a bar that comes back
            // through undo is found again.
            if (DrawObj *bar = m_model.drawObjTable()->findDrawObj(id))
                bars.push_back(bar);
        }
    }
    return bars;
}

DrawObj *Reinforcement::slabOf(const DrawObj &bar) const
{
    const auto found = m_slabIdByBar.find(bar.firstPart()->id());
    return found == m_slabIdByBar.end() ? nullptr
                                        : m_model.drawObjTable()->findDrawObj(found->second);
}

} // namespace embedded

void NXBReinfInfoOperator::getRelatedReinfEdos(const IHDWElementDrawObj *slab,
                                               std::vector<IHDWElementDrawObj *> &bars,
                                               bool withAllParts) const
{
    // Emptied before the checks, so a null slab does not leave the bars of an earlier call.
    bars.clear();
    auto *project = dynamic_cast<embedded::Project *>(m_service);
    if (!project || !slab)
        return;
    for (IHDWElementDrawObj *part : project->reinforcement().barsOf(slab->id())) {
        // Without all parts the step gives null, which ends the loop after the first part.
        for (; part; part = withAllParts ? part->nextPart() : nullptr)
            bars.push_back(part);
    }
}

void KRSBarArrangeReflineOperator::deleteReferenceLinesByOwnerId(IHDWService *service,
                                                                 qint64 beamId)
{
    if (auto *project = dynamic_cast<embedded::Project *>(service))
        project->reinforcement().setReferenceLines(beamId, {});
}
