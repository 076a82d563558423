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
    bool write(const char *data, qint64 size)
    {
        m_isWhole = m_isWhole && m_file.write(data, size) == size;
        return m_isWhole;
    }
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

    [[nodiscard]] bool commit() { return m_isWhole && m_file.flush() && m_file.commit(); }

    /// Why it failed. Qt gives no reason for a write that was cut short.
    QString errorString() const
    {
        return m_file.error() == QFileDevice::NoError ? QStringLiteral("No space left")
                                                      : m_file.errorString();
    }

private:
    QSaveFile m_file;
    bool m_isWhole;
};

} // namespace embedded
