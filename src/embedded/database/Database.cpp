/*
 * Builds the project's tables from the schema and passes them to the file writer and reader, whose
 * errors become an Outcome with a sentence for the user. Opening reads and checks the whole file
 * first, and only then touches the history, the records and the next id, so a file that is refused
 * leaves the project as it was.
 */
#include "embedded/database/Database.h"

#include "embedded/database/DatabaseFile_p.h"

#include <QDir>

namespace embedded {
namespace {

Outcome failure(const QString &sentence, const QString &path, const char *reason)
{
    // Both arguments go in at once, so a path that itself contains "%2" is not filled in by the
    // reason.
    return {sentence.arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason))};
}

} // namespace

Database::Database(Journal &journal, qint64 firstId) : m_journal(journal), m_nextId(firstId)
{
    for (const TableSchema &schema : projectSchema())
        m_tables.push_back(std::make_unique<Table>(*this, schema));
}

Database::~Database() = default;

znt::CDBTable *Database::GetTable(std::wstring_view name) const
{
    const auto found = std::find_if(m_tables.begin(), m_tables.end(),
                                    [name](const auto &table) { return table->name() == name; });
    return found == m_tables.end() ? nullptr : found->get();
}

Outcome Database::save(const QString &path) const
{
    try {
        writeDatabaseFile(path, m_tables, m_nextId);
        return {};
    } catch (const DatabaseFileSavedError &error) {
        // The file is already in place here, so the sentence does not begin with "Cannot save";
        // the Outcome still counts as failed.
        return failure(QStringLiteral("%1: %2"), path, error.what());
    } catch (const DatabaseFileError &error) {
        return failure(QStringLiteral("Cannot save %1: %2"), path, error.what());
    }
}

Outcome Database::open(const QString &path)
{
    const QString cannotOpen = QStringLiteral("Cannot open %1: %2");
    if (m_journal.isEditing())
        return failure(cannotOpen, path, "an edit is in progress");
    try {
        DatabaseContent content = readDatabaseFile(path, m_tables);
        // Recorded changes belong to the records about to be replaced, so undoing them later would
        // act on the wrong content.
        m_journal.clearHistory();
        // The content was read by going through these same tables, so the positions match.
        for (std::size_t i = 0; i < m_tables.size(); ++i)
            m_tables[i]->replaceRecords(std::move(content.tables[i]));
        // The next id never falls: at 500, a file that says 120 leaves it at 500, so ids given out
        // earlier in the session are not given again.
        m_nextId = std::max(m_nextId, content.nextId);
        Outcome outcome;
        for (const std::string &unread : content.unread)
            outcome.unread.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                               QString::fromStdString(unread)));
        return outcome;
    } catch (const DatabaseFileError &error) {
        return failure(cannotOpen, path, error.what());
    }
}

} // namespace embedded
