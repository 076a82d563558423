#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

class IHDWElementDrawObj;
class IHDWProperties;

/// True just before and just after a property changes.
bool isPropertyChange(int code);

/// The property named by a drawing-object notification of a change; empty without one.
std::wstring_view drawObjPropertyName(const void *data);
/// The property named by a properties notification; empty without an item.
std::wstring propertyItemName(const void *item);

/// The owner of the properties when the code reports a finished change and the owner is a drawing
/// object that is not muted; else null.
IHDWElementDrawObj *changedDrawObj(int code, const IHDWProperties *properties);

inline bool isOneOf(std::wstring_view name, std::initializer_list<std::wstring_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
