/*
 * Turns clusters and bar lists into lines of text, so that a test can compare whole states and see
 * which line differs.
 */
#include "tests/support/Clusters.h"

#include "tests/support/Matchers.h"

namespace {

QString lineOf(const embedded::ListedBar &bar)
{
    return "%1 %2%3 %4 #%5 %6"_qs.arg(bar.count)
        .arg(bar.grade())
        .arg(bar.diameter)
        .arg(bar.length)
        .arg(bar.picture)
        .arg(bar.parameters);
}

QString lineOf(const NXBCustomBarLineEntity &entity)
{
    QString line = "  entity %1"_qs.arg(entity.getID());
    // The points of all polylines run on in one line, with no mark where the next polyline starts.
    for (const auto &polyline : entity.barFace()) {
        for (const znt::CVec3d &point : polyline)
            line += " (%1 %2 %3)"_qs.arg(point.x).arg(point.y).arg(point.z);
    }
    return line;
}

} // namespace

std::unique_ptr<NXBBarLineCluster> clusterOf(const IHDWElementDrawObj *column)
{
    return embedded::Project::of(*column).clusterStore()->createCluster(column->id(),
                                                                        column->elementType());
}

QStringList stateOf(const NXBBarLineCluster &cluster)
{
    QStringList lines;
    for (int i = 0; i < cluster.getCount(); ++i) {
        // A group of another class makes this cast throw rather than be left out.
        const auto &group = dynamic_cast<const KRSColumnBarLineGroup &>(*cluster.getGroup(i));
        // The five texts go in with a single arg() call, so a percent sign in a remark, say "%4",
        // is not taken for a place to fill.
        lines << "group %1 type %2: %3 [%4] [%5] [%6] [%7]"_qs.arg(group.getGroupID())
                     .arg(group.getBarPosType())
                     .arg(lineOf(embedded::ListedBar::of(group)), group.getCountExpr(),
                          group.getRemark(), group.getEdoIds(), group.SBEBarIds());
        for (int j = 0; j < group.getCount(); ++j)
            lines << lineOf(*group.getEntity(j));
    }
    return lines;
}

QStringList linesOf(const QVector<embedded::ListedBar> &bars)
{
    QStringList lines;
    for (const embedded::ListedBar &bar : bars)
        lines << lineOf(bar);
    return lines;
}

QStringList linesOf(embedded::BarList list)
{
    // The commit is made on the parameter, which is passed by value, so that bars not yet
    // committed are listed too.
    list.commit();
    return linesOf(list.committed());
}
