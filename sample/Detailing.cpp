#include "sample/Detailing.h"

#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"

namespace sample {

Detailing detailingOf(const IHDWElementDrawObj &)
{
    return {};
}

void calculateColumn(embedded::Project &project, IHDWElementDrawObj &column,
                     const Detailing &detailing)
{
    shapeBars(project, column, detailing);
    KRSColumnStraightBarAnalyzer(&project, false).calculate(&column, false);
}

} // namespace sample
