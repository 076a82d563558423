/*
 * Checks how listeners react to changes in a project, in two ways. Some tests build a listener
 * themselves, feed it onNotify and finish with onEndEdit or onCalculate; the others change the
 * project and let the listeners already at work there respond, undo and redo included. Reactions
 * are read back from stored properties, from reference lines and from two lists of pointers,
 * refreshed and redrawn, which keep growing until they are cleared.
 */
#include "tests/upkeep/FrameTest.h"

#include "tests/support/ProjectState.h"
#include "upkeep/listeners/BeamListeners.h"
#include "upkeep/listeners/KRSUpdateCollectListener.h"
#include "upkeep/numbering/NumberListeners.h"

using namespace testing;
using namespace ElementType;

namespace {

class Listeners : public FrameTest
{
protected:
    Listeners()
    {
        // Repeats are kept, so an ElementsAre check on the list also proves that nothing was asked
        // for twice.
        project.sinks().listsRefreshRequested = [this](auto *each) { refreshed.push_back(each); };
    }

    // Both check flags start as true and reference lines are attached whatever the type, so that a
    // reset flag or a lost line shows. Passing Slab gives a control that differs from a beam in
    // its type.
    DrawObj *beam(qint64 type = Beam)
    {
        // The guard lives until the return, which makes the object, its flags and its lines one
        // edit: a single undo takes them all back.
        const auto edit = project.edit();
        DrawObj *added = addBeam({straight({0, 0}, {6000, 0}, 3000, 600)}, type);
        added->properties()->setBool(L"Checked", true);
        added->properties()->setBool(L"BeamCalcResultChecked", true);
        project.reinforcement().setReferenceLines(
            added->id(), {znt::makeRef<znt::CLine2d>(znt::CVec2d{}, znt::CVec2d{6000, 0})});
        return added;
    }

    DrawObj *slab() { return addSolid(Slab, {2880, 3000}); }

    DrawObj *slabBar(DrawObj *owner, int position)
    {
        const auto edit = project.edit();
        return project.reinforcement().addSlabBar(*owner, newElement(SlabBar), position, {{}, {}});
    }

    bool hasLines(qint64 beamId)
    {
        return !project.reinforcement().referenceLinesOf(beamId).empty();
    }

    static std::pair<bool, bool> checkFlagsOf(const DrawObj *beam)
    {
        return {beam->properties()->getBool(L"Checked"),
                beam->properties()->getBool(L"BeamCalcResultChecked")};
    }

    static QString ownerSlabOf(const DrawObj *bar)
    {
        return bar->properties()->getString(L"ReinforcementBarOwnerSlab");
    }

    /// What the project is asked to refresh after the changes, made as one edit.
    std::vector<IHDWEObject *> refreshedBy(const std::function<void()> &changes)
    {
        // Leftovers from the setup go first. The inner block then closes the edit before the list
        // is returned, because some listeners ask for nothing until the edit ends.
        refreshed.clear();
        {
            const auto edit = project.edit();
            changes();
        }
        return refreshed;
    }

    std::vector<IHDWEObject *> refreshed;
};

// Runs eight rows under eight conditions, each time with a new listener and new objects. A
// listener must act under the conditions its row lists and stay idle under the others.
TEST_F(Listeners, DifferInHowTheyTreatTheFlagMutedObjectsAndTheCalculationPass)
{
    plugin.reset();
    struct Item : IHDWPropertyItem
    {
        QString name() const override { return QString::fromWCharArray(key); }
        // Stays null for the deletion row, where it is never read: that row passes the object and
        // no item.
        const wchar_t *key = nullptr;
    };
    using Made = std::unique_ptr<IHDWRelaDataListener>;
    // The argument is a typed null pointer, used for its type alone. The result is a factory
    // rather than a listener, since one condition needs a null service and ids collected under one
    // condition must not leak into the next.
    const auto maker = [](auto *type) {
        return [](IHDWService *service) -> Made {
            return std::make_unique<std::remove_pointer_t<decltype(type)>>(service);
        };
    };
    // Declared ahead of the rows because their lambdas capture both by reference: each check reads
    // the objects of the current pass, not those that existed when the table was built.
    DrawObj *member = nullptr;
    DrawObj *bar = nullptr;
    const auto isUnchecked = [&] { return checkFlagsOf(member) == std::pair(false, false); };
    const auto isRefreshed = [&] { return !refreshed.empty(); };

    enum Condition { Plain, Flagged, Muted, InPass, WrongCode, NoName, NoObject, NoService, Count };
    enum Subject { Object, Properties };
    const struct
    {
        std::function<Made(IHDWService *)> make;
        qint64 type;
        Subject subject;
        const wchar_t *name;
        std::function<bool()> hasActed;
        // The deletion row expects action even when flagged, muted or in a calculation pass; a
        // wrong code, a null object or a null service stops it. The ElementID row of
        // KRSUpdateCollectListener is the one that also accepts BeforeChange.
        std::set<int> actsWhen;
        int code = HDWNotifyCode::Changed;
    } rows[] = {
        {maker((KRSDeleteBeamEDOListener *)nullptr),
         Beam,
         Object,
         nullptr,
         [&] { return !hasLines(member->id()); },
         {Plain, Flagged, Muted, InPass, NoName},
         HDWNotifyCode::BeforeDelete},
        {maker((KRSBeamNameListener *)nullptr), Beam, Object, L"ElementID", isUnchecked, {Plain}},
        {maker((KRSBeamSpanCountListener *)nullptr),
         FoundationBeam,
         Properties,
         L"SpanCount",
         isUnchecked,
         {Plain}},
        {maker((KRSBeamNumberListener *)nullptr),
         Beam,
         Properties,
         L"CodeNumber",
         [&] { return !redrawn.empty(); },
         {Plain, Flagged}},
        {maker((KRSEdoNumberListener *)nullptr),
         Beam,
         Properties,
         L"CodeNumber",
         isRefreshed,
         {Plain}},
        {maker((KRSSlabNumberListener *)nullptr),
         Slab,
         Properties,
         L"CodeNumberContent",
         [&] { return ownerSlabOf(bar) == "B1"_qs; },
         {Plain, Flagged}},
        {maker((KRSUpdateCollectListener *)nullptr),
         Beam,
         Properties,
         L"Type1",
         isRefreshed,
         {Plain}},
        {maker((KRSUpdateCollectListener *)nullptr),
         Beam,
         Object,
         L"ElementID",
         isRefreshed,
         {Plain, WrongCode}},
    };
    for (const auto &row : rows) {
        for (int condition = Plain; condition < Count; ++condition) {
            member = beam(row.type);
            // The bar exists before its owner is numbered. Made afterwards, it could start out
            // with B1, and the slab row would pass with no listener acting.
            bar = slabBar(member, 0);
            member->properties()->setString(L"CodeNumber", "B1"_qs);
            project.model()->setMuted(*member, condition == Muted);
            redrawn.clear();
            refreshed.clear();

            const Made listener = row.make(condition == NoService ? nullptr : &project);
            const int code = condition == WrongCode ? HDWNotifyCode::BeforeChange : row.code;
            Item item;
            item.key = row.name;
            if (row.subject == Object) {
                listener->onNotify(code, condition == NoObject ? nullptr : member,
                                   condition == NoName ? nullptr : const_cast<wchar_t *>(row.name),
                                   condition == Flagged);
            } else {
                listener->onNotify(code, condition == NoObject ? nullptr : member->properties(),
                                   condition == NoName ? nullptr : &item, condition == Flagged);
            }
            // A calculation pass takes the place of the end of the edit here, so a listener that
            // saves its work for onEndEdit shows no effect under InPass.
            condition == InPass ? listener->onCalculate(false) : listener->onEndEdit();
            EXPECT_EQ(row.hasActed(), row.actsWhen.count(condition) == 1)
                << "row " << &row - rows << ", condition " << condition;
        }
    }
}

TEST_F(Listeners, AnObjectAddedWhileMutedIsNewWhenRenumberedInTheSameEdit)
{
    plugin.reset();
    struct Item : IHDWPropertyItem
    {
        QString name() const override { return QString::fromWCharArray(key); }
        const wchar_t *key = nullptr;
    };
    KRSEdoNumberListener numbers(&project);
    KRSUpdateCollectListener collector(&project);
    const std::pair<IHDWRelaDataListener *, const wchar_t *> rows[] = {{&numbers, L"CodeNumber"},
                                                                       {&collector, L"Type1"}};
    for (const auto &[listener, name] : rows) {
        // The false pass is the control: without an Added notice the change does lead to a
        // refresh. With one, even though it came while the beam was muted, the beam counts as new
        // and is left out.
        for (const bool isAdded : {false, true}) {
            SCOPED_TRACE(QString::fromWCharArray(name).toStdString() + (isAdded ? " added" : ""));
            DrawObj *member = beam();
            refreshed.clear();
            project.model()->setMuted(*member, true);
            if (isAdded)
                listener->onNotify(HDWNotifyCode::Added, member, nullptr, false);
            project.model()->setMuted(*member, false);
            Item item;
            item.key = name;
            listener->onNotify(HDWNotifyCode::Changed, member->properties(), &item, false);
            listener->onEndEdit();
            EXPECT_EQ(refreshed.empty(), isAdded);
        }
    }
}

TEST_F(Listeners, ADeletedBeamLosesItsReferenceLinesUntilThatIsUndone)
{
    DrawObj *plain = beam();
    DrawObj *inGround = beam(FoundationBeam);
    DrawObj *staying = beam();
    // The plain beam goes last so that the one undo below restores it. The foundation beam keeps
    // its lines although it is removed too.
    project.remove(*inGround);
    project.remove(*plain);
    EXPECT_FALSE(hasLines(plain->id()));
    EXPECT_TRUE(hasLines(inGround->id()));
    EXPECT_TRUE(hasLines(staying->id()));

    project.undo();
    EXPECT_TRUE(hasLines(plain->id()));
}

TEST_F(Listeners, ADeleteBeamListenerThatIsMovedOntoAnotherHandsItsOwnIdsBack)
{
    DrawObj *first = beam();
    DrawObj *second = beam();
    KRSDeleteBeamEDOListener taking(&project);
    KRSDeleteBeamEDOListener given(&project);
    taking.onNotify(HDWNotifyCode::BeforeDelete, first, nullptr, false);
    given.onNotify(HDWNotifyCode::BeforeDelete, second, nullptr, false);

    // Assignment swaps: taking now holds the id of second, and given that of first. Moving taking
    // into made then leaves taking with nothing. Of the three onEndEdit calls, the first therefore
    // drops no lines, the next drops those of second and the last those of first.
    taking = std::move(given);
    KRSDeleteBeamEDOListener made(std::move(taking));
    taking.onEndEdit();
    EXPECT_TRUE(hasLines(second->id())) << "a listener moved from keeps no ids";
    made.onEndEdit();
    EXPECT_FALSE(hasLines(second->id()));
    EXPECT_TRUE(hasLines(first->id()));
    given.onEndEdit();
    EXPECT_FALSE(hasLines(first->id()));
}

TEST_F(Listeners, ABeamWhoseAdditionIsUndoneAndRedoneKeepsItsLinesThroughLaterEdits)
{
    const qint64 id = beam()->id();
    project.undo();
    project.redo();
    // A further edit and a calculation pass give an id still pending from the undone addition the
    // chance to cost the beam its lines.
    slab();
    project.runCalculationPass();
    EXPECT_TRUE(hasLines(id));
}

TEST_F(Listeners, ABeamIsToBeCheckedAgainWithAnotherElementOrSpanCount)
{
    DrawObj *renamed = beam();
    DrawObj *respanned = beam();
    DrawObj *renumbered = beam();
    DrawObj *deleted = beam();
    DrawObj *noBeam = beam(Slab);
    const auto before = stateOf(project);
    redrawn.clear();
    const Announcements heard(project);
    // One edit covers all five objects, so the single undo at the end must also bring back the
    // flags that the listeners reset. The deleted beam and the slab get the same property changes
    // as the others, yet neither is redrawn.
    refreshedBy([&] {
        project.moveToElement(*renamed, *renumbered->element());
        for (DrawObj *member : {respanned, deleted, noBeam})
            member->properties()->setString(L"SpanCount", "3"_qs);
        for (DrawObj *member : {renumbered, deleted, noBeam})
            member->properties()->setString(L"CodeNumber", "L2"_qs);
        project.remove(*deleted);
    });

    EXPECT_THAT(checkFlagsOf(renamed), Pair(false, false));
    EXPECT_THAT(checkFlagsOf(respanned), Pair(false, false));
    for (const DrawObj *reset : {renamed, respanned})
        EXPECT_THAT(heard.of(reset), IsSupersetOf({"Checked"_qs, "BeamCalcResultChecked"_qs}));
    EXPECT_THAT(checkFlagsOf(renumbered), Pair(true, true));
    EXPECT_THAT(checkFlagsOf(noBeam), Pair(true, true));
    EXPECT_THAT(redrawn, ElementsAre(renumbered));

    project.undo();
    EXPECT_EQ(stateOf(project), before);
}

TEST_F(Listeners, RenumberedObjectsReachTheProjectOnceUnlessTheyAreNewOrGone)
{
    DrawObj *first = slab();
    DrawObj *second = slab();
    DrawObj *other = slab();
    DrawObj *deleted = slab();
    DrawObj *added = nullptr;
    // The first slab is numbered twice but expected once. Left out are the slab added in this
    // edit, the deleted one, and other, whose changes touch CodeNumberContent and its element. The
    // second slab is changed before the first, yet the expected order is that of creation.
    EXPECT_THAT(refreshedBy([&] {
                    added = slab();
                    second->properties()->setString(L"SlabDistributedBarNumber", "F1"_qs);
                    project.move(*second, {0, 0, 100});
                    for (DrawObj *member : {first, added, deleted})
                        member->properties()->setString(L"CodeNumber", "B1"_qs);
                    first->properties()->setString(L"CodeNumber", "B2"_qs);
                    other->properties()->setString(L"CodeNumberContent", "7"_qs);
                    other->element()->properties()->setString(L"CodeNumber", "B7"_qs);
                    project.remove(*deleted);
                }),
                ElementsAre(first, second));
    EXPECT_THAT(refreshedBy([&] { added->properties()->setString(L"CodeNumber", "B3"_qs); }),
                ElementsAre(added));
}

TEST_F(Listeners, TheBarsOfASlabTakeTheNumberThatIsMeantForThem)
{
    DrawObj *owner = slab();
    owner->properties()->setString(L"CodeNumber", "B1"_qs);
    DrawObj *bottom = slabBar(owner, 0);
    DrawObj *top = slabBar(owner, 1);
    DrawObj *temperature = slabBar(owner, 3);
    DrawObj *foreign = slabBar(slab(), 0);
    // Order of the joined text: bottom bar, its next part, top bar, temperature bar, bar of
    // another slab.
    const auto numbers = [&] {
        return QStringList{ownerSlabOf(bottom), ownerSlabOf(bottom->nextPart()), ownerSlabOf(top),
                           ownerSlabOf(temperature), ownerSlabOf(foreign)}
            .join(QLatin1Char('|'));
    };

    temperature->properties()->setString(L"ReinforcementBarOwnerSlab", "own"_qs);
    EXPECT_THAT(refreshedBy([&] { owner->properties()->setString(L"CodeNumber", "B2"_qs); }),
                ElementsAre(owner, bottom, bottom->nextPart()));
    EXPECT_EQ(numbers(), "B2|B2|B1|own|"_qs);

    bottom->properties()->setString(L"ReinforcementBarOwnerSlab", "own"_qs);
    owner->properties()->setString(L"SlabTemperatureBarNumber", "W5"_qs);
    EXPECT_EQ(numbers(), "own|B2|B1|W5|"_qs);
    project.undo();
    EXPECT_EQ(numbers(), "own|B2|B1|own|"_qs);
    // Undo has taken W5 back, so the bar is rewritten with the number, now empty, and not with the
    // content 5.
    owner->properties()->setString(L"SlabTemperatureBarNumberContent", "5"_qs);
    EXPECT_EQ(numbers(), "own|B2|B1||"_qs) << "the temperature bars follow their own number";
}

TEST_F(Listeners, TheBarsOfAMemberThatIsNoSlabKeepTheirOwnerSlabWhenItIsRenumbered)
{
    DrawObj *member = addSolid(Wall, {0, 3000});
    DrawObj *bar = slabBar(member, 0);
    bar->properties()->setString(L"ReinforcementBarOwnerSlab", "own"_qs);
    member->properties()->setString(L"CodeNumber", "Q2"_qs);
    EXPECT_EQ(ownerSlabOf(bar), "own"_qs);
}

TEST_F(Listeners, ASlabsNumberIsSplitAroundItsFirstDigits)
{
    // The using-declarations make the constructor and updateSlabProperties callable from here, so
    // the split can be run by hand while the edit is still open.
    struct Splitter : KRSSlabNumberListener
    {
        using KRSSlabNumberListener::KRSSlabNumberListener;
        using KRSSlabNumberListener::updateSlabProperties;
    } splitter(&project);
    project.model()->listenerRegistry()->addListener(&splitter, 255, false);

    // CodeNumberPre gets what stands before the first run of digits and CodeNumberAfter what
    // follows it: B1-1 gives B and -1, while 1B1 gives an empty text and B1. LB has no digits, so
    // both keep "old".
    const std::pair<QString, QString> rows[] = {{"B12"_qs, "B|"_qs},
                                                {"B1-1"_qs, "B|-1"_qs},
                                                {"L3-3A"_qs, "L|-3A"_qs},
                                                {"1B1"_qs, "|B1"_qs},
                                                {"LB"_qs, "old|old"_qs}};
    for (const auto &[number, parts] : rows) {
        const auto edit = project.edit();
        IHDWProperties &properties = *slab()->properties();
        properties.setString(L"CodeNumberPre", "old"_qs);
        properties.setString(L"CodeNumberAfter", "old"_qs);
        properties.setString(L"CodeNumber", number);
        splitter.updateSlabProperties();
        EXPECT_EQ(properties.getString(L"CodeNumberPre") + "|"_qs
                      + properties.getString(L"CodeNumberAfter"),
                  parts);
    }
    // The registry holds the address of a local object, which has to be withdrawn before it goes
    // out of scope. A failed EXPECT does not leave the function, so a wrong split does not skip
    // this.
    project.model()->listenerRegistry()->removeListener(&splitter);
}

TEST_F(Listeners, ElementsAreRefreshedWhenTheyOrTheirObjectsChange)
{
    DrawObj *member = slab();
    embedded::Element *former = member->element();
    embedded::Element *next = &newElement(Slab);
    const auto set = [](IHDWEObject *object, const wchar_t *name) {
        object->properties()->setInt(name, 7);
    };

    // From here on the member sits in next, which the later checks rely on: InnerOuterFlag changed
    // on the object refreshes next, not the object itself.
    EXPECT_THAT(refreshedBy([&] { project.moveToElement(*member, *next); }),
                ElementsAre(former, next));
    EXPECT_THAT(refreshedBy([&] { set(former, L"Type"), set(next, L"Type1"); }), ElementsAre(next));
    EXPECT_THAT(refreshedBy([&] { set(next, L"Position"), set(slab(), L"Type"); }), IsEmpty());
    EXPECT_THAT(refreshedBy([&] { set(member, L"InnerOuterFlag"); }), ElementsAre(next));
    EXPECT_THAT(refreshedBy([&] { set(member, L"Position"), project.remove(*member); }), IsEmpty());
}

TEST_F(Listeners, AChangedTieRefreshesTheElementsAtItsOldAndItsNewEnd)
{
    for (const auto &[changed, unchanged] :
         {std::pair(L"RelaColumn", L"RelaWall"), std::pair(L"RelaWall", L"RelaColumn")}) {
        DrawObj *member = slab();
        DrawObj *before = slab();
        DrawObj *after = slab();
        const auto tie = [member, name = changed](qint64 id) {
            member->properties()->setInt(name, int(id));
        };
        // The other tie points at a slab of its own, whose element must stay out of both lists.
        member->properties()->setInt(unchanged, int(slab()->id()));
        tie(before->id());

        EXPECT_THAT(refreshedBy([&] { tie(after->id()); }),
                    ElementsAre(member->element(), before->element(), after->element()));
        // The id -5 leads to no element, so what remains is the member's element and the one at
        // the end it was untied from.
        EXPECT_THAT(refreshedBy([&] { tie(-5); }),
                    ElementsAre(member->element(), after->element()));
    }
}

} // namespace
