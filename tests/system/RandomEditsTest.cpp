/*
 * Drives a building through random edits, one run per seed. Once a first batch of steps has filled
 * the building, it checks after each step that bars, records, sections, links, numbers, automatic
 * values and drawings agree. The check of the records comes first, since it yields the set of bars
 * that the checks of counts, links and selection are measured against. Snapshots from before and
 * after the edits serve the end of the run, where everything is undone and redone. Opening the
 * project from its file ends its history, so the first snapshot is then taken anew.
 */
#include "tests/support/BuildingTest.h"

#include "host/database/HDWDBRecord.h"
#include "sample/Building.h"
#include "sample/Display.h"
#include "tests/support/Drawings.h"
#include "tests/support/ProjectState.h"
#include "tests/system/RandomEditor.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/autovalues/KRSColumnAutoCalcFoundationThickness.h"

#include <numeric>

// A longer run:  KRS_RANDOM_SEED=1 KRS_RANDOM_RUNS=100 KRS_RANDOM_STEPS=1000 bin/system_tests
// The runs take the seeds from the given one on. With KRS_RANDOM_EACH_STEP=1 every edit is also
// undone and done again on its own.

using namespace testing;

namespace {

// The fallback stands in only for a variable that is not set. One that is set to something other
// than a number reads as 0, so KRS_RANDOM_STEPS=many takes no steps.
int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

class RandomEdits : public BuildingTest, public WithParamInterface<int>
{
protected:
    RandomEdits()
    {
        sample::makeSettings(project.calcSettings());
        sample::addDisplayUnits(project.viewer());
        project.viewer().setView(sample::fullViewOfAllFloors(project));
    }

    void expectSound()
    {
        const QSet<Bar *> living = expectOneBarPerRecord();
        expectOneBarPerPointBar(living.size());
        expectMutualLinks(living);
        expectNumbersFromZero();
        expectPilesAsTheColumnSays();
        expectFreshAutoValues();

        // Compares pointers only, so a selected bar that no longer has a record shows up here
        // without being dereferenced.
        const QSet<Bar *> selected = store().selSet()->selectedBars();
        EXPECT_TRUE(living.contains(selected));
        for (Bar *bar : living)
            EXPECT_EQ(bar->isSelected(), selected.contains(bar));

        EXPECT_THAT(staleDrawings(project), IsEmpty());
    }

    /// The bottom-left bar, number 0, is a high pile exactly when its column says so.
    void expectPilesAsTheColumnSays()
    {
        for (const DrawObj *column : columns()) {
            const bool isHigh = column->properties()->getInt(L"BottomAndLeftPileState") == 1;
            for (const Bar *bar : barsOf(column)) {
                if (bar->postionNo() == 0) {
                    EXPECT_EQ(bar->isHighPile(), isHigh) << "column " << column->id();
                }
            }
        }
    }

    /// Saved and opened again, the project has the same records, and its sections read back as
    /// they were written. Opening ends the history.
    void expectTheSameAfterSavingAndOpening(RandomEditor &editor)
    {
        const std::vector<std::string> records = recordsOf(project);
        const std::vector<QByteArray> sections = sectionsOf();
        editor.saveAndOpen();
        EXPECT_EQ(recordsOf(project), records);
        EXPECT_EQ(sectionsOf(), sections);
    }

    std::vector<QByteArray> sectionsOf()
    {
        std::vector<QByteArray> sections;
        for (const DrawObj *column : columns()) {
            const auto section = project.sections().load(column->ownerElementId());
            sections.push_back(section ? section->toStream()->bytes() : QByteArray());
        }
        return sections;
    }

private:
    // Finds the bar of each record by its id and returns the bars found. A bar must also appear
    // exactly once under the owner that its record names.
    QSet<Bar *> expectOneBarPerRecord()
    {
        znt::CDBTable *table = project.dbManager()->getTable(L"ColumnStraightBar");
        znt::CFileAddressList addresses;
        table->GetAllRecords(addresses);

        QSet<Bar *> bars;
        for (const znt::FileAddress address : addresses) {
            const HDWDBRecord record(table, address);
            Bar *bar = store().find(record.getInt64(L"ID", NoId));
            EXPECT_EQ(store().findByOwnerId(record.getInt64(L"OwnerID", NoId)).count(bar), 1);
            if (bar)
                bars.insert(bar);
        }
        // Records without a bar are left out of the set, and two records of one bar count once in
        // it, so in both cases the sizes differ.
        EXPECT_EQ(std::size_t(bars.size()), addresses.size());
        // The ids of the previous call are taken out before the present ones go in. If bars 5 and
        // 6 lived then and the record of 6 is gone now, the store must no longer find 6.
        for (const qint64 id : std::exchange(m_formerIds, {}))
            EXPECT_TRUE(!store().find(id) || bars.contains(store().find(id))) << id;
        for (const Bar *bar : qAsConst(bars))
            m_formerIds.push_back(bar->id());
        return bars;
    }

    // Takes each object's point bars off the total: 12 bars over columns with 8 and 4 point bars
    // leave 0, while a thirteenth that belongs to no object leaves 1.
    void expectOneBarPerPointBar(int barCount)
    {
        // All objects are asked, not only columns, so one without a section must have no bars.
        for (const DrawObj *column : project.model()->drawObjTable()->all()) {
            std::vector<std::pair<int, double>> wanted;
            if (const auto section = project.sections().load(column->ownerElementId())) {
                for (const PointBar &pointBar : section->pointBars)
                    wanted.emplace_back(pointBar.id, pointBar.diameter);
            }
            const auto idAndDiameter = [](const Bar *bar) {
                return std::pair(bar->SBEBarId(), bar->diameter());
            };
            EXPECT_EQ(each(column, idAndDiameter), wanted) << "column " << column->id();
            barCount -= int(wanted.size());
        }
        EXPECT_EQ(barCount, 0) << "bars without a column";
    }

    // A link must be returned by the bar it names. If the store finds no such bar, the bar must
    // say that it has no link, so an id left over from a deleted bar fails.
    static void expectMutualLinks(const QSet<Bar *> &bars)
    {
        for (const Bar *bar : bars) {
            const Bar *above = store().find(bar->upStraightBarId());
            const Bar *below = store().find(bar->downStraightBarId());
            EXPECT_TRUE(above ? above->downStraightBarId() == bar->id() : !bar->hasUpStraightBar());
            EXPECT_TRUE(below ? below->upStraightBarId() == bar->id() : !bar->hasDownStraightBar());
        }
    }

    /// A column of n bars numbers them 0 to n - 1, each number once.
    void expectNumbersFromZero()
    {
        for (const DrawObj *column : columns()) {
            std::vector<int> numbers = each(column, &Bar::postionNo);
            // Sorted, the numbers 2, 0, 2 become 0, 2, 2 and differ from 0, 1, 2, so a gap and a
            // duplicate both show, whatever the order of the bars.
            std::sort(numbers.begin(), numbers.end());
            std::vector<int> wanted(numbers.size());
            std::iota(wanted.begin(), wanted.end(), 0);
            EXPECT_EQ(numbers, wanted) << "column " << column->id();
        }
    }

    /// An automatic value, and the band top beside it, are what the library works out afresh. The
    /// calculation writes the band top, which is then the same and so leaves the project alone.
    void expectFreshAutoValues()
    {
        struct Value
        {
            const wchar_t *key;
            const wchar_t *bandTopKey;
            QString (*calculate)(DrawObj *column);
        };
        static const Value values[] = {
            {L"ColumnBeamHeight", L"BeamTopElev",
             [](DrawObj *column) { return KRSColumnAutoCalcBeamHeight(column).calcBeamHeight(); }},
            {L"ColumnFoundationThickness", L"FoundationTopElev",
             [](DrawObj *column) {
                 return KRSColumnAutoCalcFoundationThickness(column).calcFoundationThickness();
             }},
        };
        for (DrawObj *column : columns()) {
            const IHDWProperties &properties = *column->properties();
            for (const Value &value : values) {
                const QString stored = properties.getString(value.key);
                if (!KRSColumnAutoCalcBeamHeight::IsAutoCalc(stored))
                    continue;
                // Keeps a missing band top apart from a stored number, so a calculation that adds
                // the property is noticed as well.
                const auto bandTop = [&] {
                    return properties.has(value.bandTopKey)
                               ? std::optional(properties.getInt(value.bandTopKey))
                               : std::nullopt;
                };
                // Read before the calculation, which may write it.
                const std::optional<int> storedBandTop = bandTop();
                const std::string where =
                    "column " + std::to_string(column->id()) + ", " + keyName(value.key);
                EXPECT_EQ(value.calculate(column), stored) << where;
                EXPECT_EQ(bandTop(), storedBandTop) << where;
            }
        }
    }

    static std::string keyName(const wchar_t *key)
    {
        return QString::fromWCharArray(key).toStdString();
    }

    std::vector<DrawObj *> columns()
    {
        std::vector<DrawObj *> all = project.model()->drawObjTable()->all();
        all.erase(
            std::remove_if(all.begin(), all.end(),
                           [](const DrawObj *object) { return !isColumnElementType(object); }),
            all.end());
        return all;
    }

    std::vector<qint64> m_formerIds;
};

TEST_P(RandomEdits, KeepTheProjectSoundAndCanAllBeUndoneAndRedone)
{
    SCOPED_TRACE("KRS_RANDOM_SEED=" + std::to_string(GetParam()));
    RandomEditor editor(project, unsigned(GetParam()));
    // Not an empty building, so that the way back has something to get right.
    for (int step = 0; step < 40; ++step)
        editor.step();
    project.clearHistory();
    // Drops the mark of an opening among these 40 steps. Left standing, it would have the loop
    // take its first snapshot after step 1, later than the state that the undoing comes back to.
    editor.takeReopened();
    auto first = stateOf(project);

    const bool undoesEachStep = setting("KRS_RANDOM_EACH_STEP", 0) != 0;
    constexpr int StepsBetweenSaves = 100;
    for (int step = 1, steps = setting("KRS_RANDOM_STEPS", 250); step <= steps; ++step) {
        const std::size_t undoable = project.undoStepCount();
        const auto before = undoesEachStep ? stateOf(project) : std::vector<std::string>();
        const std::string done = editor.step();
        expectSound();
        // The checks use EXPECT, which reports and goes on, so the run is stopped here at the
        // first step that went wrong.
        ASSERT_FALSE(HasFailure()) << "after step " << step << ": " << done;

        // Needs a step that left exactly one more entry to undo, since one undo() then has to lead
        // back to the state before it. A step that undid something or changed nothing is passed
        // over.
        if (undoesEachStep && project.undoStepCount() == undoable + 1) {
            const auto after = stateOf(project);
            ASSERT_TRUE(project.undo());
            EXPECT_EQ(stateOf(project), before);
            ASSERT_TRUE(project.redo());
            EXPECT_EQ(stateOf(project), after);
            expectSound();
            ASSERT_FALSE(HasFailure()) << "undoing and redoing step " << step << ": " << done;
        }
        if (step % StepsBetweenSaves == 0) {
            expectTheSameAfterSavingAndOpening(editor);
            expectSound();
            ASSERT_FALSE(HasFailure()) << "saving and opening after step " << step;
        }
        // Asked after the saving above as well as after the step, so that an opening by either
        // renews the snapshot. The undoing at the end cannot go back beyond the last opening.
        if (editor.takeReopened())
            first = stateOf(project);
    }
    const auto last = stateOf(project);

    // The steps are counted, since edits that the random commands had undone may still wait to be
    // redone. Redoing until nothing is left would then run past the last state.
    int undone = 0;
    while (project.undo())
        ++undone;
    EXPECT_EQ(stateOf(project), first);
    expectSound();

    while (undone-- > 0)
        ASSERT_TRUE(project.redo());
    EXPECT_EQ(stateOf(project), last);
    expectSound();
}

// Range() leaves out its end: seed 1 with 4 runs gives the tests 1, 2, 3 and 4, each named after
// its seed.
const int FirstSeed = setting("KRS_RANDOM_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seed, RandomEdits,
                         Range(FirstSeed, FirstSeed + setting("KRS_RANDOM_RUNS", 4)),
                         PrintToStringParamName());

} // namespace
