#pragma once

#include "host/view/HDWDisplayUnit.h"
#include "host/view/Meshing.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

// What the display units have in common.

// The bars of a column, in the store's order.

int barCountOf(const IHDWElementDrawObj &column);
/// Null beyond the last one.
IKRSColumnStraightBar *barAt(const IHDWElementDrawObj &column, int index);

// Visibility.

/// On which of the floors that a view draws a display item shows.
enum class FloorRule {
    AnyFloor,
    CurrentFloor,
    /// The current floor and the one below it, each while the floor above it is shown too.
    LeadingUp,
    /// The current floor and the two next to it.
    NearFloors,
};

bool isItemShown(const IHDWDisplayContext &context, qint64 item, FloorRule rule,
                 const IHDWElementDrawObj &column);
/// Bars and their marks show in plan only.
bool showsBars(const IHDWElementDrawObj &column, HDWDisplayType type);
/// Whether the options cover the column as it is now, highlighted or plain.
bool suitsHighlight(HDWDisplayUnitOptions options, const IHDWElementDrawObj &column);

// Colours.

/// Selection counts as well.
bool isHighlighted(const IHDWElementDrawObj &column);
bool isHighlighted(const IHDWElementDrawObj &column, const IKRSColumnStraightBar &bar);
int highlightColorFor(HDWDisplayUnitOptions options);

struct Coloring
{
    int base;
    int highlight;
    bool isHighlighted;
    /// Applies only while there is no highlight.
    bool shiftsLightness;
};

int mixedColor(const HDWDisplayBuilderEx &builder, IHDWElementDrawObj &column,
               const Coloring &coloring);

// Meshing, as finely as the host likes for things of that size.

znt::VertexArray linesOf(const znt::CPolygon &polygon);
znt::VertexArray linesOf(const znt::Curve2dList &curves);
