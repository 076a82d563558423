/*
 * Keeps records column by column: each field holds one cell per row, and a parallel list holds
 * each row's state. A record starts as New, when values go straight into its cells, and add()
 * makes it Stored. From then on, changes of a value or of presence go to the journal as Change
 * objects, which tell the observers before and after and can be reversed. Removal only marks a
 * row, so the row numbers in the history stay valid until replaceRecords() puts other contents in
 * place.
 */
#include "embedded/database/Table_p.h"

#include "embedded/database/Condition_p.h"
#include "embedded/database/Database.h"

namespace embedded {
namespace {

// Streams are equal when their bytes are, even if they are two objects; a pointer that is present
// must therefore not be null. NaN differs from itself, so setting it again counts as a change.
template<typename T>
bool isSame(const std::optional<T> &a, const std::optional<T> &b)
{
    if constexpr (std::is_same_v<T, StreamPtr>) {
        if (a && b)
            return (*a)->bytes() == (*b)->bytes();
    }
    return a == b;
}

} // namespace

// The type chosen here has to be the one that later reads ask std::get for, or they throw. Stream
// leaves the switch for the shared return at the end.
AnyCells makeCells(znt::CDBField::Type type)
{
    switch (type) {
    case znt::CDBField::Integer:
        return Cells<int>();
    case znt::CDBField::Int64:
        return Cells<qint64>();
    case znt::CDBField::Double:
        return Cells<double>();
    case znt::CDBField::Bool:
        return Cells<bool>();
    case znt::CDBField::Vector2d:
        return Cells<znt::CVec2d>();
    case znt::CDBField::Stream:
        break;
    }
    return Cells<StreamPtr>();
}

template<typename T>
class Table::ValueChange final : public Change
{
public:
    // Takes the new value, and holds the old one after the first exchange(). For a cell of 12 that
    // is set to 16, m_other goes from 16 to 12, and an undo swaps them back. Row and field are
    // kept as numbers, so the cell is looked up afresh each time.
    ValueChange(Table &table, std::size_t row, int field, std::optional<T> value)
        : m_table(table), m_row(quint32(row)), m_field(quint32(field)), m_other(std::move(value))
    {}

    void announceBefore() override { announce(&znt::CUpdateRecordObserver::BeforeUpdateRecord); }
    void exchange() override { std::swap(std::get<Cells<T>>(field().cells)[m_row], m_other); }
    void announceAfter() override { announce(&znt::CUpdateRecordObserver::AfterUpdateRecord); }

private:
    Field &field() const { return m_table.m_fields[m_field]; }

    template<typename Hook>
    void announce(Hook hook) const
    {
        znt::CDBRecord record(&m_table, m_table.addressOf(m_row));
        const auto call = [&](auto &observer) { (observer.*hook)(&m_table, &field(), &record); };
        // Observers of the whole table hear of the change before those of the one field.
        m_table.m_updateObservers.forEach(call);
        field().observers.forEach(call);
    }

    Table &m_table;
    quint32 m_row;
    quint32 m_field;
    std::optional<T> m_other;
};

/// A record enters or leaves the table.
class Table::PresenceChange final : public Change
{
public:
    PresenceChange(Table &table, std::size_t row, bool enters)
        : m_table(table), m_row(row), m_enters(enters)
    {}

    void announceBefore() override
    {
        if (m_enters) {
            m_table.m_addObservers.forEach([&](auto &o) { o.BeforeAddRecord(&m_table); });
            return;
        }
        // While the observers run, the row is no longer Stored, so a remove() of the same record
        // from one of them does nothing and no second change is recorded.
        m_table.m_rows[m_row] = RowState::Leaving;
        znt::CDBRecord record(&m_table, m_table.addressOf(m_row));
        m_table.m_deleteObservers.forEach(
            [&](auto &o) { o.BeforeDeleteRecord(&m_table, &record); });
    }

    void exchange() override
    {
        // The cells stay as they are, so a record that comes back has its old values.
        m_table.m_rows[m_row] = m_enters ? RowState::Stored : RowState::Deleted;
        m_enters = !m_enters;
    }

    void announceAfter() override
    {
        znt::CDBRecord record(&m_table, m_table.addressOf(m_row));
        // exchange() has already turned m_enters round: true now means that the record has just
        // left and would enter next time.
        if (const bool hasLeft = m_enters; hasLeft)
            m_table.m_deleteObservers.forEach([&](auto &o) { o.AfterDeleteRecord(&m_table); });
        else
            m_table.m_addObservers.forEach([&](auto &o) { o.AfterAddRecord(&m_table, &record); });
    }

private:
    Table &m_table;
    std::size_t m_row;
    bool m_enters;
};

Table::Table(embedded::Database &database, const TableSchema &schema)
    : m_database(database), m_name(schema.name)
{
    // The size is read before the field is added, so indexes run from 0 in the schema's order.
    for (const FieldSchema &field : schema.fields)
        m_fields.emplace_back(field, int(m_fields.size()));
}

znt::CDatabase *Table::Database() const
{
    return &m_database;
}

int Table::fieldCount() const
{
    return int(m_fields.size());
}

znt::CDBField *Table::fieldAt(int index) const
{
    // An index out of range gives null. fieldByName() relies on that, as an unknown name reaches
    // it as -1.
    return index >= 0 && index < fieldCount() ? &m_fields[std::size_t(index)] : nullptr;
}

znt::CDBField *Table::fieldByName(std::wstring_view name) const
{
    return fieldAt(fieldIndex(name));
}

int Table::fieldIndex(std::wstring_view name) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [name](const Field &field) { return field.isNamed(name); });
    return found == m_fields.end() ? -1 : found->index();
}

void Table::GetAllRecords(znt::CFileAddressList &addresses) const
{
    addresses.clear();
    // An upper bound, since rows that are not stored are counted too.
    addresses.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (isStored(row))
            addresses.push_back(addressOf(row));
    }
}

void Table::Query(std::wstring_view condition, znt::CFileAddressList &addresses,
                  bool firstOnly) const
{
    addresses.clear();
    const std::optional<Condition> parsed = Condition::parse(condition, *this);
    // A condition that cannot be parsed gives an empty list, just like one that no record meets.
    if (!parsed)
        return;
    for (const std::size_t row : storedRows()) {
        if (!parsed->holdsFor(row))
            continue;
        addresses.push_back(addressOf(row));
        if (firstOnly)
            return;
    }
}

znt::FileAddress Table::NewRecord()
{
    m_rows.push_back(RowState::New);
    // Every field gets an empty cell, so that all columns stay as long as m_rows and one row
    // number fits them all.
    for (Field &field : m_fields)
        std::visit([](auto &cells) { cells.emplace_back(); }, field.cells);
    // The first field has to be an Int64. The id is taken even if the record is never added.
    std::get<Cells<qint64>>(m_fields.front().cells).back() = m_database.takeId();
    return addressOf(m_rows.size() - 1);
}

void Table::RegisterAddRecordObserver(znt::CAddRecordObserver *observer)
{
    m_addObservers.add(observer);
}

void Table::UnregisterAddRecordObserver(znt::CAddRecordObserver *observer)
{
    m_addObservers.remove(observer);
}

void Table::RegisterDeleteRecordObserver(znt::CDeleteRecordObserver *observer)
{
    m_deleteObservers.add(observer);
}

void Table::UnregisterDeleteRecordObserver(znt::CDeleteRecordObserver *observer)
{
    m_deleteObservers.remove(observer);
}

void Table::RegisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer)
{
    m_updateObservers.add(observer);
}

void Table::UnregisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer)
{
    m_updateObservers.remove(observer);
}

std::vector<std::size_t> Table::storedRows() const
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (isStored(row))
            rows.push_back(row);
    }
    return rows;
}

bool Table::contains(znt::FileAddress address) const
{
    return isStored(rowOf(address));
}

template<typename T>
void Table::setValue(znt::FileAddress address, int field, std::optional<T> value)
{
    const std::size_t row = rowOf(address);
    std::optional<T> *target = cell<T>(row, field);
    // A record keeps the "ID" that it was made with, so that no two share one.
    if (!target || field == 0 || isSame(*target, value))
        return;
    // Nobody has been told of a New record yet, so its values need neither observers nor history.
    // For other rows the journal makes the change, and drops it during a replay.
    if (m_rows[row] == RowState::New)
        *target = std::move(value);
    else
        m_database.journal().perform(
            std::make_unique<ValueChange<T>>(*this, row, field, std::move(value)));
}

// The template is defined in this source file, so each type of cell needs its line here for
// callers elsewhere to link.
template void Table::setValue(znt::FileAddress, int, std::optional<int>);
template void Table::setValue(znt::FileAddress, int, std::optional<qint64>);
template void Table::setValue(znt::FileAddress, int, std::optional<double>);
template void Table::setValue(znt::FileAddress, int, std::optional<bool>);
template void Table::setValue(znt::FileAddress, int, std::optional<znt::CVec2d>);
template void Table::setValue(znt::FileAddress, int, std::optional<StreamPtr>);

void Table::add(znt::FileAddress address)
{
    // Works once per record: after an undo the row is Deleted, not New, and only a redo brings it
    // back.
    if (const std::size_t row = rowOf(address); stateOf(row) == RowState::New)
        m_database.journal().perform(std::make_unique<PresenceChange>(*this, row, true));
}

void Table::remove(znt::FileAddress address)
{
    if (const std::size_t row = rowOf(address); stateOf(row) == RowState::Stored)
        m_database.journal().perform(std::make_unique<PresenceChange>(*this, row, false));
}

// Expects one column per field, in the fields' order and all of one length, the first holding the
// ids. The Field objects stay, and their observers with them. Changes in the history hold bare row
// numbers, so none for this table may be replayed after this.
void Table::replaceRecords(std::vector<AnyCells> cells)
{
    // Has to come before the rows are replaced, as it needs the old count. After 5 rows numbered
    // from 0, the new ones start at 5, so no earlier address is given out again.
    m_firstRow += m_rows.size();
    m_rows.assign(std::get<Cells<qint64>>(cells.front()).size(), RowState::Stored);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].cells = std::move(cells[i]);
}

znt::FileAddress Table::addressOf(std::size_t row) const
{
    const quint64 number = m_firstRow + row;
    // The low bits come first, then the rest. If PositionBits were 4, number 35 would give 3 and
    // 2, as 2 * 16 + 3 is 35.
    return {qint32(number % (1U << PositionBits)), qint32(number >> PositionBits)};
}

} // namespace embedded
