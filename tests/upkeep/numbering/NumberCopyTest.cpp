/*
 * Tests how a column's number is copied to columns on another floor, first for single pairs and
 * then for a whole floor. Numbers are written and compared as one text of four pieces, so each
 * case shows the number and its parts together.
 */
#include "tests/upkeep/FrameTest.h"

#include "upkeep/numbering/KRSEntNumberCopyOperation.h"

using namespace testing;

namespace {

class NumberCopy : public FrameTest
{
protected:
    static constexpr const wchar_t *Keys[] = {L"CodeNumber", L"CodeNumberPre", L"CodeNumberContent",
                                              L"CodeNumberAfter"};

    /// The number and its three parts are written "KZ1a|KZ|1|a".
    DrawObj *column(int onFloor, const char *number, znt::CVec2d at = {}, double size = 400)
    {
        DrawObj *added = addColumn(floor(onFloor), Section{Section::rectangle(size, size)}, at);
        const QStringList texts = QString::fromUtf8(number).split(QLatin1Char('|'));
        // Pieces left out leave their properties unset: "own" writes CodeNumber alone, and
        // numberOf reads it back as "own|||". More than four pieces would run past Keys.
        for (int i = 0; i < texts.size(); ++i)
            added->properties()->setString(Keys[i], texts[i]);
        return added;
    }

    static std::string numberOf(const DrawObj *column)
    {
        QStringList texts;
        for (const wchar_t *key : Keys)
            texts.append(column->properties()->getString(key));
        return texts.join(QLatin1Char('|')).toStdString();
    }

    KRSEntNumberCopyOperation operation;
};

TEST_F(NumberCopy, KeepsTheStructureOfTheNumberAndPutsTheSuffixAfterItsMiddle)
{
    // An index above 0 adds a suffix behind the middle: KZ1a with index 2 becomes KZ1-2a, its
    // middle 1-2. Where the parts do not add up to the number, the target keeps its own p, c and
    // s. AA7BB still gets the suffix before its final B, but A7C does not end in B and takes it at
    // the end. Percent signs must survive as plain text.
    const std::tuple<const char *, int, const char *> rows[] = {
        {"KZ1a|KZ|1|a", 0, "KZ1a|KZ|1|a"}, {"KZ1a|KZ|1|a", 2, "KZ1-2a|KZ|1-2|a"},
        {"KZ1|KZ|1|", -1, "KZ1|KZ|1|"},    {"K%2%1|K|%2%1|", 3, "K%2%1-3|K|%2%1-3|"},
        {"A7B|A|5|B", 0, "A7B|p|c|s"},     {"AA7BB|A|5|B", 1, "AA7B-1B|p|c|s"},
        {"A%1B|A|5|B", 1, "A%1-1B|p|c|s"}, {"A7C|A|5|B", 1, "A7C-1|p|c|s"},
        {"X9", 3, "X9-3|p|c|s"},
    };
    const char *const before = "old|p|c|s";
    for (const auto &[source, index, expected] : rows) {
        DrawObj *target = column(2, before);
        DrawObj *from = column(1, source);
        const Announcements heard(project);
        operation.copyEdoNumber(from, target, index, true);
        EXPECT_EQ(numberOf(target), expected) << source;
        const QStringList partsBefore = QString::fromUtf8(before).split(QLatin1Char('|'));
        for (int i = 0; i < partsBefore.size(); ++i) {
            if (target->properties()->getString(Keys[i]) != partsBefore[i]) {
                EXPECT_THAT(heard.of(target), Contains(QString::fromWCharArray(Keys[i]))) << source;
            }
        }
    }
}

TEST_F(NumberCopy, CountsEveryColumnOfTheFloorInTheBoxButNumbersOnlyThoseThatOverlap)
{
    DrawObj *source = column(1, "KZ1|KZ|1|", {}, 2000);
    DrawObj *otherFloor = column(3, "");
    DrawObj *tieColumn = project.addSolid(floor(2), newElement(ElementType::TieColumn), {},
                                          Section::rectangle(200, 200), {3000, 6000});
    // The next four columns are counted 0 to 3 in order of creation. The source spans -1000 to
    // 1000, so touching, which begins at 1000, uses up 1 without being numbered, and last gets 3.
    // The tie column is not counted, or first would carry a suffix.
    DrawObj *first = column(2, "", {-600, 0});
    DrawObj *touching = column(2, "", {1200, 0});
    DrawObj *numbered = column(2, "own", {0, 600});
    DrawObj *last = column(2, "", {600, 0});
    DrawObj *elsewhere = column(2, "", {5000, 0});

    operation.copySelectEdoNumberToOtherFloor(&project, {source, nullptr}, &floor(2), false);
    EXPECT_EQ(numberOf(first), "KZ1|KZ|1|");
    EXPECT_EQ(numberOf(numbered), "own|||");
    EXPECT_EQ(numberOf(last), "KZ1-3|KZ|1-3|");
    for (const DrawObj *untouched : {otherFloor, tieColumn, touching, elsewhere})
        EXPECT_EQ(numberOf(untouched), "|||");

    operation.copySelectEdoNumberToOtherFloor(&project, {source}, &floor(2), true);
    EXPECT_EQ(numberOf(numbered), "KZ1-2|KZ|1-2|");

    // A null project or a null floor makes the call do nothing.
    operation.copySelectEdoNumberToOtherFloor(nullptr, {source}, &floor(3), true);
    operation.copySelectEdoNumberToOtherFloor(&project, {source}, nullptr, true);
    EXPECT_EQ(numberOf(otherFloor), "|||");
}

} // namespace
