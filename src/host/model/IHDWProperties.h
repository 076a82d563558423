#pragma once

#include "host/HostExport.h"

#include <QString>

#include <string_view>

class IHDWEObject;

/// The property that a properties notification is about.
class KRSHOST_EXPORT IHDWPropertyItem
{
public:
    virtual ~IHDWPropertyItem() = default;
    virtual QString name() const = 0;
};

/// Typed values by name. A drawing object falls back on its element's values. A property that is
/// missing or of another type reads as 0, false or empty.
class KRSHOST_EXPORT IHDWProperties
{
public:
    virtual ~IHDWProperties() = default;

    virtual IHDWEObject *owner() const = 0;

    virtual bool has(std::wstring_view name) const = 0;
    /// True when the owner holds a value itself, not only through its element.
    virtual bool isPresent(std::wstring_view name) const = 0;
    /// True when the property is missing or holds a null text.
    virtual bool isNull(std::wstring_view name) const = 0;

    virtual int getInt(std::wstring_view name) const = 0;
    virtual double getDouble(std::wstring_view name) const = 0;
    virtual bool getBool(std::wstring_view name) const = 0;
    virtual QString getString(std::wstring_view name) const = 0;

    virtual void setInt(std::wstring_view name, int value, bool notify = true) = 0;
    virtual void setDouble(std::wstring_view name, double value, bool notify = true) = 0;
    virtual void setBool(std::wstring_view name, bool value, bool notify = true) = 0;
    virtual void setString(std::wstring_view name, const QString &value, bool notify = true) = 0;

    /// Drops the owner's own value, or puts in its place the one that the host computes:
    /// "CodeNumber" from its three parts, "ReinforcementBarOwnerSlab" from the bar's slab.
    virtual void reset(std::wstring_view name) = 0;
};
