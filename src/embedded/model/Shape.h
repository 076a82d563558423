#pragma once

#include "host/model/IHDWShape.h"

#include <memory>
#include <string_view>
#include <vector>

namespace embedded {

class Shape;
using ShapePtr = std::shared_ptr<const Shape>;

/// What the model needs of a shape beyond the host interface. Shapes never change: an edit puts
/// another one in their place, and an undo puts them back.
class KRSHOST_EXPORT Shape
{
public:
    /// A measure of the shape that its drawing object shows as a property.
    struct Dimension
    {
        std::wstring_view name;
        double value;
    };

    virtual ~Shape() = default;

    virtual const IHDWShape &hostShape() const = 0;
    /// The outline and the two faces, also when there is no volume between them.
    virtual znt::CPrism prism() const = 0;
    virtual ShapePtr withFrame(const znt::CCoord3d &frame) const = 0;

    virtual std::vector<Dimension> dimensions() const = 0;
    /// The name is one of dimensions().
    virtual ShapePtr withDimension(std::wstring_view name, double value) const = 0;
};

} // namespace embedded
