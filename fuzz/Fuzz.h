#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

/// Each target defines this. Any input is fair; a crash or a broken expectation is a finding.
void tryInput(const QByteArray &input);

inline void expect(bool holds)
{
    if (!holds)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    tryInput(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
