#pragma once

#include "embedded/model/Objects.h"
#include "host/model/IHDWModel.h"

#include <unordered_map>

namespace embedded {

/// Owns the drawing objects that are in the model, and finds them by id and by place.
class KRSHOST_EXPORT DrawObjTable final : public IHDWDrawObjTable
{
public:
    DrawObjTable();
    ~DrawObjTable() override;
    Q_DISABLE_COPY_MOVE(DrawObjTable)

    DrawObj *findDrawObj(qint64 id) const override;
    void queryInBox(QList<IHDWEObject *> &found, const QSet<qint64> &elementTypes,
                    const znt::CBox3d &box, bool autoCalc, double tolerance) const override;
    double elevationAt(const IHDWShape *shape, const znt::CVec2d &point, Face face, bool, bool,
                       int) const override;

    /// In ascending id.
    std::vector<DrawObj *> all() const;

    /// An object's shape must stay the same from insert() to take().
    void insert(std::unique_ptr<DrawObj> object);
    std::unique_ptr<DrawObj> take(const DrawObj &object);

private:
    struct SpatialIndex;

    std::unordered_map<qint64, std::unique_ptr<DrawObj>> m_objects;
    std::unique_ptr<SpatialIndex> m_index;
    /// The bars of a column ask for it one after another.
    mutable DrawObj *m_lastFound = nullptr;
};

} // namespace embedded
