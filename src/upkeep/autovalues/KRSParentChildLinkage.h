#pragma once

#include "host/model/HDWParentChildLinkage.h"
#include "straightbar/ModelExport.h"

#include <set>

/// Renews the automatic values of the columns that the operated members touch before an operation
/// or after it. An operated column is not renewed for its own sake.
class KRSMODEL_EXPORT KRSParentChildLinkage final : public PVLParentChildLinkage
{
public:
    KRSParentChildLinkage(IHDWModel *model, IHDWService *service);

    void beginOperate(std::vector<IHDWElementDrawObj *> objects) override;
    void endOperate(std::vector<IHDWElementDrawObj *> objects) override;

private:
    void collect(const std::vector<IHDWElementDrawObj *> &objects);

    std::set<qint64> m_beamHeightIds;
    std::set<qint64> m_foundationThicknessIds;
};
