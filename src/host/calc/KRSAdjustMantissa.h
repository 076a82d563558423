#pragma once

#include "host/HostExport.h"

/// Rounds lengths to the unit in which they are cut or drawn.
class KRSHOST_EXPORT KRSAdjustMantissa
{
public:
    /// Any other value counts as the first of its list.
    enum UnitType { Millimetre = 0, Centimetre = 1, FiveMillimetres = 2 };
    enum RoundType { Nearest = 0, Up = 1, Down = 2 };

    KRSAdjustMantissa(int unitType, int roundType) : m_unitType(unitType), m_roundType(roundType) {}

    /// Millimetres in, millimetres out.
    int adjustMantissa(int length) const;

private:
    int m_unitType;
    int m_roundType;
};
