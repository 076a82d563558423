#pragma once

#include "straightbar/ModelExport.h"

#include <vector>

class IHDWElementDrawObj;

/// The checks before a calculation of columns. Each takes the columns that are not fully marked out
/// of the list, whatever the user then answers, and gives true when the calculation may go on.
class KRSMODEL_EXPORT KRSColumnCalculateChecker
{
public:
    static bool ColumnAllMarkCheck(std::vector<IHDWElementDrawObj *> &columns);
    /// Also reports columns under a sloped beam or on an uneven foundation, but leaves them in.
    static bool ColumnCheckAll(std::vector<IHDWElementDrawObj *> &columns);
};
