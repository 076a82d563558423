#pragma once

#include "host/geometry/CRefPtr.h"

#include <string>
#include <string_view>
#include <vector>

namespace znt {

class WDbArchiveImpl;

/// A curve or surface that can be stored, as text or in an archive, without losing a bit.
class KRSHOST_EXPORT CGeometry : public CRefCounted
{
public:
    /// The values are stored in archives.
    enum class Kind { Line2d = 1, Arc2d = 2, Line3d = 3, Arc3d = 4, Cylinder = 5 };

    /// The kind's name and the defining numbers, separated by blanks; the same in every locale.
    std::string AsString() const;
    /// Null for a text that is malformed or holds a number that is not finite, and for a geometry
    /// that such numbers would describe, such as an axis longer than the largest number.
    static CRefPtr<CGeometry> LoadFromStr(std::string_view text);

    void SerializeNormal(WDbArchiveImpl &archive) const;
    /// Null, and the archive failed, when it holds no complete geometry at its position.
    static CRefPtr<CGeometry> CreateGeometry(WDbArchiveImpl &archive);

protected:
    virtual Kind StoredKind() const = 0;
    virtual std::vector<double> StoredNumbers() const = 0;
};

} // namespace znt
