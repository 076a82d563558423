#pragma once

#include <QSaveFile>

namespace embedded {

/// A file that replaces the one at its path only if all of it could be written. QSaveFile alone
/// misses two ways in which a disk runs full: a write that is cut short, and the last flush.
class WholeFile
{
public:
    explicit WholeFile(const QString &path)
        : m_file(path), m_isWhole(m_file.open(QIODevice::WriteOnly))
    {}

    /// False from the first failure on.
    bool write(const QByteArray &bytes)
    {
        m_isWhole = m_isWhole && m_file.write(bytes) == bytes.size();
        return m_isWhole;
    }

    [[nodiscard]] bool commit() { return m_isWhole && m_file.flush() && m_file.commit(); }

private:
    QSaveFile m_file;
    bool m_isWhole;
};

} // namespace embedded
