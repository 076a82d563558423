/*
 * Sorts host notifications by their integer code and, for state changes, by a number carried in
 * the data pointer itself. Depending on the code, the same untyped pointer is read as such a
 * number, as a wide-character name or as a property item, so a caller must have tested the code
 * before it picks a reader.
 */
#include "straightbar/common/Notifications.h"

#include "host/model/IHDWEObject.h"
#include "host/model/IHDWListener.h"
#include "host/model/IHDWProperties.h"
#include "straightbar/common/Notifications_p.h"

namespace {

bool isStateChange(int code, const void *data, int change)
{
    // The pointer's own value is the change and is not dereferenced; just its low 32 bits are
    // compared.
    return code == HDWNotifyCode::StateChanged
           && quint32(reinterpret_cast<quintptr>(data)) == quint32(change);
}

} // namespace

bool isBeforeEdoDelete(int code, void *)
{
    return code == HDWNotifyCode::BeforeDelete;
}

bool isEdoLockStateChanged(int code, void *data)
{
    return isStateChange(code, data, HDWStateChange::Lock);
}

bool isEdoSelectedStateChanged(int code, void *data)
{
    return isStateChange(code, data, HDWStateChange::Selected)
           || isStateChange(code, data, HDWStateChange::Unselected);
}

bool isRealAfterEdoAdd(int code, void *data, bool flag)
{
    return flag ? code == HDWNotifyCode::Added
                : isStateChange(code, data, HDWStateChange::ReallyAdded);
}

bool isPropertyChange(int code)
{
    return code == HDWNotifyCode::BeforeChange || code == HDWNotifyCode::Changed;
}

std::wstring_view drawObjPropertyName(const void *data)
{
    return data ? static_cast<const wchar_t *>(data) : L"";
}

std::wstring propertyItemName(const void *item)
{
    return item ? static_cast<const IHDWPropertyItem *>(item)->name().toStdWString() : L"";
}

IHDWElementDrawObj *changedDrawObj(int code, const IHDWProperties *properties)
{
    if (code != HDWNotifyCode::Changed || !properties)
        return nullptr;
    IHDWElementDrawObj *owner = asDrawObj(properties->owner());
    return owner && !owner->state()->isNotifyMuted() ? owner : nullptr;
}
