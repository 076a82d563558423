#pragma once

#include "straightbar/ModelExport.h"

#include <QList>

class IHDWElementDrawObj;

class KRSMODEL_EXPORT KRSColumnStraightBarAutoMarkOperation
{
public:
    /// Links what can be linked and closes every other end with a top bend or a dowel. It goes
    /// column by column, so an end closed for one column is no longer free for a later one.
    static void autoMark(double radius, const QList<IHDWElementDrawObj *> &columns);
    /// Removes the columns' marks, and their links from both sides.
    static void clearMark(const QList<IHDWElementDrawObj *> &columns);
};
