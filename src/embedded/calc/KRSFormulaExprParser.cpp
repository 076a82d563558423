#include "host/calc/KRSFormulaExprParser.h"

#include <muParser.h>

bool KRSFormulaExprParser::calcExpr(const QString &text, double &value) const
{
    // Setting a parser up takes far longer than evaluating a formula.
    static mu::Parser parser;

    // The parser would take a zero character for the end of the text.
    if (text.contains(QChar()))
        return false;
    try {
        parser.SetExpr(text.toLower().toStdString());
        const double result = parser.Eval();
        if (parser.GetNumResults() != 1)
            return false;
        value = result;
        return true;
    } catch (const mu::ParserError &) {
        return false;
    }
}
