/*
 * Sets up the four-floor project that the tests run on, makes the sections for their columns, and
 * finds, counts or links the bars that the store holds for a column.
 */
#include "tests/support/BuildingTest.h"

#include "straightbar/common/KRSColumnStraightBarCommon.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"

HostTest::HostTest(qint64 firstId) : project(firstId)
{
    for (int i = 0; i < 4; ++i)
        project.addFloor();
    // With the history cleared after the floors are made, a test's first undo cannot take a floor
    // away.
    project.clearHistory();
    project.sinks().dataRefreshRequested = [this](auto *object) { redrawn.push_back(object); };
    project.sinks().stateRefreshRequested = [this](auto *object) { restyled.push_back(object); };
}

embedded::Floor &HostTest::floor(int number)
{
    // Number 1 is index 0. Any number outside 1 to 4 makes at() throw, 0 included, as -1 turns
    // into a huge index.
    return *project.model()->floors().at(std::size_t(number - 1));
}

DrawObj *HostTest::addColumn(embedded::Floor &on, const Section &section, const znt::CVec2d &at)
{
    return project.addColumn(on, at, section);
}

Section HostTest::eightBars(double diameter)
{
    return Section::rectangular(400, 400, 3, diameter);
}

Section HostTest::barsAt(const std::vector<znt::CVec2d> &points, double diameter)
{
    Section section{Section::rectangle(400, 400)};
    for (const znt::CVec2d &point : points) {
        // The first point gets id 1 and index 0, the second id 2 and index 1.
        const int index = int(section.pointBars.size());
        section.pointBars.push_back({index + 1, point, diameter, index});
    }
    return section;
}

QVector<Bar *> BuildingTest::barsOf(const IHDWElementDrawObj *column)
{
    return store().findByOwnerId(column->id());
}

Bar *BuildingTest::onlyBarOf(const IHDWElementDrawObj *column)
{
    // A wrong count fails the test but does not stop it; without bars the result is null.
    EXPECT_EQ(barsOf(column).size(), 1);
    return barsOf(column).value(0);
}

Bar *BuildingTest::barOf(const IHDWElementDrawObj *column, int sectionBarId)
{
    return KRSColumnStraightBarCommon::findStraightBarFromColumnBySBEId(sectionBarId, column);
}

void BuildingTest::link(Bar *lower, Bar *upper)
{
    EXPECT_EQ(KRSColumnStraightBarConnectOperation::createStraightBarConnect(lower, upper),
              KRSBarLink(lower->id(), upper->id()));
}
