#pragma once

#include "embedded/database/Journal.h"
#include "host/database/CDBTable.h"

#include <QString>
#include <QStringList>

namespace embedded {

class Table;

/// Success, or a sentence for the user about what went wrong.
struct [[nodiscard]] Outcome
{
    QString error;
    /// Of an open that succeeded: what it loaded though it cannot be read or stands for nothing,
    /// a sentence each that names the file, the record and the field. Their bytes are kept as they
    /// were.
    QStringList unread = {};

    explicit operator bool() const { return error.isEmpty(); }
};

/// The tables of the open project. They live in memory; SQLite is only their file format.
class KRSHOST_EXPORT Database final : public znt::CDatabase, public KRSProjectDbManager
{
public:
    Database(Journal &journal, qint64 firstId);
    ~Database() override;
    Q_DISABLE_COPY_MOVE(Database)

    znt::CDBTable *GetTable(std::wstring_view name) const override;
    znt::CDBTable *getTable(std::wstring_view name) const override { return GetTable(name); }
    bool isReplaying() const override { return m_journal.isReplaying(); }

    Journal &journal() const { return m_journal; }
    /// The one source of ids, for records and model objects alike.
    qint64 takeId() { return m_nextId++; }

    /// Replaces the file in one step; on failure an earlier file stays as it was, unless the error
    /// says that the file is saved and only the folder could not be synced.
    Outcome save(const QString &path) const;
    /// Replaces all records, unobserved, and clears the history; on failure nothing changes.
    Outcome open(const QString &path);

private:
    Journal &m_journal;
    qint64 m_nextId;
    std::vector<std::unique_ptr<Table>> m_tables;
};

} // namespace embedded
