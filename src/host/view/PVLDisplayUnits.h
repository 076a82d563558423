#pragma once

#include "host/view/HDWDisplayUnit.h"

#include <functional>

/// Draws the concrete of a member, so faintly that the bars in it show.
class KRSHOST_EXPORT PVLGeoDisplayUnitForBarLine3D : public HDWGeometryDisplayUnit
{
public:
    using HDWGeometryDisplayUnit::HDWGeometryDisplayUnit;

    int getTransparent(IHDWElementDrawObj *object, HDWDisplayType type) const override;
    int getFillStyle(IHDWElementDrawObj *object, HDWDisplayType type) const override;
};

/// Draws the members that a filter lets pass by their outline in plan.
class KRSHOST_EXPORT PVLGeoDisplayUnitCanUseBodyIn2dCase : public PVLGeoDisplayUnitForBarLine3D
{
public:
    /// An empty one lets everything pass.
    using Filter = std::function<bool(IHDWElementDrawObj *)>;

    PVLGeoDisplayUnitCanUseBodyIn2dCase() = default;
    PVLGeoDisplayUnitCanUseBodyIn2dCase(Filter filter, HDWDisplayUnitOptions unitOptions);

    bool isVisible(IHDWElementDrawObj *object, HDWDisplayType type) const override;
    void acceptStream(znt::CPrimitiveRenderable *renderable, char *&stream,
                      IHDWElementDrawObj *object, HDWDisplayType type,
                      HDWAcceptStreamCases cases) override;

private:
    Filter m_filter;
};

/// The display of a member's bars in space.
class KRSHOST_EXPORT PVLBarLine3dDisplayAssistant
{
public:
    /// Whether that display is on.
    static bool g_bBarLine3d;

    static bool isSelected(const IHDWElementDrawObj *object);
};

/// The colour that a member is finally drawn in: one that leans is darker.
KRSHOST_EXPORT int obliqueColor(const IHDWElementDrawObj *object, int color);
