#pragma once

// The upper end of a bar is closed by a link to the bar above or by a top bend, the lower end by a
// link to the bar below or by a dowel.

/// How many ends of a bar are closed.
enum class EnStraightBarMarkState : int { Unmarked = -1, PartlyMarked = 0, FullyMarked = 1 };

/// How many of a column's upper bar ends, and how many of its lower ones, are closed.
enum class EnColumnMarkedState : int {
    AllUpperAllLower = 0,
    NoUpperNoLower = 1,
    AllUpperNoLower = 2,
    AllUpperSomeLower = 3,
    SomeUpperNoLower = 4,
    SomeUpperSomeLower = 5,
    SomeUpperAllLower = 6,
    NoUpperSomeLower = 7,
    NoUpperAllLower = 8,
};

enum class EnColumnConnectState : int { NoBarAbove = 0, SamePile = 1, OtherPile = 2 };

/// Which diameter a bar is made with when the bar above it is thicker.
enum KRSDiamDiffMode : int { DiamDiffTakeUpper = 1, DiamDiffKeepOwn = 2 };

enum class EnUpDiamMode : int {
    NoBarAbove = 0,
    Same = 1,
    ThickerAndTaken = 2, ///< this bar takes the diameter of the one above
    Thicker = 3,
    Thinner = 4,
};

enum class EnDownDiamMode : int {
    NoBarBelow = 0,
    Same = 1,
    Thinner = 2,
    ThinnerButTaking = 3, ///< the bar below takes the diameter of this one
    Thicker = 4,
};
