/*
 * Runs the registered rules over a model and gathers what fails. For each rule, run() calls
 * onBeginCheck(), lets objectsFor() collect candidates by the rule's filters, puts these through
 * appliesTo() and check(), and closes with onEndCheck(). The operator owns its rules and tells
 * each one when it joins and when it leaves.
 */
#include "embedded/model/CheckOperator.h"

#include "embedded/model/Model.h"

namespace embedded {
namespace {

int shapeTypeOf(const IHDWShape *shape)
{
    if (dynamic_cast<const IHDWPointSolidShape *>(shape))
        return IHDWCheckRule::PointSolid;
    if (dynamic_cast<const IHDWSectionLineSolidShape *>(shape))
        return IHDWCheckRule::SectionLineSolid;
    return IHDWCheckRule::OtherShape;
}

// An empty filter lets everything through, so a rule narrows the search just by the sets that it
// fills.
template<typename Filter, typename Value>
bool admits(const Filter &filter, const Value &value)
{
    return filter.empty() || std::find(filter.begin(), filter.end(), value) != filter.end();
}

} // namespace

void CheckOperator::registerRule(std::unique_ptr<IHDWCheckRule> rule,
                                 const QStringList &elementNames)
{
    if (!rule)
        return;
    rule->onRegistered();
    m_registrations.push_back({std::move(rule), elementNames});
}

void CheckOperator::unregisterRules()
{
    // The list is emptied before the first call, so a rule that asks the operator during
    // onUnregistered() finds no rules left. The rules themselves live until the loop ends.
    for (const Registration &registration : std::exchange(m_registrations, {}))
        registration.rule->onUnregistered();
}

QStringList CheckOperator::ruleNames() const
{
    QStringList names;
    for (const Registration &registration : m_registrations)
        names.append(registration.rule->ruleName());
    return names;
}

std::vector<HDWCheckResult> CheckOperator::run()
{
    std::vector<HDWCheckResult> failures;
    for (const Registration &registration : m_registrations) {
        IHDWCheckRule &rule = *registration.rule;
        rule.onBeginCheck();
        for (IHDWEObject *object : objectsFor(registration)) {
            // check() returns false for a failure, and just then the result is kept. Each object
            // starts with a fresh result, as the last one may have been moved out.
            if (HDWCheckResult result; rule.appliesTo(object) && !rule.check(object, &result))
                failures.push_back(std::move(result));
        }
        rule.onEndCheck();
    }
    return failures;
}

std::vector<IHDWEObject *> CheckOperator::objectsFor(const Registration &registration) const
{
    IHDWCheckRule &rule = *registration.rule;
    QSet<qint64> elementTypes;
    std::set<int> kinds;
    std::set<int> shapeTypes;
    rule.filterElementTypes(elementTypes);
    rule.filterObjectKinds(kinds);
    rule.filterShapeTypes(shapeTypes);
    const auto isWanted = [&](const IHDWEObject &object, Element &element) {
        return admits(kinds, object.kind()) && admits(elementTypes, element.elementType())
               && admits(registration.elementNames, element.name()) && rule.filterElement(&element);
    };

    std::vector<IHDWEObject *> objects;
    for (Element *element : m_model.elements()) {
        if (isWanted(*element, *element))
            objects.push_back(element);
    }
    for (DrawObj *object : m_model.drawObjTable()->all()) {
        // Shape types and filterEDO() count for drawing objects alone; elements are chosen by
        // isWanted() without them.
        if (isWanted(*object, *object->element())
            && admits(shapeTypes, shapeTypeOf(object->shape())) && rule.filterEDO(object)) {
            objects.push_back(object);
        }
    }
    return objects;
}

} // namespace embedded
