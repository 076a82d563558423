/*
 * The fixture for tests of what the viewer draws. A test adds display units, chooses with show
 * which items and floors are visible, and reads the result back from a column's node as figures,
 * colours or marks. calculate gives a bar the lines and elevations from which its lengths follow.
 */
#pragma once

#include "tests/support/BuildingTest.h"

#include "embedded/view/Figures.h"
#include "sample/Display.h"

/// A text as the viewer has it.
struct Mark
{
    QString text;
    float x;
    float y;
    // The defaults let a test name just what differs: a mark given as text, x and y is white, of
    // size 6 and of alignment 0.
    int color = 0xFFFFFF;
    float size = 6;
    int alignment = 0;

    // Text, colour and alignment must match exactly, while place and size share one tolerance of
    // 0.001. A coordinate that is NaN makes the comparison false, even of a mark with itself.
    friend bool operator==(const Mark &a, const Mark &b)
    {
        return a.text == b.text && a.color == b.color && a.alignment == b.alignment
               && std::hypot(a.x - b.x, a.y - b.y, a.size - b.size) < 1e-3;
    }

    // GoogleTest prints a mark through this operator when an expectation fails. std::hex stays in
    // force on a stream, so std::dec has to follow or the alignment would come out in hexadecimal
    // too.
    friend std::ostream &operator<<(std::ostream &out, const Mark &mark)
    {
        return out << mark.text.toStdString() << " at " << mark.x << ", " << mark.y << " in "
                   << std::hex << mark.color << std::dec << ", size " << mark.size << ", alignment "
                   << mark.alignment;
    }
};

/// A building whose viewer has no units yet, with every display item on.
class DisplayTest : public BuildingTest
{
protected:
    using Figures = std::vector<embedded::Figure>;
    using Option = HDWDisplayUnitOption;

    /// Ids do not fit into 32 bits.
    DisplayTest() : BuildingTest(qint64(1) << 32) { viewer.setView(sample::fullView()); }

    template<typename Unit, typename... Args>
    Unit &addUnit(Args... args)
    {
        auto unit = std::make_unique<Unit>(args...);
        // The reference is taken before the pointer moves into the list. Moving the pointer leaves
        // the unit where it is, so the reference holds as long as the viewer keeps the unit.
        Unit &added = *unit;
        embedded::Viewer::Units units;
        units.push_back(std::move(unit));
        viewer.addUnits(std::move(units), &isColumnElementType);
        return added;
    }

    // Without floors the view is not limited to some: the mark tests pass items alone and read
    // columns of floors 1 and 2.
    void show(QSet<qint64> items, const std::vector<int> &floors = {},
              HDWDisplayType type = HDWDisplayType::Plan)
    {
        embedded::View view{std::move(items), {}, type};
        for (const int number : floors)
            view.floorIds.insert(floor(number).id());
        viewer.setView(view);
    }

    Figures figuresOf(const DrawObj *column) const
    {
        return embedded::figuresOf({viewer.nodeOf(*column)});
    }

    // One colour for each figure in drawing order, so equal colours repeat.
    std::vector<int> colorsOf(const DrawObj *column) const
    {
        std::vector<int> colors;
        for (const embedded::Figure &figure : figuresOf(column))
            colors.push_back(figure.state.color());
        return colors;
    }

    std::vector<Mark> marksOf(const DrawObj *column) const
    {
        std::vector<Mark> marks;
        for (const embedded::Figure &figure : figuresOf(column)) {
            // Figures that are not texts are passed over. The content is a pointer to a text in
            // the node, hence the copy into a Mark.
            if (const auto *found = std::get_if<const znt::CText3DNode::Text *>(&figure.content)) {
                const znt::CText3DNode::Text &text = **found;
                marks.push_back({QString::fromStdWString(text.content), text.position.x,
                                 text.position.y, figure.state.color(), text.charSize,
                                 int(text.alignment)});
            }
        }
        return marks;
    }

    /// Gives a bar of floor 1 upright pieces between elevations, and bends of 150 and 200.
    static void calculate(Bar *bar, const std::vector<znt::CIntervald> &pieces)
    {
        const auto line = [](const znt::CVec3d &start, const znt::CVec3d &end) {
            return znt::CRefPtr<znt::CCurve3d>(znt::makeRef<znt::CLine3d>(start, end));
        };
        // A top at 3000 less a node of 600 puts the lower edge of the node at 2400, which is where
        // a bar that ends in this floor begins its upper anchorage.
        bar->calcParams()->setFloorTopElev(3000);
        bar->calcParams()->setTopNodeHeight(600);
        bar->saveCalcParams();
        // The two bends differ in length so that a test can tell the ends apart: the left one of
        // 150 belongs to the foot, the right one of 200 to the head.
        bar->saveLeftBendLine3d(znt::Curve3dList{line({}, {150, 0, 0})});
        bar->saveRightBendLine3d(znt::Curve3dList{line({}, {200, 0, 0})});
        znt::Curve3dList mainLines;
        for (const znt::CIntervald &piece : pieces)
            mainLines.push_back(line({0, 0, piece.min}, {0, 0, piece.max}));
        bar->saveMainLine3d(mainLines);
    }

    // project belongs to the base class and thus exists before this reference is bound; the
    // constructor's body already uses it.
    embedded::Viewer &viewer = project.viewer();
};
