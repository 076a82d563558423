#pragma once

#include "host/database/CStream.h"
#include "host/geometry/CPolygon.h"
#include "host/section/PVLSBESectionBarEO.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace embedded {

struct PointBar
{
    int id = 0;
    /// The editor allows a bar that has not been placed yet.
    std::optional<znt::CVec2d> point;
    double diameter = 0;
    int posIndex = -1;
    int pileState = NXBSBEPointBarEO::LowPile;
    int bizType = NXBSBEPointBarEO::CornerBar;
    TNXBBarLevel level = TNXBBarLevel::C;
};

/// A hoop or tie, which the section shows as a line.
struct LineBar
{
    int id = 0;
    std::vector<znt::CVec2d> path;
    /// As detailers write it, such as A8@100/200.
    QString specification;
};

/// A column's cross-section with its reinforcement, in section coordinates (mm).
struct KRSHOST_EXPORT Section
{
    /// From a face of the concrete to the centres of the bars along it.
    static constexpr double BarInset = 50;

    /// Centred on the origin, with `barsPerSide` (at least 2) bars along each side, corners
    /// included. They are counted clockwise from the top left one, which has id 1 and is a high
    /// pile; high and low piles alternate.
    static Section rectangular(double width, double depth, int barsPerSide, double diameter);
    static znt::CLoop rectangle(double width, double depth);

    /// Whether all its points are finite, as a stored section's have to be.
    bool hasFinitePoints() const;

    znt::CRefPtr<znt::CStream> toStream() const;
    /// Nothing for a stream that is missing or damaged. Of a section whose points are not all
    /// finite, the rest is read: a point bar at such a point as one not placed yet, and the
    /// other points, and side lines with such an end, are left out. What could not be read goes
    /// to `faults`, if given, a phrase each.
    static std::optional<Section> fromStream(const znt::CStream *stream,
                                             std::vector<std::string> *faults = nullptr);

    znt::CLoop outline;
    std::vector<PointBar> pointBars = {};
    std::vector<LineBar> lineBars = {};
    std::vector<PVLSBESideLine> sideLines = {};

private:
    template<typename Note>
    void leaveOutWhatIsNotFinite(Note note);
};

} // namespace embedded
