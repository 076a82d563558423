/*
 * Lists, edits, connects and marks the straight bars of the building's columns, and reports each
 * result as a table. Bars are not kept between steps: barsOf asks the shared bar store for them by
 * the ids of their owners whenever a table or an operation needs them. The store must therefore be
 * bound to the job's project while these stages run.
 */
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace sample {
namespace {

using Bar = IKRSColumnStraightBar;

// Joins the bars of the columns in the order of the columns. A column without bars adds nothing,
// and an empty list gives an empty result.
QVector<Bar *> barsOf(const QList<IHDWElementDrawObj *> &columns)
{
    QVector<Bar *> bars;
    for (const IHDWElementDrawObj *column : columns)
        bars += KRSColumnStraightBarManager::instance()->findByOwnerId(column->id());
    return bars;
}

// The question is passed as a pointer to a member function, so one helper serves each yes-or-no
// column of the table in connectAndMark.
QString countOf(const QVector<Bar *> &bars, bool (Bar::*has)() const)
{
    return QString::number(std::count_if(bars.begin(), bars.end(), std::mem_fn(has)));
}

} // namespace

void showBars(const Job &job)
{
    embedded::DrawObj &column = job.building.column(0, 0, 0);
    QVector<Bar *> bars = barsOf({&column});
    // Sorted here so that the rows follow the position numbers, whatever order the store gives.
    std::sort(bars.begin(), bars.end(),
              [](const Bar *a, const Bar *b) { return a->postionNo() < b->postionNo(); });

    report::heading(QStringLiteral("Bars of %1 on floor 1").arg(column.element()->name()));
    std::vector<QStringList> rows{{QStringLiteral("no."), QStringLiteral("x"), QStringLiteral("y"),
                                   QStringLiteral("diameter"), QStringLiteral("pile")}};
    for (const Bar *bar : qAsConst(bars)) {
        const znt::CVec2d at = KRSColumnStraightBarCommon::straightBarWorldInsertPoint(bar);
        rows.push_back({QString::number(bar->postionNo()), QString::number(at.x, 'f', 0),
                        QString::number(at.y, 'f', 0), QString::number(bar->diameter()),
                        bar->isHighPile() ? QStringLiteral("high") : QStringLiteral("low")});
    }
    report::table(rows);
}

void editSection(const Job &job)
{
    embedded::DrawObj &column = job.building.column(0, 0, 0);
    std::vector<QStringList> rows{
        {QStringLiteral("after"), QStringLiteral("bars"), QStringLiteral("diameter")}};
    // Looks the bars up again on each call, so that a row shows the state after its command and
    // holds no pointer from before it. The column must have at least one bar, because first()
    // needs one.
    const auto addRow = [&](const QString &command) {
        const QVector<Bar *> bars = barsOf({&column});
        rows.push_back(
            {command, QString::number(bars.size()), QString::number(bars.first()->diameter())});
    };

    // One bar more on each side than BarsPerSide, so that the number of bars changes visibly along
    // with the section.
    job.project.setSection(*column.element(), embedded::Section::rectangular(ColumnSize, ColumnSize,
                                                                             BarsPerSide + 1, 28));
    addRow(QStringLiteral("edit"));
    job.project.undo();
    addRow(QStringLiteral("undo"));
    job.project.redo();
    addRow(QStringLiteral("redo"));
    // The second undo leaves the column with its earlier section, which the later stages then work
    // on. Without it they would go on with the edited one.
    job.project.undo();
    addRow(QStringLiteral("undo"));

    report::heading(QStringLiteral("Editing its section"));
    report::table(rows);
}

void connectAndMark(const Job &job)
{
    {
        // One edit spans both operations, and the block closes it before the table is filled.
        // Connecting comes first, so that marking sees the links.
        const embedded::Edit edit = job.project.edit();
        const QVector<Bar *> bars = barsOf(job.building.columns());
        KRSColumnStraightBarConnectOperation::autoConnectStraightBar(
            {bars.begin(), bars.end()}, LinkRadius, /*showProgress=*/true, /*upFirst=*/true,
            /*markOnMismatch=*/false);
        KRSColumnStraightBarAutoMarkOperation::autoMark(LinkRadius, job.building.columns());
    }

    report::heading(QStringLiteral("Connection and marks"));
    std::vector<QStringList> rows{{QStringLiteral("floor"), QStringLiteral("bars"),
                                   QStringLiteral("links up"), QStringLiteral("top bends"),
                                   QStringLiteral("dowels")}};
    // Floors count from 0 in the code and from 1 in the table: floor 0 is printed as 1.
    for (int floor = 0; floor < job.building.size().floors; ++floor) {
        const QVector<Bar *> bars = barsOf(job.building.columnsOn(floor));
        rows.push_back({QString::number(floor + 1), QString::number(bars.size()),
                        countOf(bars, &Bar::hasUpStraightBar), countOf(bars, &Bar::hasTopBend),
                        countOf(bars, &Bar::hasDowelBar)});
    }
    report::table(rows);
}

} // namespace sample
