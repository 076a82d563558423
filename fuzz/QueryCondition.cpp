/*
 * Runs arbitrary text as a query condition on a small table that is filled once and shared by all
 * inputs.
 */
#include "Fuzz.h"

#include "embedded/model/Project.h"
#include "host/database/HDWDBRecord.h"

namespace {

constexpr std::size_t RecordCount = 4;

znt::CDBTable &filledTable()
{
    // Static, because the returned table belongs to the project and is used by every later input.
    static embedded::Project project;
    znt::CDBTable *table = project.dbManager()->getTable(L"ColumnStraightBar");
    for (int i = 0; i < int(RecordCount); ++i) {
        HDWDBRecord record(table, table->NewRecord());
        record.setInt64(table->fieldIndex(L"OwnerID"), i);
        record.setDouble(table->fieldIndex(L"Diameter"), 20 + i);
        record.setBool(table->fieldIndex(L"IsHighPile"), i % 2 == 0);
        record.add();
    }
    return *table;
}

} // namespace

/// A condition finds records of the table, and leaves them all there.
void tryInput(const QByteArray &input)
{
    static const znt::CDBTable &table = filledTable();
    znt::CFileAddressList found;
    table.Query(QString::fromUtf8(input.data(), input.size()).toStdWString(), found, false);
    expect(found.size() <= RecordCount);
    // The list still holds the matches, so the count below also relies on it being refilled, not
    // appended to.
    table.GetAllRecords(found);
    expect(found.size() == RecordCount);
}
