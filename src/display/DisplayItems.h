#pragma once

#include <QtGlobal>

/// The ids by which the user of a host switches the display units on.
namespace DisplayItem {

enum : qint64 {
    Bars = 2000, ///< their outlines and diameters
    Connections = 2001,
    Dowels = 2002,
    TopBends = 2003,
    UpperDiameters = 2004,
    LowerDiameters = 2005,
    DowelAnchors = 2006,
    PileChanges = 2007,
    Lock = 2008,
    FullMark = 2009,
    BottomLeftPile = 2010,
    PileStateCopy = 2011,
    StraightClassification = 2012,
    ColumnNumber = 2013,
    HoopClassification = 2014,
    CuttingLengths = 2015,
    DetailLengths = 2016,
    PositionNumbers = 2017,

    First = Bars,
    Last = PositionNumbers,
};

} // namespace DisplayItem
