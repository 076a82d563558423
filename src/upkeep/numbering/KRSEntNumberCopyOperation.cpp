/*
 * Carries column numbers from selected objects to the columns that stand in line with them on
 * another floor. A box query finds the candidates, an exact test of the outlines picks among them,
 * and copyEdoNumber writes the number with a suffix taken from the candidate's place in the list.
 * The number is copied as its three parts where these make it up, and as one text otherwise.
 */
#include "upkeep/numbering/KRSEntNumberCopyOperation.h"

#include "host/geometry/Algorithms2d.h"
#include "host/model/IHDWProperties.h"
#include "host/model/IHDWService.h"
#include "host/model/PropertyKeys.h"
#include "straightbar/common/ColumnGeometry_p.h"

using namespace PropertyKey;

namespace {

/// The columns of the floor whose boxes meet the object's in plan. Tie columns are left out.
QList<IHDWElementDrawObj *> columnsInLineWith(const IHDWElementDrawObj *object,
                                              const IHDWFloor &floor, IHDWModel &model)
{
    const znt::CBox3d *box = boxOf(object);
    if (!box)
        return {};
    // The plan extent of the source is kept and its height replaced by that of the floor, whose
    // elevations are in metres: a base of 3 and a height of 3.3 give a window from 3000 to 6300.
    const znt::CBox3d window =
        box->WithElevations(floor.baseElevation() * MillimetresPerMetre,
                            (floor.baseElevation() + floor.height()) * MillimetresPerMetre);
    QList<IHDWEObject *> found;
    model.drawObjTable()->queryInBox(found, {ElementType::Column}, window, false,
                                     ColumnQueryTolerance);

    QList<IHDWElementDrawObj *> columns;
    for (IHDWEObject *each : qAsConst(found)) {
        IHDWElementDrawObj *column = asDrawObj(each);
        // The floor is compared as well, because a column of the floor below or above may reach
        // into the window.
        if (isColumnElementType(column) && column->floor()->id() == floor.id())
            columns.append(column);
    }
    return columns;
}

bool overlapInPlan(const IHDWElementDrawObj *a, const IHDWElementDrawObj *b)
{
    using Position = KRSPosition2dAlgorithm;
    const auto position = Position::polyPolyPosition(outlineOf(a).get(), outlineOf(b).get());
    // An outline that cannot be judged counts as no overlap, so its column gets no number.
    return position != Position::PolygonsInvalid && position != Position::PolygonsApart;
}

} // namespace

void KRSEntNumberCopyOperation::copySelectEdoNumberToOtherFloor(
    IHDWService *service, const std::set<IHDWElementDrawObj *> &selected, IHDWFloor *floor,
    bool force)
{
    if (!service || !floor)
        return;
    for (IHDWElementDrawObj *source : selected) {
        const QList<IHDWElementDrawObj *> targets =
            columnsInLineWith(source, *floor, *service->model());
        // The index counts box hits, including those that fail the outline test. If just the
        // second of two candidates overlaps, KZ1 arrives there as KZ1-1.
        for (int index = 0; index < targets.size(); ++index) {
            if (overlapInPlan(source, targets[index]))
                copyEdoNumber(source, targets[index], index, force);
        }
    }
}

void KRSEntNumberCopyOperation::copyEdoNumber(IHDWElementDrawObj *source,
                                              IHDWElementDrawObj *target, int index, bool force)
{
    const IHDWProperties &from = *source->properties();
    IHDWProperties &to = *target->properties();
    if (!force && !to.getString(CodeNumber).isEmpty())
        return;

    // The values are read before the first write, since on the source's own floor the target can
    // be the source itself.
    const QString number = from.getString(CodeNumber);
    const QString pre = from.getString(CodeNumberPre);
    const QString content = from.getString(CodeNumberContent);
    const QString after = from.getString(CodeNumberAfter);
    const QString suffix = index > 0 ? QStringLiteral("-%1").arg(index) : QString();

    // With KZ, 1 and a making up KZ1a, index 2 stores the content 1-2 between the unchanged KZ and
    // a. The whole number is reset last, when its parts are in place.
    if (pre + content + after == number) {
        to.setString(CodeNumberContent, content + suffix, true);
        to.setString(CodeNumberPre, pre, true);
        to.setString(CodeNumberAfter, after, true);
        to.reset(CodeNumber);
        return;
    }
    QString middle = number;
    extractNumber(middle, pre, after);
    // An unchanged middle means that nothing was stripped, so the suffix goes to the end: KZ1b
    // with the parts KZ and a becomes KZ1b-2.
    to.setString(CodeNumber, middle == number ? number + suffix : pre + middle + suffix + after,
                 true);
}

void KRSEntNumberCopyOperation::extractNumber(QString &number, const QString &pre,
                                              const QString &after)
{
    // A number that fits just one of the two texts stays whole. An empty text strips nothing.
    if (!number.startsWith(pre) || !number.endsWith(after))
        return;
    number.remove(0, pre.size());
    // It is no longer there when the two overlapped.
    if (number.endsWith(after))
        number.chop(after.size());
}
