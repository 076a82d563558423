/*
 * Deletes a counted object when its last reference is released.
 */
#include "host/geometry/CRefPtr.h"

namespace znt {

CRefCounted::~CRefCounted() = default;

void CRefCounted::Release() const
{
    if (--m_refCount == 0)
        delete this;
}

} // namespace znt
