#include "tests/jointdense/HoopTest.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCleanJointDenseRestorer.h"

#include <functional>
#include <random>

// A longer run:  KRS_ROUND_TRIP_SEED=1 KRS_ROUND_TRIP_COLUMNS=5000 bin/jointdense_tests
// The columns take the seeds from the given one on.

using namespace testing;
using namespace BarPosType;

namespace {

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

enum class Format { OneSpacing, TwoSpacings, Alternating, TwoSteelsTwoSpacings };

/// The hoops of a column as the host lays them out. Each zone is filled evenly from 50 above the
/// floor to 50 below the top, and a hoop on the border of two zones belongs to the denser or the
/// upper one. Of two steels at two spacings the first is dense and the second loose; at one
/// spacing they alternate. A place's foundation holds the lowest hoops of each steel, as many as
/// it says, but never the last one of the steel's lowest zone, and ends at its highest hoop.
struct Recipe
{
    Format format = Format::OneSpacing;
    /// Of two steels the second is the thinner.
    double diameters[2] = {8, 8};
    /// Dense and loose.
    int spacings[2] = {100, 100};
    /// One for each hoop of the section, each of its own size, with their hoops at the same
    /// heights: how many foundation hoops each steel has there.
    std::vector<std::array<int, 2>> foundations = {{0, 0}};
    bool isThinnerSteelFirst = false;
    std::vector<znt::CIntervald> laps;
    /// What the column's formula gives; below 30 mm the densification declines.
    int jointSpacing = 100;
    bool isDensifying = true;
    /// Whether the groups of all places show the same picture, so that only their hoops tell
    /// the places apart.
    bool isPictureShared = false;
    /// Whether the hoops are placed as the section says, each place taking the hoop specification
    /// of its own section bar; a section bar of no place has another.
    bool isPlacedAsSection = false;

    int places() const { return int(foundations.size()); }

    bool hasTwoSteels() const
    {
        return format == Format::Alternating || format == Format::TwoSteelsTwoSpacings;
    }

    bool hasTwoSpacings() const
    {
        return format == Format::TwoSpacings || format == Format::TwoSteelsTwoSpacings;
    }

    QString specification() const
    {
        const QString steels = hasTwoSteels() ? "C%1/C%2"_qs.arg(diameters[0]).arg(diameters[1])
                                              : "C%1"_qs.arg(diameters[0]);
        return hasTwoSpacings() ? "%1@%2/%3"_qs.arg(steels).arg(spacings[0]).arg(spacings[1])
                                : "%1@%2"_qs.arg(steels).arg(spacings[0]);
    }

    std::string foundationText() const
    {
        QStringList places;
        for (const auto &[first, second] : foundations)
            places << (hasTwoSteels() ? "%1+%2"_qs.arg(first).arg(second) : QString::number(first));
        return places.join(u' ').toStdString();
    }
};

struct LaidHoop
{
    double height;
    Position zone;
    int steel;
};

/// The column's hoops when laid out, once densified, restored, and densified again; and the
/// column as laid out, and after a restore of it as it was laid out.
struct Walk
{
    QStringList laid;
    QStringList once;
    QStringList restored;
    QStringList twice;
    QStringList laidState;
    QStringList restoredAsLaid;
};

class RoundTrip : public HoopTest
{
protected:
    Walk walk(const Recipe &recipe)
    {
        return walk([&] { layOut(recipe); });
    }

    /// With a column that `layOutColumn` puts into the cluster anew at each call.
    Walk walk(const std::function<void()> &layOutColumn)
    {
        Walk walked;
        layOutColumn();
        walked.laidState = state();
        restore();
        walked.restoredAsLaid = state();

        layOutColumn();
        walked.laid = hoopsByGroup();
        densify();
        walked.once = state();
        restore();
        walked.restored = hoopsByGroup();
        densify();
        walked.twice = state();
        return walked;
    }

    /// Sets the zones too.
    Recipe randomRecipe(std::mt19937 &random)
    {
        const auto pick = [&random](auto... values) {
            using Value = std::common_type_t<decltype(values)...>;
            const Value all[] = {Value(values)...};
            return all[std::uniform_int_distribution<std::size_t>(0,
                                                                  sizeof...(values) - 1)(random)];
        };
        const auto between = [&random](double low, double high) {
            return std::round(std::uniform_real_distribution<double>(low, high)(random));
        };

        layout.bottom = pick(0, 3000);
        layout.top = layout.bottom + between(2600, 4500);
        layout.beamHeight = between(300, 800);
        layout.upDenseLength = between(300, 900);
        layout.downDenseLength = between(150, 1200);
        const double beamBottom = layout.top - layout.beamHeight;
        layout.lowDense = {layout.bottom, layout.bottom + layout.downDenseLength};
        layout.highDense = {beamBottom - layout.upDenseLength, beamBottom};
        layout.loose = {layout.lowDense.max, layout.highDense.min};
        layout.node = {beamBottom, layout.top};

        Recipe recipe;
        recipe.format = pick(Format::OneSpacing, Format::TwoSpacings, Format::Alternating,
                             Format::TwoSteelsTwoSpacings);
        recipe.diameters[0] = pick(8, 10, 12);
        recipe.diameters[1] = recipe.diameters[0] - (recipe.hasTwoSteels() ? pick(2, 4) : 0);
        // From a single hoop at each end of a zone to, now and then, thousands of hoops closer
        // than a hoop is thick.
        const auto spacing = [&] {
            return std::uniform_int_distribution<>(0, 19)(random) == 0
                       ? pick(1, 7)
                       : pick(30, 60, 100, 100, 150, 150, 200, 250, 450, 1200, 5000);
        };
        recipe.spacings[0] = spacing();
        recipe.spacings[1] = recipe.hasTwoSpacings() ? spacing() : recipe.spacings[0];
        recipe.foundations.resize(std::size_t(pick(1, 1, 2, 2, 3)));
        for (auto &steels : recipe.foundations) {
            for (int &hoops : steels)
                hoops = pick(0, 0, 0, 1, 2, 3, 4, 6, 9);
        }
        recipe.isThinnerSteelFirst = pick(false, true);
        recipe.isPictureShared = pick(false, true);
        recipe.jointSpacing = pick(10, 20, 29, 30, 31, 50, 50, 75, 75, 100, 100);
        recipe.isDensifying = pick(true, true, true, true, true, true, true, true, true, false);
        recipe.isPlacedAsSection = pick(false, false, true);

        // Laps from the floor, or about a border of the zones, where they may meet each other.
        const double borders[] = {layout.bottom, layout.lowDense.max, layout.highDense.min,
                                  layout.node.min, layout.top};
        for (int i = pick(1, 2, 3); i > 0; --i) {
            const double length = between(250, 900);
            const double low =
                pick(true, false) ? layout.bottom
                                  : pick(borders[0], borders[1], borders[2], borders[3], borders[4])
                                        + between(-length, 200);
            recipe.laps.push_back({low, low + length});
        }
        return recipe;
    }

    void layOut(const Recipe &recipe)
    {
        clear();
        setFormat(recipe.isPlacedAsSection ? "PlaceAsSection"_qs : recipe.specification());
        if (recipe.isPlacedAsSection) {
            Section section = eightBars();
            section.lineBars = {{0, {}, "C6@300"_qs}};
            for (int place = 0; place < recipe.places(); ++place)
                section.lineBars.push_back({20 + place, {}, recipe.specification()});
            project.setSection(*column->element(), section);
        }
        setFormula(QString::number(recipe.jointSpacing));
        project.calcSettings().setDefault(CalcSettingId::JointDenseEnabled,
                                          recipe.isDensifying ? "1"_qs : "0"_qs);
        for (const znt::CIntervald &lap : recipe.laps)
            addLap(lap.min, lap.max);

        const std::vector<LaidHoop> hoops = hoopsOf(recipe);
        for (int place = 0; place < recipe.places(); ++place) {
            const std::vector<bool> isFoundation =
                foundationOf(recipe.foundations[std::size_t(place)], hoops);
            for (const int posType : {ShaftHoop, NodeHoop, FoundationHoop}) {
                for (const int steel : {0, 1}) {
                    if (recipe.hasTwoSteels() || steel == 0) {
                        addGroupOf(recipe, place, posType,
                                   recipe.isThinnerSteelFirst && recipe.hasTwoSteels() ? 1 - steel
                                                                                       : steel,
                                   hoops, isFoundation);
                    }
                }
            }
        }
    }

    /// A column of one steel at one place that a host would not lay out: its shaft holds a single
    /// hoop, and its foundation a single hoop of the loose zone above the lap's lower end, so that
    /// a densification lends it to the shaft and puts an inserted hoop in its place.
    void layOutLentFoundation()
    {
        clear();
        layout = {{}, 0, 3000, 600, 500, 900, {0, 500}, {500, 1500}, {1500, 2400}, {2400, 3000}};
        setFormat("C8@100/200"_qs);
        setFormula("100"_qs);
        project.calcSettings().setDefault(CalcSettingId::JointDenseEnabled, "1"_qs);
        addLap(300, 1100);
        addEntity(addGroup(ShaftHoop, 8, "20"_qs), "L[500 1500] 900"_qs);
        addEntity(addGroup(FoundationHoop, 8, "20"_qs), "F[0 700] 700L"_qs)
            ->getHoopRange(0)
            ->setSpacing(200);
    }

    /// Every hoop with the group, the place and the zone that hold it, in text order.
    QStringList hoopsByGroup() const
    {
        QStringList hoops;
        forEachHoop([&hoops](const NXBBarLineGroup &group, const KRSColumnEdoHoopRange &range,
                             const KRSColumnHoopBarLineItem &hoop) {
            hoops << "%1/%2 x%3 %4 %5%6"_qs.arg(group.getBarPosType())
                         .arg(group.getRealDiameter())
                         .arg(hoop.getRefPoint().x)
                         .arg(letterOf(range.position()))
                         .arg(hoop.height(), 0, 'g', 12)
                         .arg(letterOf(hoop.position()));
        });
        hoops.sort();
        return hoops;
    }

    QStringList state() const { return stateOf(cluster); }

    /// The groups in their order with their counts, remarks and section-bar ids, and the ranges
    /// of their entities with their spacings.
    static QStringList stateOf(const NXBBarLineCluster &hoops)
    {
        QStringList lines;
        for (int i = 0; i < hoops.getCount(); ++i) {
            const auto *group = dynamic_cast<const KRSColumnBarLineGroup *>(hoops.getGroup(i));
            if (!group || !group->isHoop())
                continue;
            lines << "%1/%2 %3: %4 %5 (%6)"_qs.arg(group->getBarPosType())
                         .arg(group->getRealDiameter())
                         .arg(group->SBEBarIds())
                         .arg(group->getBarsCount())
                         .arg(group->getCountExpr(), group->getRemark());
            for (int j = 0; j < group->getCount(); ++j)
                lines << "  "_qs + textOf(group->getEntity(j)) + spacingsOf(group->getEntity(j));
        }
        return lines;
    }

    /// The spacing of each range, which a densification gives the ranges it cuts from it.
    static QString spacingsOf(const NXBCustomBarLineEntity *entity)
    {
        const auto &hoops = dynamic_cast<const Entity &>(*entity);
        QString spacings = " @"_qs;
        for (int i = 0; i < hoops.getHoopRangeCount(); ++i)
            spacings += u' ' + QString::number(hoops.getHoopRange(i)->spacing());
        return spacings;
    }

private:
    std::vector<LaidHoop> hoopsOf(const Recipe &recipe) const
    {
        constexpr double EndClearance = 50; // mm
        const std::pair<Position, znt::CIntervald> zones[] = {
            {Position::LowDense, layout.lowDense},
            {Position::Loose, layout.loose},
            {Position::HighDense, layout.highDense},
            {Position::Node, layout.node}};
        std::vector<LaidHoop> hoops;
        for (const auto &[zone, extent] : zones) {
            const double spacing = recipe.spacings[zone == Position::Loose];
            const double from = std::max(extent.min, layout.bottom + EndClearance);
            const double to = std::min(extent.max, layout.top - EndClearance);
            if (!(to > from))
                continue;
            const int gaps = int(std::ceil((to - from) / spacing));
            const bool hasLast =
                zone == Position::LowDense || zone == Position::Node || to < extent.max;
            for (int i = zone == Position::Loose; i < (hasLast ? gaps + 1 : gaps); ++i) {
                int steel = 0;
                if (recipe.format == Format::Alternating)
                    steel = int(hoops.size() % 2);
                else if (recipe.format == Format::TwoSteelsTwoSpacings)
                    steel = zone == Position::Loose;
                hoops.push_back({i == gaps ? to : from + (to - from) * i / gaps, zone, steel});
            }
        }
        return hoops;
    }

    static std::vector<bool> foundationOf(const std::array<int, 2> &counts,
                                          const std::vector<LaidHoop> &hoops)
    {
        std::vector<bool> isFoundation(hoops.size(), false);
        bool isStopped[2] = {false, false};
        int taken[2] = {0, 0};
        for (std::size_t i = 0; i < hoops.size(); ++i) {
            const LaidHoop &hoop = hoops[i];
            const bool isLastOfZone =
                std::none_of(hoops.begin() + std::ptrdiff_t(i) + 1, hoops.end(), [&](auto &other) {
                    return other.steel == hoop.steel && other.zone == hoop.zone;
                });
            isStopped[hoop.steel] = isStopped[hoop.steel] || isLastOfZone
                                    || taken[hoop.steel] == counts[std::size_t(hoop.steel)];
            if (!isStopped[hoop.steel]) {
                isFoundation[i] = true;
                ++taken[hoop.steel];
            }
        }
        return isFoundation;
    }

    void addGroupOf(const Recipe &recipe, int place, int posType, int steel,
                    const std::vector<LaidHoop> &hoops, const std::vector<bool> &isFoundation)
    {
        const double x = 1000 * place;
        const double b = 400 - 100 * place;
        const KRSHoopBarLineItem::Path path = std::make_shared<std::vector<znt::CVec2d>>(
            std::vector<znt::CVec2d>{{x, 0}, {x + b, 0}, {x + b, 300}, {x, 300}, {x, 0}});

        std::vector<std::unique_ptr<KRSColumnEdoHoopRange>> ranges;
        auto foundation = std::make_unique<KRSColumnEdoHoopRange>();
        foundation->setPosition(Position::UpFundation);
        for (const Position zone :
             {Position::LowDense, Position::Loose, Position::HighDense, Position::Node}) {
            auto range = std::make_unique<KRSColumnEdoHoopRange>(extentOf(zone));
            range->setPosition(zone);
            range->setSpacing(recipe.spacings[zone == Position::Loose]);
            bool isSplit = false;
            for (std::size_t i = 0; i < hoops.size(); ++i) {
                if (hoops[i].steel != steel || hoops[i].zone != zone)
                    continue;
                auto hoop = std::make_unique<KRSColumnHoopBarLineItem>(path, hoops[i].height, zone);
                if (isFoundation[i]) {
                    foundation->setRange({range->getRange().min, hoops[i].height});
                    foundation->setSpacing(range->spacing());
                    foundation->addLineItem(std::move(hoop));
                    isSplit = true;
                    continue;
                }
                // What the foundation leaves of a zone begins at its lowest hoop.
                if (isSplit && isEmpty(*range))
                    range->setRange({hoops[i].height, range->getRange().max});
                range->addLineItem(std::move(hoop));
            }
            if (!isEmpty(*range) && (zone == Position::Node) == (posType == NodeHoop))
                ranges.push_back(std::move(range));
        }
        if (posType == FoundationHoop)
            ranges.clear();
        if (posType == FoundationHoop && !isEmpty(*foundation))
            ranges.push_back(std::move(foundation));
        if (ranges.empty())
            return;

        NXBBarLineGroup *group =
            addGroup(posType, recipe.diameters[steel], QString::number(20 + place));
        group->setBarPicParam("B=%1;H=300"_qs.arg(recipe.isPictureShared ? 400 : b));
        auto entity = std::make_unique<Entity>(group);
        entity->setBSideLength(b);
        entity->setHSideLength(300);
        for (auto &range : ranges)
            entity->addHoopRange(std::move(range));
        group->addEntity(std::move(entity));
    }

    znt::CIntervald extentOf(Position zone) const
    {
        switch (zone) {
        case Position::LowDense:
            return layout.lowDense;
        case Position::Loose:
            return layout.loose;
        case Position::HighDense:
            return layout.highDense;
        default:
            return layout.node;
        }
    }

    template<typename Visit>
    void forEachHoop(Visit visit) const
    {
        for (int i = 0; i < cluster.getCount(); ++i) {
            const NXBBarLineGroup &group = *cluster.getGroup(i);
            for (int j = 0; group.isHoop() && j < group.getCount(); ++j) {
                const auto &entity = dynamic_cast<const Entity &>(*group.getEntity(j));
                for (int k = 0; k < entity.getHoopRangeCount(); ++k) {
                    const auto &range =
                        dynamic_cast<const KRSColumnEdoHoopRange &>(*entity.getHoopRange(k));
                    for (int l = 0; l < range.getLineItemCount(); ++l)
                        visit(
                            group, range,
                            dynamic_cast<const KRSColumnHoopBarLineItem &>(*range.getLineItem(l)));
                }
            }
        }
    }

    static bool isEmpty(const KRSEdoHoopRange &range) { return range.getLineItemCount() == 0; }
    static QChar letterOf(Position position) { return "UNHLJBFI"_qs[int(position)]; }
};

/// What the first list has that the second lacks, and the other way round.
std::string differenceOf(QStringList a, QStringList b)
{
    for (const QString &line : QStringList(b)) {
        if (a.removeOne(line))
            b.removeOne(line);
    }
    return "lost: " + a.join(", "_qs).toStdString()
           + "\n  gained: " + b.join(", "_qs).toStdString();
}

/// Whether the column came back, densified as it did once, and was left alone by a restore of
/// it as laid out.
void expectRoundTrip(const Walk &walked, const std::string &name)
{
    EXPECT_TRUE(walked.restored == walked.laid)
        << name << " did not come back\n  " << differenceOf(walked.laid, walked.restored);
    EXPECT_TRUE(walked.twice == walked.once)
        << name << " densified otherwise\n  " << differenceOf(walked.once, walked.twice);
    EXPECT_TRUE(walked.restoredAsLaid == walked.laidState)
        << name << " changed when restored as laid\n  "
        << differenceOf(walked.laidState, walked.restoredAsLaid);
}

TEST_F(RoundTrip, SmallColumnsOfEachFormatComeBackWholeAndDensifyAsTheyDidOnce)
{
    using F = Format;
    const auto laidOut = [this](const Recipe &recipe) {
        return [this, recipe] { layOut(recipe); };
    };
    Recipe alike{F::TwoSteelsTwoSpacings, {10, 8}, {100, 200}, {{2, 0}, {2, 2}}, false, {{0, 600}}};
    alike.isPictureShared = true;
    const struct
    {
        const char *what;
        std::function<void()> layOutColumn;
    } cases[] = {
        {"laps over the border of two zones",
         laidOut(
             {F::OneSpacing, {8, 8}, {100, 100}, {{3, 0}}, false, {{0, 600}, {2800, 3300}}, 50})},
        {"laps over each other",
         laidOut(
             {F::TwoSpacings, {8, 8}, {100, 200}, {{2, 0}}, false, {{1500, 2000}, {1900, 2400}}})},
        {"a lap over a whole zone of alternating hoops",
         laidOut({F::Alternating, {10, 8}, {100, 100}, {{0, 0}}, false, {{2950, 3550}}})},
        {"an alternating foundation on a lap",
         laidOut({F::Alternating, {10, 8}, {150, 150}, {{2, 2}}, true, {{0, 500}}, 50})},
        {"a foundation whose loose steel loses its place to the dense",
         laidOut({F::TwoSteelsTwoSpacings, {10, 8}, {100, 200}, {{10, 2}}, false, {{0, 600}}, 50})},
        {"two hoops of the section at the same heights", laidOut({F::TwoSteelsTwoSpacings,
                                                                  {12, 8},
                                                                  {150, 250},
                                                                  {{7, 1}, {7, 1}},
                                                                  true,
                                                                  {{800, 1400}},
                                                                  75})},
        {"hoops of one picture at two places, one with foundations of both steels", laidOut(alike)},
        {"a joint spacing at which densification declines",
         laidOut({F::TwoSpacings, {8, 8}, {100, 200}, {{3, 0}}, false, {{0, 600}}, 20})},
        {"densification switched off",
         laidOut({F::OneSpacing, {8, 8}, {100, 100}, {{3, 0}}, false, {{0, 600}}, 100, false})},
        {"a foundation whose only hoop was lent to the shaft", [this] { layOutLentFoundation(); }},
    };
    const KRSColumnClusterCalcData::HoopLayout zones = layout;
    for (const auto &[what, layOutColumn] : cases) {
        layout = zones;
        expectRoundTrip(walk(layOutColumn), what);
    }
}

TEST_F(RoundTrip, LeavesAColumnAloneThatIsNotToBeDensifiedOrIsNotThere)
{
    Recipe recipe{Format::Alternating, {10, 8}, {100, 100}, {{2, 2}}, false, {{0, 600}}};
    recipe.isDensifying = false;
    layOut(recipe);
    const QStringList laid = state();
    densify();
    EXPECT_EQ(state(), laid);

    project.calcSettings().setDefault(CalcSettingId::JointDenseEnabled, "1"_qs);
    NXBBarLineCluster stray(NoId);
    stray.setCalcData(cluster.getCalcData());
    for (int i = 0; i < cluster.getCount(); ++i) {
        std::unique_ptr<NXBBarLineGroup> group = cluster.getGroup(i)->clone();
        group->assign(*cluster.getGroup(i), true);
        stray.addGroup(std::move(group));
    }
    KRSCalcJointDenseBarAnalyzer(&project, &stray, nullptr).analyse();
    KRSCleanJointDenseRestorer(&project, &stray).restore();
    EXPECT_EQ(stateOf(stray), laid);
}

TEST_F(RoundTrip, RandomColumnsComeBackWholeAndDensifyAsTheyDidOnce)
{
    const int first = setting("KRS_ROUND_TRIP_SEED", 1);
    const int count = setting("KRS_ROUND_TRIP_COLUMNS", 300);
    int notRestored = 0;
    int densifiedOtherwise = 0;
    int changedAsLaid = 0;
    for (int seed = first; seed < first + count; ++seed) {
        std::mt19937 random{std::uint32_t(seed)};
        const Recipe recipe = randomRecipe(random);
        const Walk walked = walk(recipe);
        const std::string name =
            "seed " + std::to_string(seed) + ", " + recipe.specification().toStdString() + ", "
            + recipe.foundationText() + " in the foundation, joint spacing "
            + std::to_string(recipe.jointSpacing) + (recipe.isDensifying ? "" : ", switched off")
            + (recipe.isPictureShared ? ", one picture" : "")
            + (recipe.isPlacedAsSection ? ", placed as the section says" : "");

        notRestored += walked.restored != walked.laid;
        densifiedOtherwise += walked.twice != walked.once;
        changedAsLaid += walked.restoredAsLaid != walked.laidState;
        expectRoundTrip(walked, name);
    }
    EXPECT_EQ(notRestored + densifiedOtherwise + changedAsLaid, 0)
        << "Of " << count << " columns, " << notRestored << " did not come back, "
        << densifiedOtherwise << " densified otherwise and " << changedAsLaid
        << " changed when restored as laid.";
}

} // namespace
