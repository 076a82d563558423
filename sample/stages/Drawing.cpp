#include "display/DisplayItems.h"
#include "display/KRSSaveDataForAutomaticTest.h"
#include "embedded/platform/WholeFile.h"
#include "embedded/view/AttributeList.h"
#include "embedded/view/Svg.h"
#include "host/model/PropertyKeys.h"
#include "host/view/PVLDisplayUnits.h"
#include "sample/Display.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"

namespace sample {
namespace {

constexpr int BeamColor = 0x8C6E50;
/// The square that a bar takes with its marks, and the one that it is enlarged to, in millimetres.
constexpr znt::CVec2d BarMarksCentre{2, -21};
constexpr double BarMarksSize = 78;
constexpr double InsetSize = ColumnSize / 2;
constexpr int CloseUpPixels = 1200;

/// The highest floor with the thicker bars, where the most marks apply.
int floorToShow(const Building &building)
{
    return (building.size().floors - 1) / 2;
}

embedded::DrawObj &columnToShow(const Building &building)
{
    return building.column(floorToShow(building), 0, 0);
}

/// Fills in what a detailer would have entered for the marks to show.
void labelColumns(const Job &job, int floor)
{
    const embedded::Edit edit = job.project.edit();
    for (const IHDWElementDrawObj *column : job.building.columnsOn(floor)) {
        IHDWProperties &properties = *column->element()->properties();
        properties.setString(PropertyKey::CalcClassification, QStringLiteral("框架"));
        properties.setString(PropertyKey::ColumnHoopClassification, QStringLiteral("默认"));
    }
}

/// The library draws columns only; the host's own unit does for the beams between them.
void addBeamUnit(embedded::Viewer &viewer)
{
    auto unit = std::make_unique<PVLGeoDisplayUnitCanUseBodyIn2dCase>();
    unit->fixedColor = BeamColor;
    embedded::Viewer::Units units;
    units.push_back(std::move(unit));
    viewer.addUnits(std::move(units), &isBeamElementType);
}

/// The smallest marks need enlarging: those of one bar are shown in the empty middle of the column.
embedded::Inset insetFor(const embedded::DrawObj &column)
{
    const auto square = [](const znt::CVec2d &centre, double side) {
        return znt::CBox2d{centre, centre}.Grown(side / 2);
    };
    const znt::CVec2d bar = KRSColumnStraightBarCommon::straightBarWorldInsertPoint(
        KRSColumnStraightBarManager::instance()->straightBarItemByOwnerId(column.id(), 0));
    return {square(bar + BarMarksCentre, BarMarksSize),
            square(column.shape()->planPolygon(true)->Box().Center(), InsetSize)};
}

void writePicture(const Job &job, const QString &name, const QByteArray &svg,
                  const QString &caption)
{
    const QString path = job.outputFolder.filePath(name);
    embedded::WholeFile file(path);
    if (!file.write(svg) || !file.commit())
        throw Failure(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    report::line(QStringLiteral("wrote %1: %2").arg(path, caption));
}

} // namespace

void drawPictures(const Job &job)
{
    const int floor = floorToShow(job.building);
    embedded::Viewer &viewer = job.project.viewer();
    job.project.setCurrentFloor(job.building.floor(floor));
    labelColumns(job, floor);
    addBeamUnit(viewer);
    report::heading(QStringLiteral("Drawings"));

    // The marks of single bars are too small for a whole floor.
    viewer.setView({{DisplayItem::Bars, DisplayItem::ColumnNumber, DisplayItem::BottomLeftPile,
                     DisplayItem::FullMark}});
    writePicture(job, QStringLiteral("plan.svg"), embedded::toSvg(viewer.nodes()),
                 QStringLiteral("floor %1").arg(floor + 1));

    viewer.setView(fullView());
    const embedded::DrawObj &column = columnToShow(job.building);
    writePicture(job, QStringLiteral("column.svg"),
                 embedded::toSvg({viewer.nodeOf(column)}, insetFor(column), CloseUpPixels),
                 QStringLiteral("%1 with its bars and marks").arg(column.element()->name()));
}

void dumpColumnState(const Job &job)
{
    embedded::DrawObj &column = columnToShow(job.building);
    embedded::AttributeList proxy;
    job.project.model()->setSelected(column, true);
    KRSSaveDataForAutomaticTest().saveKRSDataForAutomaticTesting(&job.project, &proxy);
    job.project.model()->setSelected(column, false);

    report::heading(
        QStringLiteral("State of %1 for automated checking").arg(column.element()->name()));
    constexpr std::size_t MostRows = 11;
    const auto &attributes = proxy.attributes();
    const std::size_t shown = std::min(MostRows, attributes.size());
    std::vector<QStringList> rows{{QStringLiteral("key"), QStringLiteral("value")}};
    for (std::size_t i = 0; i < shown; ++i)
        rows.push_back({attributes[i].key, attributes[i].value});
    report::table(rows);
    report::line(QStringLiteral("and %1 more").arg(attributes.size() - shown));
}

} // namespace sample
