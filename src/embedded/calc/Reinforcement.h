#pragma once

#include "embedded/model/Shape.h"

#include <unordered_map>

namespace embedded {

class DrawObj;
class Element;
class Model;

/// The reinforcement data of beams and slabs that the host keeps beside their drawing objects.
class KRSHOST_EXPORT Reinforcement
{
public:
    explicit Reinforcement(Model &model) : m_model(model) {}
    Q_DISABLE_COPY_MOVE(Reinforcement)

    /// They stay when their beam is deleted, until somebody deletes them too.
    znt::Curve2dList referenceLinesOf(qint64 beamId) const;
    void setReferenceLines(qint64 beamId, znt::Curve2dList lines);

    /// A bar with one part for each shape, which shows its slab's number. Gives the first part.
    DrawObj *addSlabBar(DrawObj &slab, Element &element, int position,
                        const std::vector<ShapePtr> &shapes);
    /// The first parts, in ascending id.
    std::vector<DrawObj *> barsOf(qint64 slabId) const;
    /// Null for an object that is no slab's bar, or whose slab is gone.
    DrawObj *slabOf(const DrawObj &bar) const;

private:
    class LinesChange;

    Model &m_model;
    std::unordered_map<qint64, znt::Curve2dList> m_referenceLines;
    // No id is used twice, so these two need no undoing: an entry counts while its objects exist.
    std::unordered_map<qint64, std::vector<qint64>> m_barIdsBySlab;
    std::unordered_map<qint64, qint64> m_slabIdByBar;
};

} // namespace embedded
