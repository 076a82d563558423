/*
 * Checks columns before a calculation and puts all that is found into one list of rows, so that
 * the user is asked once. Columns that are not fully marked leave the caller's list, while the
 * other two checks shorten only copies of it.
 */
#include "upkeep/checks/KRSColumnCalculateChecker.h"

#include "upkeep/checks/CheckReport_p.h"
#include "upkeep/checks/ColumnDefects_p.h"

namespace {

/// Takes the columns with the defect out of the list. Their rows are sorted as text.
ErrorRows takeAndReport(CheckedMembers &columns, const ColumnDefect &defect)
{
    ErrorRows rows =
        rowsAbout(takeOut(columns, defect.isFoundIn), ErrorKind::ColumnCheck, defect.message);
    // As ids are compared as text, two columns of the same name with ids 9 and 10 come out with 10
    // first.
    std::sort(rows.begin(), rows.end(),
              [](const ErrorEDOInfo &a, const ErrorEDOInfo &b) { return a.message < b.message; });
    return rows;
}

ErrorRows splitColumnsByMarkState(CheckedMembers &columns)
{
    return takeAndReport(columns, NotFullyMarked);
}

ErrorRows checkSlopedTopBeamColumns(CheckedMembers columns)
{
    return takeAndReport(columns, SlopedTopBeam);
}

ErrorRows checkUnevenFoundationColumns(CheckedMembers columns)
{
    return takeAndReport(columns, UnevenFoundation);
}

} // namespace

bool KRSColumnCalculateChecker::ColumnAllMarkCheck(std::vector<IHDWElementDrawObj *> &columns)
{
    return confirmOrReport(splitColumnsByMarkState(columns),
                           u"校核含未完全标记柱，点“是”继续，点“否”查看出错构件！");
}

bool KRSColumnCalculateChecker::ColumnCheckAll(std::vector<IHDWElementDrawObj *> &columns)
{
    // Copied before the first check shortens the list, so that a column that is not fully marked
    // is still tested for the other defects. One column can thus have three rows.
    const CheckedMembers given = columns;
    ErrorRows rows = splitColumnsByMarkState(columns);
    for (const ErrorRows &group :
         {checkSlopedTopBeamColumns(given), checkUnevenFoundationColumns(given)}) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return confirmOrReport(rows, u"校核含未完全标记的柱/柱顶为斜梁的柱/柱底为基础不平的柱，\r\n"
                                 u"点“是”继续，点“否”查看出错构件！");
}
