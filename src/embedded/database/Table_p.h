#pragma once

#include "embedded/database/Field_p.h"
#include "embedded/database/Journal.h"

namespace embedded {

class Database;

struct TableSchema
{
    const wchar_t *name;
    /// The first field is "ID".
    std::vector<FieldSchema> fields;
};

/// The tables of a project.
std::vector<TableSchema> projectSchema();

/// A table in memory. A deleted record keeps its row and values, ready for an undo.
class Table final : public znt::CDBTable
{
public:
    Table(embedded::Database &database, const TableSchema &schema);
    Q_DISABLE_COPY_MOVE(Table)

    static Table &of(znt::CDBTable *table) { return *static_cast<Table *>(table); }

    znt::CDatabase *Database() const override;
    int fieldCount() const override;
    znt::CDBField *fieldAt(int index) const override;
    znt::CDBField *fieldByName(std::wstring_view name) const override;
    int fieldIndex(std::wstring_view name) const override;
    void GetAllRecords(znt::CFileAddressList &addresses) const override;
    void Query(std::wstring_view condition, znt::CFileAddressList &addresses,
               bool firstOnly) const override;
    znt::FileAddress NewRecord() override;

    void RegisterAddRecordObserver(znt::CAddRecordObserver *observer) override;
    void UnregisterAddRecordObserver(znt::CAddRecordObserver *observer) override;
    void RegisterDeleteRecordObserver(znt::CDeleteRecordObserver *observer) override;
    void UnregisterDeleteRecordObserver(znt::CDeleteRecordObserver *observer) override;
    void RegisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer) override;
    void UnregisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer) override;

    std::wstring_view name() const { return m_name; }
    const std::vector<Field> &fields() const { return m_fields; }
    /// The rows of the records that are in the table, ascending.
    std::vector<std::size_t> storedRows() const;
    bool contains(znt::FileAddress address) const;

    /// Null when there is no such value of that type.
    template<typename T>
    const T *value(znt::FileAddress address, int field) const
    {
        const std::optional<T> *found = cell<T>(rowOf(address), field);
        return found && *found ? &**found : nullptr;
    }
    template<typename T>
    void setValue(znt::FileAddress address, int field, std::optional<T> value);

    void add(znt::FileAddress address);
    void remove(znt::FileAddress address);

    /// Puts other records in place of all present ones, unobserved. Old addresses become dead.
    void replaceRecords(std::vector<AnyCells> cells);

private:
    enum class RowState : quint8 { Deleted, New, Stored, Leaving };
    template<typename T>
    class ValueChange;
    class PresenceChange;

    static constexpr int PositionBits = 22;

    /// An address of no row gives a number beyond the last row.
    std::size_t rowOf(znt::FileAddress address) const
    {
        return std::size_t((quint64(quint32(address.block)) << PositionBits)
                           + quint32(address.position) - m_firstRow);
    }
    znt::FileAddress addressOf(std::size_t row) const;
    RowState stateOf(std::size_t row) const
    {
        return row < m_rows.size() ? m_rows[row] : RowState::Deleted;
    }
    /// A record whose deletion is being announced is still there.
    bool isStored(std::size_t row) const { return stateOf(row) >= RowState::Stored; }

    template<typename T>
    std::optional<T> *cell(std::size_t row, int field) const
    {
        if (stateOf(row) == RowState::Deleted || std::size_t(field) >= m_fields.size())
            return nullptr;
        auto *cells = std::get_if<Cells<T>>(&m_fields[std::size_t(field)].cells);
        return cells ? &(*cells)[row] : nullptr;
    }

    embedded::Database &m_database;
    std::wstring_view m_name;
    mutable std::vector<Field> m_fields;
    std::vector<RowState> m_rows;
    quint64 m_firstRow = 0;
    ObserverList<znt::CAddRecordObserver> m_addObservers;
    ObserverList<znt::CDeleteRecordObserver> m_deleteObservers;
    ObserverList<znt::CUpdateRecordObserver> m_updateObservers;
};

} // namespace embedded
