#pragma once

#include "host/HostExport.h"
#include "host/geometry/Vectors.h"

#include <memory>
#include <vector>

class NXBBarLineGroup;

/// The 3D lines of one straight bar, or of all the hoops that lie one above the other.
class KRSHOST_EXPORT NXBCustomBarLineEntity
{
public:
    enum EntityType { HoopEntity = 1, StraightBarEntity = 3 };
    using Polyline = std::vector<znt::CVec3d>;

    virtual ~NXBCustomBarLineEntity() = default;
    Q_DISABLE_COPY_MOVE(NXBCustomBarLineEntity)

    virtual int entityType() const = 0;
    /// Takes a copy of what an entity of its own type holds; its id and its group stay.
    virtual void assign(const NXBCustomBarLineEntity &source) = 0;

    /// Unique within the group; 0 until the entity is added to it.
    int getID() const { return m_id; }
    /// Null once the entity has been taken out of its group.
    NXBBarLineGroup *getOwnerGroup() const { return m_group; }
    /// That of the group, in whole millimetres.
    int getDiameter() const;

    /// The lines as they are drawn; made on first use, and kept until they are cleared.
    const std::vector<Polyline> &barFace() const;
    void clearBarFace() { m_face.clear(); }

protected:
    explicit NXBCustomBarLineEntity(NXBBarLineGroup *group) : m_group(group) {}
    virtual std::vector<Polyline> buildBarFace() const = 0;

private:
    friend class NXBBarLineGroup;

    NXBBarLineGroup *m_group;
    int m_id = 0;
    mutable std::vector<Polyline> m_face;
};

/// An empty entity for the group, still to be added to it; null for an unknown type.
KRSHOST_EXPORT std::unique_ptr<NXBCustomBarLineEntity> createEntityObject(int entityType,
                                                                          NXBBarLineGroup *group);
