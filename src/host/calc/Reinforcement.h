#pragma once

#include "host/HostExport.h"

#include <vector>

class IHDWElementDrawObj;
class IHDWService;

/// The values of the property "Position" of a slab's bar.
struct SlabBarPosition
{
    enum : int { Bottom = 0, Temperature = 3 };
};

/// Finds the reinforcement that is drawn as objects of its own.
class KRSHOST_EXPORT NXBReinfInfoOperator
{
public:
    explicit NXBReinfInfoOperator(IHDWService *service) : m_service(service) {}

    /// The bars of the slab in ascending id; without `withAllParts`, only the first part of each.
    void getRelatedReinfEdos(const IHDWElementDrawObj *slab,
                             std::vector<IHDWElementDrawObj *> &bars, bool withAllParts) const;

private:
    IHDWService *m_service;
};

/// The lines along which the bars of a beam are laid out.
class KRSHOST_EXPORT KRSBarArrangeReflineOperator
{
public:
    /// The beam may be gone already.
    static void deleteReferenceLinesByOwnerId(IHDWService *service, qint64 beamId);
};
