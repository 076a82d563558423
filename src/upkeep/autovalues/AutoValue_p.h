#pragma once

#include "host/model/IHDWEObject.h"
#include "host/model/PropertyKeys.h"

#include <limits>
#include <optional>

/// The elevations (mm) between which a column's beams, or its foundations, lie. It starts empty.
struct Band
{
    double bottom = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::lowest();
    /// A beam slopes, or the support is uneven.
    bool isIrregular = false;

    bool exists() const { return top > bottom; }
};

/// How one of a column's two automatic values is stored: a text that is the user's own unless it
/// starts with an A, and beside it the top of the band that the text measures.
struct AutoValue
{
    const wchar_t *key;
    const wchar_t *bandTopKey;
    /// The column's own elevation at that end.
    const wchar_t *columnEndKey;
    /// Tells, within an automatic value, that the band is irregular.
    const char *mark;
    /// The automatic value of an irregular band; that of a regular one is "A%1".
    const char *irregularFormat;

    static bool isAutomatic(const QString &text);

    QString textOf(const IHDWElementDrawObj &column) const;
    /// 0 for a text that is no number.
    int numberOf(const IHDWElementDrawObj &column) const;
    bool isMarked(const IHDWElementDrawObj &column) const;
    /// The top of the band while the value is automatic and has one, else the column's own end.
    int elevationOf(const IHDWElementDrawObj &column) const;

    QString displayText(const QString &text) const;
    QString textFor(const Band &band) const;
    void storeBandTop(const IHDWElementDrawObj &column, std::optional<double> top) const;

private:
    QString stripped(QString text) const;
};

inline constexpr AutoValue BeamHeightValue{PropertyKey::ColumnBeamHeight, PropertyKey::BeamTopElev,
                                           PropertyKey::TopElev, "XL", "AXL%1"};
inline constexpr AutoValue FoundationThicknessValue{PropertyKey::ColumnFoundationThickness,
                                                    PropertyKey::FoundationTopElev,
                                                    PropertyKey::BottomElev, "YX", "AYX%1"};
