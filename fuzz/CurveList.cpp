#include "Fuzz.h"

#include "straightbar/store/KRSColumnStraightBarManager.h"

#include <QtEndian>

namespace {

using Store = KRSColumnStraightBarManager;

/// Whatever is read can be stored, and then stays the same.
void tryStream(const QByteArray &bytes)
{
    const auto stored =
        Store::saveToStream(Store::loadFromStream(znt::makeRef<znt::CStream>(bytes)));
    expect(Store::saveToStream(Store::loadFromStream(stored))->bytes() == stored->bytes());
}

} // namespace

void tryInput(const QByteArray &input)
{
    tryStream(input);

    // Also as the text of a single curve, since chance seldom keeps a length and its text in step.
    const qint32_le header[] = {qint32_le(1), qint32_le(input.size())};
    tryStream(QByteArray(reinterpret_cast<const char *>(header), sizeof header) + input);
}
