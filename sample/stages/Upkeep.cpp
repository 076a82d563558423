#include "host/model/PropertyKeys.h"
#include "sample/Frame.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"

#include <map>

namespace sample {

void addFrame(const Job &job)
{
    addBeamsAndFootings(job.project, job.building);

    using BeamHeight = KRSColumnAutoCalcBeamHeight;
    std::map<QStringList, int> columnsWith;
    for (IHDWElementDrawObj *column : job.building.columns()) {
        const double net = BeamHeight::calcNetHeight(column, BeamHeight::GetBeamHeight(column));
        ++columnsWith[{column->properties()->getString(PropertyKey::ColumnBeamHeight),
                       column->properties()->getString(PropertyKey::ColumnFoundationThickness),
                       QString::number(net)}];
    }

    report::heading(QStringLiteral("Automatic values (XL: sloped beam, YX: uneven foundation)"));
    std::vector<QStringList> rows{{QStringLiteral("beam height"), QStringLiteral("foundation"),
                                   QStringLiteral("net height"), QStringLiteral("columns")}};
    for (const auto &[values, count] : columnsWith)
        rows.push_back(values + QStringList{QString::number(count)});
    report::table(rows);
}

} // namespace sample
