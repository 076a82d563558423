#pragma once

#include "host/view/CV3DViewerProxy.h"

#include <vector>

namespace embedded {

/// A viewer proxy that keeps its attributes in the order in which they came.
class AttributeList final : public CV3DViewerProxy
{
public:
    struct Attribute
    {
        QString key;
        QString value;
    };

    void AddAttribute(const QString &key, const QString &value) override
    {
        m_attributes.push_back({key, value});
    }

    const std::vector<Attribute> &attributes() const { return m_attributes; }

private:
    std::vector<Attribute> m_attributes;
};

} // namespace embedded
