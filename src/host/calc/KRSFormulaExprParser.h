#pragma once

#include "host/HostExport.h"

#include <QStringList>

/// Evaluates arithmetic with the usual functions, such as min(5*22, 100), in either case.
class KRSHOST_EXPORT KRSFormulaExprParser
{
public:
    /// The names concern the suggestions of the host's formula editor only.
    explicit KRSFormulaExprParser(const QStringList & /*variableNames*/) {}

    /// False, and the value untouched, unless the text is one complete formula. Division by zero
    /// and the like give a value that is not finite.
    bool calcExpr(const QString &text, double &value) const;
};
