#pragma once

#include "embedded/model/Project.h"
#include "sample/Plugin.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "tests/support/Matchers.h"

using Bar = IKRSColumnStraightBar;
using embedded::DrawObj;
using embedded::PointBar;
using embedded::Section;

/// An open project with four empty floors of 3000 mm, and no library.
class HostTest : public testing::Test
{
protected:
    explicit HostTest(qint64 firstId = 1);

    /// Counted from 1, which starts at elevation 0.
    embedded::Floor &floor(int number);
    DrawObj *addColumn(embedded::Floor &on, const Section &section, const znt::CVec2d &at = {});

    /// 400 by 400 with eight bars at 150 from the axes, counted clockwise from the top left.
    static Section eightBars(double diameter = 25);
    /// 400 by 400 with a low corner bar at each point; their ids count from 1.
    static Section barsAt(const std::vector<znt::CVec2d> &points, double diameter = 25);
    static Section barOfDiameter(double diameter) { return barsAt({{-150, -150}}, diameter); }

    embedded::Project project;
    /// The columns that the viewer was asked to redraw and to restyle, in order.
    std::vector<IHDWElementDrawObj *> redrawn;
    std::vector<IHDWElementDrawObj *> restyled;
};

/// The same with the library plugged in.
class BuildingTest : public HostTest
{
protected:
    using HostTest::HostTest;

    static KRSColumnStraightBarManager &store() { return *KRSColumnStraightBarManager::instance(); }
    static QVector<Bar *> barsOf(const IHDWElementDrawObj *column);
    static Bar *onlyBarOf(const IHDWElementDrawObj *column);
    static Bar *barOf(const IHDWElementDrawObj *column, int sectionBarId);
    static void link(Bar *lower, Bar *upper);

    /// One value of each of the column's bars, in ascending section-bar id.
    template<typename Getter>
    static auto each(const IHDWElementDrawObj *column, Getter get)
    {
        QVector<Bar *> bars = barsOf(column);
        std::sort(bars.begin(), bars.end(),
                  [](Bar *a, Bar *b) { return a->SBEBarId() < b->SBEBarId(); });
        std::vector<std::decay_t<std::invoke_result_t<Getter, Bar *>>> values;
        for (Bar *bar : qAsConst(bars))
            values.push_back(std::invoke(get, bar));
        return values;
    }

    std::optional<sample::Plugin> plugin{std::in_place, project};
};
