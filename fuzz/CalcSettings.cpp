/*
 * Reads arbitrary bytes as calculation parameters and checks that what is stored from them
 * survives another round unchanged.
 */
#include "Fuzz.h"

#include "straightbar/store/KRSColumnStraightBarCalcParams.h"

/// Whatever is read can be stored, read again and projected onto.
void tryInput(const QByteArray &input)
{
    KRSColumnStraightBarCalcParams params;
    params.LoadFromStream(znt::makeRef<znt::CStream>(input));

    znt::CRefPtr<znt::CStream> stored;
    params.saveToStream(stored);
    KRSColumnStraightBarCalcParams again;
    again.LoadFromStream(stored);
    znt::CRefPtr<znt::CStream> storedAgain;
    again.saveToStream(storedAgain);
    // Compared with the first stored form, since the input itself may be malformed.
    expect(storedAgain->bytes() == stored->bytes());

    if (const auto face = params.proFace())
        face->Project(znt::CLine3d({0, 0, 0}, {150, 0, 0}))->EndVt();
}
