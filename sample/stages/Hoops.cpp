/*
 * Densifies the hoops of the checked columns and shows the effect on the first of them. That
 * column is laid out, densified and restored, with a table row taken after each state, before all
 * the columns are densified for good. Each row comes from a cluster created at that moment, so the
 * order of the calls decides what it shows.
 */
#include "host/calc/BarPosTypes.h"
#include "host/calc/KRSHoopBarLineEntity.h"
#include "host/calc/NXBBarLineCluster.h"
#include "sample/Detailing.h"
#include "sample/Progress.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"

namespace sample {
namespace {

/// The column's hoops between the floor and the beams.
QStringList shaftRow(const Job &job, const IHDWElementDrawObj &column, const QString &title)
{
    const auto cluster =
        job.project.clusterStore()->createCluster(column.id(), column.elementType());
    // Without a cluster the loop does not run, and the row holds just its title; the table leaves
    // its other cells blank.
    for (int i = 0; cluster && i < cluster->getCount(); ++i) {
        const NXBBarLineGroup &group = *cluster->getGroup(i);
        // The first entity stands for its group. The first group that matches gives the row, and
        // later ones are not looked at.
        const auto *hoops = dynamic_cast<const KRSHoopBarLineEntity *>(group.getEntity(0));
        if (!hoops || group.getBarPosType() != BarPosType::ShaftHoop)
            continue;
        return {title,
                QString::number(group.getBarsCount()),
                QString::number(hoops->span().min, 'f', 0),
                QString::number(hoops->span().max, 'f', 0),
                QString::number(hoops->totalLength() / MillimetresPerMetre, 'f', 1),
                group.getRemark()};
    }
    return {title};
}

} // namespace

void densify(const Job &job, const QList<IHDWElementDrawObj *> &columns)
{
    // Nothing to show or densify, and first() below needs a column.
    if (columns.isEmpty())
        return;
    const IHDWElementDrawObj &shown = *columns.first();
    std::vector<QStringList> rows{{QString(), QStringLiteral("hoops"), QStringLiteral("from"),
                                   QStringLiteral("to"), QStringLiteral("metres"),
                                   QStringLiteral("remark")}};
    rows.push_back(shaftRow(job, shown, QStringLiteral("laid out")));
    densifyColumn(job.project, shown);
    rows.push_back(shaftRow(job, shown, QStringLiteral("densified")));
    // Puts the shown column back, so that the loop below densifies it once, from the same state as
    // the others.
    restoreColumn(job.project, shown);
    rows.push_back(shaftRow(job, shown, QStringLiteral("restored")));

    forEachShowingProgress(QStringLiteral("Densifying"), columns,
                           [&job](const auto *column) { densifyColumn(job.project, *column); });

    report::heading(
        QStringLiteral("Shaft hoops of %1, densified along its laps").arg(shown.element()->name()));
    report::table(rows);
}

} // namespace sample
