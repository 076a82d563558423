#pragma once

#include "host/database/CStream.h"
#include "host/geometry/Curves3d.h"

/// How a record holds a list of curves: their number, then each one's text behind its length in
/// bytes. The numbers are 32-bit little-endian.
namespace CurveListStream {

/// Leaves out null curves and those too short to be steel.
znt::CRefPtr<znt::CStream> encode(const std::vector<znt::CCurve3d *> &curves);
/// Gives what is complete and readable.
znt::Curve3dList decode(const znt::CStream *stream);

} // namespace CurveListStream
