#pragma once

#include "host/geometry/CRefPtr.h"

#include <QByteArray>

namespace znt {

/// A shared blob of bytes that never changes.
class KRSHOST_EXPORT CStream final : public CRefCounted
{
public:
    explicit CStream(QByteArray bytes) : m_bytes(std::move(bytes)) { m_bytes.squeeze(); }

    const QByteArray &bytes() const { return m_bytes; }
    const char *data() const { return m_bytes.constData(); }
    int size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

} // namespace znt
