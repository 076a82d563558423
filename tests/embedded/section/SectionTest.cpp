#include "tests/support/BuildingTest.h"

#include "embedded/section/Section.h"

using namespace testing;

namespace {

using znt::CLine2d;
using znt::CVec2d;

TEST(SectionStream, ReadsBackExactly)
{
    constexpr double Far = 1e308;
    Section section = Section::rectangular(400, 400, 2, 25);
    section.pointBars.push_back({9, std::nullopt, 18, -1, 7, 2, TNXBBarLevel(9)});
    section.lineBars.push_back({3, {{-0.0, 5e-324}, {1.0 / 3, -Far}}, "A8@100/200（加密）"_qs});
    // One end at minus zero, and one line whose length is too long for a double.
    section.sideLines.push_back({CLine2d({-0.0, 0.1 + 0.2}, {150, -0.0}), false});
    section.sideLines.push_back({CLine2d({-Far, 0}, {Far, 1}), true});

    const std::optional<Section> read = Section::fromStream(section.toStream().get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toStream()->bytes(), section.toStream()->bytes());
    const CLine2d &minusZero = read->sideLines[4].line;
    EXPECT_TRUE(std::signbit(minusZero.StartPoint().x));
    EXPECT_TRUE(std::signbit(minusZero.EndPoint().y));
    EXPECT_EQ(read->sideLines[5].line.StartPoint(), (CVec2d{-Far, 0}));
    EXPECT_EQ(read->lineBars[0].specification, "A8@100/200（加密）"_qs);
    EXPECT_FALSE(read->pointBars.back().point);
}

class SectionPoints : public HostTest
{};

TEST_F(SectionPoints, ThatAreNotFiniteAreRefusedWhereWrittenAndLeftOutWhereRead)
{
    constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    /// How a section is spoilt, and what is read of it: the finite rest.
    const std::pair<std::function<void(Section &)>, std::function<void(Section &)>> spoilers[] = {
        {[&](Section &s) { s.outline[1].y = NoNumber; },
         [](Section &s) { s.outline.erase(s.outline.begin() + 1); }},
        {[&](Section &s) { s.pointBars[2].point->x = Infinite; },
         [](Section &s) { s.pointBars[2].point.reset(); }},
        {[&](Section &s) {
             s.lineBars.push_back({1, {{0, 0}, {NoNumber, 0}, {1, 0}}, "A8"_qs});
         },
         [](Section &s) {
             s.lineBars.push_back({1, {{0, 0}, {1, 0}}, "A8"_qs});
         }},
        {[&](Section &s) {
             s.sideLines[0].line = CLine2d({0, 0}, {NoNumber, 0});
         },
         [](Section &s) { s.sideLines.erase(s.sideLines.begin()); }},
        {[&](Section &s) {
             s.sideLines[3].line = CLine2d({-Infinite, 0}, {0, 0});
         },
         [](Section &s) { s.sideLines.pop_back(); }},
    };
    embedded::Element *element = project.addColumnElement("KZ"_qs, eightBars());
    Section unplaced = eightBars();
    unplaced.pointBars[4].point.reset();
    EXPECT_TRUE(project.setSection(*element, unplaced)) << "a bar not placed yet has no point";
    ASSERT_TRUE(project.setSection(*element, eightBars()));
    const auto stored = project.sections().load(element->id())->toStream()->bytes();

    int row = 0;
    for (const auto &[spoil, rest] : spoilers) {
        SCOPED_TRACE(row++);
        Section section = eightBars();
        spoil(section);
        EXPECT_FALSE(project.addColumnElement("KZ"_qs, section));
        EXPECT_FALSE(project.setSection(*element, section));
        EXPECT_FALSE(project.sections().save(element->id(), section));
        EXPECT_EQ(project.sections().load(element->id())->toStream()->bytes(), stored);
        Section finite = eightBars();
        rest(finite);
        std::vector<std::string> faults;
        const std::optional<Section> read = Section::fromStream(section.toStream().get(), &faults);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->toStream()->bytes(), finite.toStream()->bytes());
        EXPECT_EQ(faults.size(), 1u);
    }
}

} // namespace
