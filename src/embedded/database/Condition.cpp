/*
 * Parses texts such as "Level >= 3 && Width < 200" into comparisons and tests single rows against
 * them. Each operator becomes a set of accepted orders, so a test works out one order and checks
 * whether it is in the set. A single part that does not parse fails the whole text. A parsed
 * condition points at the table's fields and must not outlive them.
 */
#include "embedded/database/Condition_p.h"

#include "embedded/database/Table_p.h"
#include "embedded/geometry/NumberText_p.h"

#include <QString>

namespace embedded {
namespace {

// Single bits, to be combined into sets. Unordered has no bit, so no operator accepts it, not even
// "!=".
enum Order { Unordered = 0, Less = 1, Equal = 2, Greater = 4 };

struct Operator
{
    std::wstring_view sign;
    int acceptedOrders;
};

// Longer signs come before those that they begin with.
constexpr Operator Operators[] = {{L"==", Equal},        {L"!=", Less | Greater},
                                  {L"<=", Less | Equal}, {L">=", Greater | Equal},
                                  {L"<", Less},          {L">", Greater}};

template<typename T>
Order orderOf(T a, T b)
{
    if (a == b)
        return Equal;
    if (a < b)
        return Less;
    // NaN reaches this line and is neither less, equal nor greater.
    return a > b ? Greater : Unordered;
}

QString trimmed(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), int(text.size())).trimmed();
}

} // namespace

// Empty text and a trailing "&&" fail too, because an empty part holds no operator; a parsed
// condition thus has at least one comparison.
std::optional<Condition> Condition::parse(std::wstring_view text, const Table &table)
{
    constexpr std::wstring_view And = L"&&";
    Condition condition;
    for (;;) {
        const std::size_t end = text.find(And);
        const std::optional<Comparison> comparison = parseComparison(text.substr(0, end), table);
        if (!comparison)
            return std::nullopt;
        condition.m_comparisons.push_back(*comparison);
        if (end == std::wstring_view::npos)
            return condition;
        text.remove_prefix(end + And.size());
    }
}

bool Condition::holdsFor(std::size_t row) const
{
    return std::all_of(m_comparisons.begin(), m_comparisons.end(),
                       [row](const Comparison &comparison) { return comparison.holdsFor(row); });
}

std::optional<Condition::Comparison> Condition::parseComparison(std::wstring_view text,
                                                                const Table &table)
{
    for (const Operator &op : Operators) {
        const std::size_t at = text.find(op.sign);
        if (at == std::wstring_view::npos)
            continue;
        const znt::CDBField *field = table.fieldByName(trimmed(text.substr(0, at)).toStdWString());
        const std::string number = trimmed(text.substr(at + op.sign.size())).toStdString();
        const std::optional<double> real = numberFromText<double>(number);
        // The first sign found in the order of Operators decides; an unknown field or a bad number
        // ends the search without trying a shorter sign.
        if (!field || !real)
            break;
        return Comparison{static_cast<const Field *>(field), op.acceptedOrders, *real,
                          numberFromText<qint64>(number)};
    }
    return std::nullopt;
}

bool Condition::Comparison::holdsFor(std::size_t row) const
{
    const auto order = [&](const auto &cells) {
        using T = std::decay_t<decltype(*cells[row])>;
        if constexpr (std::is_arithmetic_v<T>) {
            // Whole numbers are compared as such when the condition's number is one too: as
            // doubles, 9007199254740993 would equal 9007199254740992. Flags count as 0 and 1.
            if (cells[row] && std::is_integral_v<T> && integer)
                return orderOf(qint64(*cells[row]), *integer);
            if (cells[row])
                return orderOf(double(*cells[row]), real);
        }
        // Empty cells and fields that are not numeric end here and so meet no comparison.
        return Unordered;
    };
    // For ">=" the set is 4 + 2 = 6: an equal cell gives 6 & 2 = 2 and passes, a smaller one gives
    // 6 & 1 = 0 and fails.
    return (std::visit(order, field->cells) & acceptedOrders) != 0;
}

} // namespace embedded
