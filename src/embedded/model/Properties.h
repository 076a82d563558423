/*
 * Offers typed access by name to the properties of one owner. The getters narrow the result of
 * value() to their type, and the setters lead to write() or to a new shape. Only values set on the
 * owner itself are stored, so the same name can read differently here and at the element.
 */
#pragma once

#include "host/model/IHDWProperties.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace embedded {

class DrawObj;
class Model;

/// The properties of an element or a drawing object. Those of a drawing object include the
/// dimensions of its shape: writing one reshapes the object.
class KRSHOST_EXPORT Properties final : public IHDWProperties
{
public:
    using Value = std::variant<int, double, bool, QString>;
    using Values = std::map<std::wstring_view, Value>;

    // Both references are borrowed, so the model and the owner must outlive this object.
    Properties(Model &model, IHDWEObject &owner) : m_model(model), m_owner(owner) {}
    Q_DISABLE_COPY_MOVE(Properties)

    IHDWEObject *owner() const override { return &m_owner; }
    bool has(std::wstring_view name) const override;
    bool isPresent(std::wstring_view name) const override;
    bool isNull(std::wstring_view name) const override;
    int getInt(std::wstring_view name) const override;
    double getDouble(std::wstring_view name) const override;
    bool getBool(std::wstring_view name) const override;
    QString getString(std::wstring_view name) const override;
    void setInt(std::wstring_view name, int value, bool notify = true) override;
    void setDouble(std::wstring_view name, double value, bool notify = true) override;
    void setBool(std::wstring_view name, bool value, bool notify = true) override;
    void setString(std::wstring_view name, const QString &value, bool notify = true) override;
    // Recomputes the value where a rule for the name exists, else removes the owner's own entry.
    void reset(std::wstring_view name) override;

    /// Without the dimensions, and without what is inherited from the element.
    const Values &ownValues() const { return m_values; }

private:
    class ValueChange;

    DrawObj *drawObj() const;
    // The value as a reader sees it, from whichever source has it first; ownValue() looks at the
    // map alone.
    std::optional<Value> value(std::wstring_view name) const;
    std::optional<Value> ownValue(std::wstring_view name) const;
    std::optional<Value> inheritedValue(std::wstring_view name) const;
    std::optional<Value> computedValue(std::wstring_view name) const;
    std::optional<Value> numberFromParts() const;
    std::optional<Value> numberOfOwnerSlab() const;
    std::optional<double> dimension(std::wstring_view name) const;
    template<typename T>
    T valueAs(std::wstring_view name) const;
    // An empty newValue erases the entry. Does nothing for an owner outside the model or for the
    // name of a dimension.
    void write(std::wstring_view name, std::optional<Value> newValue, bool notify);

    Model &m_model;
    IHDWEObject &m_owner;
    // The keys are views, so a name must come from lastingName() before it goes in; a caller's own
    // text may be gone by the next lookup.
    Values m_values;
};

} // namespace embedded
