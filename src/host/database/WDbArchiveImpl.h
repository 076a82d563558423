#pragma once

#include "host/HostExport.h"

#include <QByteArray>

namespace znt {

/// Bytes in memory that are written at the end and read from the start.
class KRSHOST_EXPORT WMemStream
{
public:
    explicit WMemStream(QByteArray bytes = {});

    const QByteArray &Bytes() const { return m_bytes; }
    int Remaining() const { return m_bytes.size() - m_position; }

    void Write(const void *data, int size);
    /// Reads all of the bytes or none.
    bool Read(void *data, int size);

private:
    QByteArray m_bytes;
    int m_position = 0;
};

/// Typed values on a stream, little-endian. A read that finds no valid value fails the archive;
/// from then on every read gives zero, so that a reader need only ask once, at its end.
class KRSHOST_EXPORT WDbArchiveImpl
{
public:
    explicit WDbArchiveImpl(WMemStream &stream) : m_stream(stream) {}

    void WriteInt(int value);
    void WriteBool(bool value);
    void WriteDouble(double value);

    int ReadInt();
    bool ReadBool();
    double ReadDouble();

    bool HasFailed() const { return m_failed; }
    void SetFailed() { m_failed = true; }

private:
    template<typename T>
    void write(T value);
    template<typename T>
    T read();

    WMemStream &m_stream;
    bool m_failed = false;
};

} // namespace znt
