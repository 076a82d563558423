#pragma once

#include "straightbar/ModelExport.h"

#include <QString>

#include <set>

class IHDWElementDrawObj;
class IHDWFloor;
class IHDWService;

/// Copies the numbers of columns to those at the same place on another floor. Unless `force`, a
/// column that has a number keeps it.
class KRSMODEL_EXPORT KRSEntNumberCopyOperation
{
public:
    /// The columns of the floor whose boxes meet that of a selected one in plan are counted from 0,
    /// and those whose outlines overlap it get its number with their count as the index.
    void copySelectEdoNumberToOtherFloor(IHDWService *service,
                                         const std::set<IHDWElementDrawObj *> &selected,
                                         IHDWFloor *floor, bool force);
    /// An index above 0 follows the middle of the number: KZ1a becomes KZ1-2a. A number that is
    /// made of its three parts is copied as those.
    void copyEdoNumber(IHDWElementDrawObj *source, IHDWElementDrawObj *target, int index,
                       bool force);
    /// Strips the two texts off the number if it starts with the one and ends with the other.
    void extractNumber(QString &number, const QString &pre, const QString &after);
};
