/*
 * Values stored here come first in a read, then the dimensions of the owner's shape, then what the
 * owner's element stores. A number written to a dimension goes to Model::reshape(); other writes
 * pass through write(), which drops those that change nothing and hands the rest to the model's
 * journal as a ValueChange. reset() takes the same path with a computed value, or with none, which
 * erases the entry.
 */
#include "embedded/model/Properties.h"

#include "embedded/model/Project.h"
#include "host/calc/Reinforcement.h"
#include "host/model/PropertyKeys.h"

namespace embedded {
namespace {

/// Thousands of objects use the same few names, so each is kept once, for as long as the process.
std::wstring_view lastingName(std::wstring_view name)
{
    // The maps keep views as keys, so the text must not move. Set nodes stay where they are as the
    // set grows, and both branches below yield the stored string itself, not a temporary. The
    // transparent comparison looks a view up without building a string.
    static std::set<std::wstring, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

} // namespace

// Holds one value while the map holds the other, and each exchange() swaps them. With 5 stored and
// 8 to be written, the first run stores 8 and keeps 5; the next one stores 5 again. This is why
// undo needs no code of its own.
class Properties::ValueChange final : public Change
{
public:
    ValueChange(Properties &properties, std::wstring_view name, std::optional<Value> value,
                bool notify)
        : m_properties(properties), m_name(lastingName(name)), m_other(std::move(value)),
          m_notify(notify)
    {}

    void announceBefore() override { announce(HDWNotifyCode::BeforeChange); }
    void announceAfter() override { announce(HDWNotifyCode::Changed); }

    void exchange() override
    {
        // Copied before the map is touched, since the next exchange has to bring it back.
        std::optional<Value> former = m_properties.ownValue(m_name);
        if (m_other)
            m_properties.m_values.insert_or_assign(m_name, *m_other);
        else
            m_properties.m_values.erase(m_name);
        m_other = std::move(former);
    }

private:
    void announce(int code)
    {
        // The flag is fixed at construction, so each run of this change notifies alike, or not at
        // all.
        if (m_notify)
            m_properties.m_model.listeners().notify(code, &m_properties, m_name);
    }

    Properties &m_properties;
    std::wstring_view m_name;
    // The value that is not in the map at present. Empty means that the name has no entry on that
    // side of the swap.
    std::optional<Value> m_other;
    bool m_notify;
};

template<typename T>
T Properties::valueAs(std::wstring_view name) const
{
    // Nothing is converted: an int 3 reads as 0.0 through getDouble(), just as a missing name
    // does.
    const std::optional<Value> found = value(name);
    return found && std::holds_alternative<T>(*found) ? std::get<T>(*found) : T();
}

bool Properties::has(std::wstring_view name) const
{
    return value(name).has_value();
}

bool Properties::isPresent(std::wstring_view name) const
{
    // Leaves out what the element provides, so has() can be true for a name where this is false.
    return ownValue(name) || dimension(name);
}

bool Properties::isNull(std::wstring_view name) const
{
    const std::optional<Value> found = value(name);
    // A stored QString that is empty but not null does not count as null.
    return !found
           || (std::holds_alternative<QString>(*found) && std::get<QString>(*found).isNull());
}

int Properties::getInt(std::wstring_view name) const
{
    return valueAs<int>(name);
}

double Properties::getDouble(std::wstring_view name) const
{
    return valueAs<double>(name);
}

bool Properties::getBool(std::wstring_view name) const
{
    return valueAs<bool>(name);
}

QString Properties::getString(std::wstring_view name) const
{
    return valueAs<QString>(name);
}

void Properties::setInt(std::wstring_view name, int value, bool notify)
{
    // Dimensions are doubles, so an int for one of them takes the reshaping path.
    if (dimension(name))
        setDouble(name, value, notify);
    else
        write(name, Value(value), notify);
}

void Properties::setDouble(std::wstring_view name, double value, bool notify)
{
    // A dimension was found, so drawObj() and its ownShape() are not null in the last branch. An
    // equal value makes no new shape. The notify flag plays no part in reshaping.
    const std::optional<double> present = dimension(name);
    if (!present)
        write(name, Value(value), notify);
    else if (*present != value)
        m_model.reshape(*drawObj(), drawObj()->ownShape()->withDimension(name, value));
}

void Properties::setBool(std::wstring_view name, bool value, bool notify)
{
    write(name, Value(value), notify);
}

void Properties::setString(std::wstring_view name, const QString &value, bool notify)
{
    write(name, Value(value), notify);
}

void Properties::reset(std::wstring_view name)
{
    // The result is stored as an own value, so it stays as it is when its sources change, until
    // the next reset. For names without a computation the entry goes, and the element's value
    // shows again.
    write(name, computedValue(name), true);
}

DrawObj *Properties::drawObj() const
{
    return static_cast<DrawObj *>(asDrawObj(&m_owner));
}

std::optional<Properties::Value> Properties::value(std::wstring_view name) const
{
    if (std::optional<Value> own = ownValue(name))
        return own;
    if (const std::optional<double> measured = dimension(name))
        return *measured;
    return inheritedValue(name);
}

std::optional<Properties::Value> Properties::ownValue(std::wstring_view name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Properties::Value> Properties::inheritedValue(std::wstring_view name) const
{
    const DrawObj *object = drawObj();
    // Asks for the element's own value and not value(), so the search ends there.
    return object ? object->element()->properties()->ownValue(name) : std::nullopt;
}

std::optional<Properties::Value> Properties::computedValue(std::wstring_view name) const
{
    if (name == PropertyKey::CodeNumber)
        return numberFromParts();
    if (name == PropertyKey::ReinforcementBarOwnerSlab)
        return numberOfOwnerSlab();
    return std::nullopt;
}

std::optional<Properties::Value> Properties::numberFromParts() const
{
    using namespace PropertyKey;
    // has() and getString() also see parts that come from the element. A missing part adds
    // nothing: "A", none and "3" give "A3".
    if (!has(CodeNumberPre) && !has(CodeNumberContent) && !has(CodeNumberAfter))
        return std::nullopt;
    return Value(getString(CodeNumberPre) + getString(CodeNumberContent)
                 + getString(CodeNumberAfter));
}

/// A slab numbers its temperature bars apart from the others.
std::optional<Properties::Value> Properties::numberOfOwnerSlab() const
{
    const DrawObj *bar = drawObj();
    const DrawObj *slab = bar ? m_model.project().reinforcement().slabOf(*bar) : nullptr;
    if (!slab)
        return std::nullopt;
    const bool isTemperatureBar = getInt(PropertyKey::Position) == SlabBarPosition::Temperature;
    // A slab without that number gives a null string, which is stored, so that has() and isNull()
    // are then both true.
    return Value(slab->properties()->getString(
        isTemperatureBar ? PropertyKey::SlabTemperatureBarNumber : PropertyKey::CodeNumber));
}

std::optional<double> Properties::dimension(std::wstring_view name) const
{
    const DrawObj *object = drawObj();
    if (!object || !object->ownShape())
        return std::nullopt;
    for (const Shape::Dimension &dimension : object->ownShape()->dimensions()) {
        if (dimension.name == name)
            return dimension.value;
    }
    return std::nullopt;
}

void Properties::write(std::wstring_view name, std::optional<Value> newValue, bool notify)
{
    // An object outside the model belongs to the history, which has to find it as it left it.
    const bool isInModel =
        m_model.drawObjTable()->findDrawObj(m_owner.id()) || m_model.findElement(m_owner.id());
    // The comparison includes the type: int 5 over double 5.0 counts as a change. A dimension
    // never gets an entry in the map, as it would hide the shape's own measure in value().
    if (!isInModel || newValue == ownValue(name) || dimension(name))
        return;
    // Compares what a reader sees before and after. If the element gives 10 and 10 is written
    // here, the entry is journalled but nobody is notified. It must be worked out before newValue
    // is moved away and the change performed.
    const bool readsTheSame = value(name) == (newValue ? newValue : inheritedValue(name));
    m_model.journal().perform(
        std::make_unique<ValueChange>(*this, name, std::move(newValue), notify && !readsTheSame));
}

} // namespace embedded
