#pragma once

#include "straightbar/listeners/KRSDeferredListener.h"

#include <string_view>

/// Tells the project which elements to refresh after an edit: those whose type has changed, those
/// that a drawing object has left or joined, and those with a drawing object whose type, position
/// or ties have changed, unless that object is new. It sits out undo and redo.
class KRSMODEL_EXPORT KRSUpdateCollectListener : public KRSDeferredListener
{
public:
    explicit KRSUpdateCollectListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
    void onEndEdit() override;

private:
    void collectChanged(int code, const IHDWElementDrawObj &object, std::wstring_view name);
    /// Notes the element of a changed drawing object.
    void process(qint64 id) override;
    void refreshElements();

    static bool isNeedUpateEdo(std::wstring_view name);
    static bool isConstrainedAreaProp(std::wstring_view name);
    static bool isNeedUpateEnt(std::wstring_view name);

    std::set<qint64> m_elementIds;
    std::set<qint64> m_addedIds;
    /// Refreshed even when they have no drawing object left.
    std::set<qint64> m_leftElementIds;
};
