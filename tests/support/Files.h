/*
 * Reads and writes whole files for tests, and makes writes fail by lowering the file size limit of
 * the whole process.
 */
#pragma once

#include <QFile>

#include <sys/resource.h>

#include <csignal>

// A file that cannot be opened gives the same empty result as an empty one.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/// While it exists, no file can grow beyond the given size, as if the disk were full.
class FullDisk
{
public:
    // Unless ignored, SIGXFSZ would end the process instead of letting the write fail.
    explicit FullDisk(rlim_t bytesLeft) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_former);
        // The hard limit stays, so the destructor may raise the soft one again.
        const rlimit limit{bytesLeft, m_former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_handler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*m_handler)(int);
    rlimit m_former{};
};
