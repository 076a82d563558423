/*
 * Writes the column hoop groups of the cluster to an attached debugger as an indented tree, from
 * group through entity and range down to the single hoop. Each level prints its own line and then
 * hands its children to the next level. Nothing in the cluster is changed, and without a debugger
 * no text is formatted.
 */
#include "host/platform/Debugger.h"
#include "jointdense/DebugPrint_p.h"
#include "jointdense/Hoops_p.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"

#include <cstdarg>
#include <cstdio>

using Analyzer = KRSCalcJointDenseBarAnalyzer;

namespace {

/// In characters, with the terminating zero.
constexpr int LineBufferSize = 1024;

const char *hoopPositionName(Position position)
{
    // Indexed by the numeric value of the position, so the order must follow the enum: 4 gives
    // "JointDense", and 8, past the end, gives an empty text.
    static constexpr const char *Names[] = {"Unknown",    "Node",     "HighDense",   "Loose",
                                            "JointDense", "LowDense", "UpFundation", "InFundation"};
    const auto index = std::size_t(position);
    return index < std::size(Names) ? Names[index] : "";
}

// A height without an int value prints as the lowest int, which keeps it apart from a real 0.
int printed(double height)
{
    return roundedToInt(height).value_or(std::numeric_limits<int>::min());
}

} // namespace

void debugPrintW(const char *format, ...)
{
    if (!IsDebuggerPresent())
        return;
    va_list arguments;
    va_start(arguments, format);
    const QString line = QString::vasprintf(format, arguments);
    va_end(arguments);
    OutputDebugStringW(line.left(LineBufferSize - 1).toStdWString().c_str());
}

void debugPrintA(const char *format, ...)
{
    if (!IsDebuggerPresent())
        return;
    char line[LineBufferSize];
    va_list arguments;
    va_start(arguments, format);
    // Cuts after 1023 bytes and still writes the terminating zero.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    OutputDebugStringA(line);
}

void Analyzer::dump() const
{
    // The print functions check this too; here it saves the walk through the cluster.
    if (!IsDebuggerPresent())
        return;
    debugPrintW("Start Dump:\n");
    for (const NXBBarLineGroup *group : hoopGroupsOf(m_cluster)) {
        if (dynamic_cast<const KRSColumnBarLineGroup *>(group)) {
            dumpGroup(group);
            debugPrintW("\n");
        }
    }
    debugPrintW("\n");
}

void Analyzer::dumpGroup(const NXBBarLineGroup *group)
{
    const auto *ofColumn = dynamic_cast<const KRSColumnBarLineGroup *>(group);
    if (!ofColumn || !isGroupOf(NXBCustomBarLineEntity::HoopEntity, *group))
        return;
    // The temporary UTF-8 texts live until the call returns, which is long enough for the
    // formatting.
    debugPrintW("Group ID: %d Param: %s PosType: %d SBEId: %s\n", group->getGroupID(),
                qUtf8Printable(group->getBarPicParam()), group->getBarPosType(),
                qUtf8Printable(ofColumn->SBEBarIds()));
    for (const Entity *entity : entitiesOf(*group))
        dumpEntity(entity);
}

void Analyzer::dumpEntity(const Entity *entity)
{
    debugPrintW("  Entity ID: %d Diameter: %d \n", entity->getID(), entity->getDiameter());
    for (const Range *range : rangesOf(*entity))
        dumpRange(range);
}

void Analyzer::dumpRange(const Range *range)
{
    debugPrintA("    Range: %d -> %d Type: %s(%d) Count: %d\n", printed(range->getRange().min),
                printed(range->getRange().max), hoopPositionName(range->position()),
                int(range->position()), range->getLineItemCount());
    // A hoop's own zone can differ from its range's, as with hoops lent to a foundation range, so
    // both are printed.
    for (const Item *hoop : hoopsOf(*range)) {
        debugPrintA("      Line: %d Type: %s(%d)\n", printed(hoop->height()),
                    hoopPositionName(hoop->position()), int(hoop->position()));
    }
}
