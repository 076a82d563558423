#pragma once

#include "straightbar/listeners/KRSDeferredListener.h"

#include <string_view>

class IHDWEObject;

// The listeners that keep the automatic values of columns current. The host registers them. They
// sit out undo and redo, which bring the values back by themselves.

/// Follows columns and beams that are not muted. Of one that is moved it sees only the new place;
/// the columns at the old one are left to KRSParentChildLinkage.
class KRSMODEL_EXPORT KRSColumnUpdateBeamHeightListener : public KRSDeferredListener
{
public:
    explicit KRSColumnUpdateBeamHeightListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;

private:
    void process(qint64 id) override;
    /// Tests for a name of the placement, or else for one of the elevations and the section.
    static bool isValidPropName(std::wstring_view name, bool isPlacement);
    /// True for anything but a column or a beam.
    static bool isSkip(const IHDWEObject *object);
};

/// Follows columns and all that they may stand on, muted or not. It hears of a new member only
/// through the announcement of its shape.
class KRSMODEL_EXPORT KRSColumnUpdateFoundationThicknessListener : public KRSDeferredListener
{
public:
    explicit KRSColumnUpdateFoundationThicknessListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;

private:
    void process(qint64 id) override;
    static bool isValidPropName(std::wstring_view name);
    bool isValidType(qint64 elementType) const;

    std::set<qint64> m_elementTypes;
};
