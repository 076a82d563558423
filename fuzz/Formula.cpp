#include "Fuzz.h"

#include "host/calc/KRSFormulaExprParser.h"

/// No text throws, or leaves anything behind that changes what the next formula gives.
void tryInput(const QByteArray &input)
{
    const KRSFormulaExprParser parser({});
    double value = -1;
    if (!parser.calcExpr(QString::fromUtf8(input.data(), input.size()), value))
        expect(value == -1);
    expect(parser.calcExpr(QStringLiteral("min(5*22.00,100)"), value) && value == 100);
}
