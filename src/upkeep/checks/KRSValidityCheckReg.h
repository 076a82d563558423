#pragma once

#include "straightbar/ModelExport.h"

class IHDWCheckOperator;

/// Hands the library's check rules to the host.
class KRSMODEL_EXPORT KRSValidityCheckReg
{
public:
    /// Made on the first call; it lasts as long as the process.
    static KRSValidityCheckReg *Instance();

    /// Every call registers new rules, which the operator then owns.
    void registerCheckRules(IHDWCheckOperator *checkOperator);

protected:
    KRSValidityCheckReg() = default;

private:
    static KRSValidityCheckReg *_instance;
};
