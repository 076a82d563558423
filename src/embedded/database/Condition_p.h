#pragma once

#include "embedded/database/Field_p.h"

namespace embedded {

class Table;

/// Comparisons of numeric or flag fields with numbers, joined by `&&`. A field without a value
/// meets no comparison.
class Condition
{
public:
    static std::optional<Condition> parse(std::wstring_view text, const Table &table);

    bool holdsFor(std::size_t row) const;

private:
    struct Comparison
    {
        const Field *field;
        int acceptedOrders;
        double real;
        /// Kept apart because a double cannot hold every id.
        std::optional<qint64> integer;

        bool holdsFor(std::size_t row) const;
    };

    static std::optional<Comparison> parseComparison(std::wstring_view text, const Table &table);

    std::vector<Comparison> m_comparisons;
};

} // namespace embedded
