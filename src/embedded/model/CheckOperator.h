#pragma once

#include "host/model/IHDWCheckRule.h"

#include <vector>

namespace embedded {

class Model;

/// The validity check of a model.
class KRSHOST_EXPORT CheckOperator final : public IHDWCheckOperator
{
public:
    explicit CheckOperator(Model &model) : m_model(model) {}
    ~CheckOperator() override { unregisterRules(); }
    Q_DISABLE_COPY_MOVE(CheckOperator)

    void registerRule(std::unique_ptr<IHDWCheckRule> rule,
                      const QStringList &elementNames) override;
    void unregisterRules();
    QStringList ruleNames() const;

    /// What fails, rule by rule: first the elements, then the drawing objects, in ascending id.
    std::vector<HDWCheckResult> run();

private:
    struct Registration
    {
        std::unique_ptr<IHDWCheckRule> rule;
        QStringList elementNames;
    };

    std::vector<IHDWEObject *> objectsFor(const Registration &registration) const;

    Model &m_model;
    std::vector<Registration> m_registrations;
};

} // namespace embedded
