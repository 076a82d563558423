#pragma once

#include "straightbar/ModelExport.h"

#include <QString>

#include <vector>

class IHDWElementDrawObj;
class IKRSProject;

/// Questions about beams, and the checks before their calculation.
class KRSMODEL_EXPORT KRSBeamModelCommon
{
public:
    // Each check takes the beams that fail out of the list, whatever the user then answers, and
    // gives true when the calculation may go on.
    static bool beamCheckEmptyCalcResult(std::vector<IHDWElementDrawObj *> &beams,
                                         IKRSProject *project);
    static bool beamCheckEmptySpan(std::vector<IHDWElementDrawObj *> &beams);

    /// The first run of digits; -1 without one, 0 when it is too long for an int.
    static int findFirstNumberOfString(const QString &text);

    // All three are false for anything but a beam.
    /// The axis of some part is curved.
    static bool isArcBeam(IHDWElementDrawObj *beam);
    /// The ends of some part are at different elevations, however gentle the slope.
    static bool isObliqueBeam(IHDWElementDrawObj *beam);
    /// Some part is not parallel to the one before it.
    static bool isTruncBeam(IHDWElementDrawObj *beam);
};
