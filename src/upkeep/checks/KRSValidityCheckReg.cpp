/*
 * Provides a rule that tests a single column for the known defects, and a registry object that
 * hands this rule to a check operator. The rule keeps no state between objects.
 */
#include "upkeep/checks/KRSValidityCheckReg.h"

#include "host/model/IHDWCheckRule.h"
#include "upkeep/checks/CheckReport_p.h"
#include "upkeep/checks/ColumnDefects_p.h"

namespace {

/// Reports the first defect that a column has.
class KRSColumnMarkRule final : public IHDWCheckRule
{
public:
    QString ruleName() const override { return QStringLiteral("KRSColumnMarkRule"); }
    void onRegistered() override {}
    bool appliesTo(IHDWEObject *object) override { return isColumnElementType(asDrawObj(object)); }
    bool check(IHDWEObject *object, HDWCheckResult *result) override;
    void onEndCheck() override {}
    void filterObjectKinds(std::set<int> &kinds) override
    {
        kinds.insert(IHDWEObject::DrawObjKind);
    }
    void onUnregistered() override {}
};

bool KRSColumnMarkRule::check(IHDWEObject *object, HDWCheckResult *result)
{
    IHDWElementDrawObj *column = asDrawObj(object);
    if (!column)
        return true;
    // The order decides which defect is told: a column that is not fully marked and also stands on
    // an uneven foundation is reported for its marking alone.
    for (const ColumnDefect &defect : {NotFullyMarked, SlopedTopBeam, UnevenFoundation}) {
        if (defect.isFoundIn(column)) {
            *result = {ErrorKind::ColumnCheck, messageAbout(*column, defect.message),
                       column->reportObject() ? column->reportObject() : column};
            return false;
        }
    }
    // The result is left untouched when no defect is found.
    return true;
}

} // namespace

KRSValidityCheckReg *KRSValidityCheckReg::_instance = nullptr;

KRSValidityCheckReg *KRSValidityCheckReg::Instance()
{
    // Created on the first call; later calls give the same object.
    if (!_instance)
        _instance = new KRSValidityCheckReg;
    return _instance;
}

void KRSValidityCheckReg::registerCheckRules(IHDWCheckOperator *checkOperator)
{
    // Each call makes a new rule and passes its ownership to the operator. A null operator is
    // ignored.
    if (checkOperator)
        checkOperator->registerRule(std::make_unique<KRSColumnMarkRule>(), QStringList());
}
