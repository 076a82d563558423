/*
 * Sorts out beams that lack calculated bars or a span count, and judges the shape of a beam from
 * its parts. Both checks take the failing beams out of the caller's list before they ask the user
 * whether to go on. The shape tests share one helper that gives a plan line for each part that has
 * one: the axis serves for curvature and slope, the base line for kinks.
 */
#include "upkeep/checks/KRSBeamModelCommon.h"

#include "host/calc/IKRSBars.h"
#include "host/calc/IKRSProject.h"
#include "host/geometry/Algorithms2d.h"
#include "host/model/IHDWProperties.h"
#include "host/model/PropertyKeys.h"
#include "upkeep/checks/CheckReport_p.h"
#include "upkeep/common/Members_p.h"

#include <QRegExp>

namespace {

/// The ends of a level beam differ by no more than this.
constexpr double MostLevelRise = 0.001; // mm
/// Parts that are in line differ in direction by no more than this.
constexpr double MostKink = 0.01; // rad

// The part is kept beside its line because parts without a line are skipped, so positions in the
// two lists need not match.
struct PartLine
{
    const IHDWElementDrawObj *part;
    znt::CRefPtr<znt::CCurve2d> line;
};

/// Of those parts that have such a line; none for a member that is no beam.
std::vector<PartLine> linesOf(const IHDWElementDrawObj *beam, SectionLine which)
{
    std::vector<PartLine> lines;
    if (!isBeamElementType(beam))
        return lines;
    for (const IHDWElementDrawObj *part : partsOf(*beam)) {
        if (const znt::CRefPtr<znt::CCurve2d> line = lineInPlan(*part, which))
            lines.push_back({part, line});
    }
    return lines;
}

} // namespace

bool KRSBeamModelCommon::beamCheckEmptyCalcResult(std::vector<IHDWElementDrawObj *> &beams,
                                                  IKRSProject *project)
{
    const CheckedMembers failed = takeOut(beams, [project](const IHDWElementDrawObj *beam) {
        // The project must not be null once there is a beam to check. Having no bars object and
        // having one with a count of 0 are the same failure.
        const IKRSBars *bars = project->bars(beam, true);
        return !bars || bars->count() <= 0;
    });
    return confirmOrReport(rowsAbout(failed, ErrorKind::BeamCheck, u"%1（ID 为 %2）梁计算结果为空"),
                           u"校核含计算结果为空的梁，\r\n点“是”继续，点“否”查看出错构件！");
}

bool KRSBeamModelCommon::beamCheckEmptySpan(std::vector<IHDWElementDrawObj *> &beams)
{
    // Only an empty text fails here; a stored "0" passes.
    const CheckedMembers failed = takeOut(beams, [](const IHDWElementDrawObj *beam) {
        return beam->properties()->getString(PropertyKey::SpanCount).isEmpty();
    });
    return confirmOrReport(rowsAbout(failed, ErrorKind::BeamCheck, u"%1（ID 为 %2）梁跨数量为空"),
                           u"校核含跨数量为空的梁，\r\n点“是”继续，点“否”查看出错构件！");
}

int KRSBeamModelCommon::findFirstNumberOfString(const QString &text)
{
    QRegExp digits(QStringLiteral("(\\d+)"));
    // For "KL12(3)" the match is "12" and the result 12. A sign is not part of the match, so "-5"
    // gives 5 and a result of -1 cannot come from the digits.
    return digits.indexIn(text) < 0 ? -1 : digits.cap().toInt();
}

bool KRSBeamModelCommon::isArcBeam(IHDWElementDrawObj *beam)
{
    const std::vector<PartLine> axes = linesOf(beam, &IHDWSectionLineSolidShape::axisLine);
    return std::any_of(axes.begin(), axes.end(), [](const PartLine &axis) {
        using Curve = znt::CCurve2d;
        const Curve::CurveType type = axis.line->Type();
        return type == Curve::Arc || type == Curve::Circle || type == Curve::Ellipse;
    });
}

bool KRSBeamModelCommon::isObliqueBeam(IHDWElementDrawObj *beam)
{
    const std::vector<PartLine> axes = linesOf(beam, &IHDWSectionLineSolidShape::axisLine);
    return std::any_of(axes.begin(), axes.end(), [](const PartLine &axis) {
        // The limit applies to the rise itself and not to the gradient, so a rise of 0.002 mm
        // counts however long the part is.
        return riseAlong(*axis.part, *axis.line) > MostLevelRise;
    });
}

bool KRSBeamModelCommon::isTruncBeam(IHDWElementDrawObj *beam)
{
    const auto isKink = [](const PartLine &previous, const PartLine &next) {
        return !KRSPosition2dAlgorithm::isParallel(*next.line, *previous.line, MostKink,
                                                   znt::g_DistEpsilon);
    };
    const std::vector<PartLine> lines = linesOf(beam, &IHDWSectionLineSolidShape::baseLine);
    // Only neighbouring lines are compared, so a beam with fewer than two lines has no kink. Where
    // a part without a line was skipped, the parts on either side of it are compared with each
    // other.
    return std::adjacent_find(lines.begin(), lines.end(), isKink) != lines.end();
}
