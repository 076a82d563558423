/*
 * Turns integers, booleans and doubles into little-endian bytes in a memory stream and back,
 * whatever the byte order of the machine. The values carry no tags, so they must be read in the
 * order and with the types in which they were written.
 */
#include "host/database/WDbArchiveImpl.h"

#include <QtEndian>

#include <cstring>

namespace znt {

WMemStream::WMemStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}

void WMemStream::Write(const void *data, int size)
{
    m_bytes.append(static_cast<const char *>(data), size);
}

bool WMemStream::Read(void *data, int size)
{
    // A read past the end copies nothing and leaves the position as it was.
    if (size < 0 || size > Remaining())
        return false;
    std::memcpy(data, m_bytes.constData() + m_position, std::size_t(size));
    m_position += size;
    return true;
}

template<typename T>
void WDbArchiveImpl::write(T value)
{
    const T stored = qToLittleEndian(value);
    m_stream.Write(&stored, sizeof stored);
}

template<typename T>
T WDbArchiveImpl::read()
{
    T stored{};
    // Once m_failed is set, the stream is left alone and reads give zero.
    m_failed = m_failed || !m_stream.Read(&stored, sizeof stored);
    return qFromLittleEndian(stored);
}

void WDbArchiveImpl::WriteInt(int value)
{
    write<qint32>(value);
}

void WDbArchiveImpl::WriteBool(bool value)
{
    write<quint8>(value ? 1 : 0);
}

void WDbArchiveImpl::WriteDouble(double value)
{
    write(value);
}

int WDbArchiveImpl::ReadInt()
{
    return read<qint32>();
}

bool WDbArchiveImpl::ReadBool()
{
    const auto byte = read<quint8>();
    // Writing yields 0 or 1; a 2, say, fails the archive and reads as false.
    if (byte > 1)
        SetFailed();
    return byte == 1;
}

double WDbArchiveImpl::ReadDouble()
{
    return read<double>();
}

} // namespace znt
