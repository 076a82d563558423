#pragma once

#include "host/HostExport.h"

/// One line of a member's bar list: so many equal bars.
class KRSHOST_EXPORT IKRSBar
{
public:
    enum StraightBarKind { NoStraightBar = 0, Dowel = 1, MainBar = 2 };
    /// The kinds between the two tell where in the column the hoops lie.
    enum HoopBarKind { NoHoop = 0, FirstHoopKind = 1, LastHoopKind = 6 };

    virtual ~IKRSBar() = default;

    virtual int straightBarKind() const = 0;
    virtual int hoopBarKind() const = 0;
    /// Not 0 for a straight bar that no calculation may replace.
    virtual int keptMark() const = 0;
    /// Whether the user has asked for the bar to outlast calculations.
    virtual bool isKeptOnRebuild() const = 0;
};

/// The bars that are to be cut for one member.
class KRSHOST_EXPORT IKRSBars
{
public:
    virtual ~IKRSBars() = default;

    virtual int count() const = 0;
    /// Null when there is no such bar. Valid until the list next changes.
    virtual const IKRSBar *item(int index) const = 0;
    virtual void remove(int index) = 0;
    /// Releases the list as it stands for cutting.
    virtual void commit() = 0;
};
