/*
 * Reads and writes the fields of one record, whose values lie in its table and not in the record.
 * Each call passes the record's address to Table::of(m_table), which finds the cell. A getter asks
 * for a pointer to the cell in the type it returns and copies the value out, or hands back the
 * caller's fallback when the pointer is null. Setters, add and remove go straight to the table, so
 * nothing is checked here.
 */
#include "host/database/HDWDBRecord.h"

#include "embedded/database/Table_p.h"
#include "embedded/geometry/NumberText_p.h"

using embedded::Table;

namespace {

// Returns a copy, so the caller keeps no pointer into the table's cells.
template<typename T>
T valueOr(const T *value, const T &fallback)
{
    return value ? *value : fallback;
}

template<typename Number>
QString textOf(Number value)
{
    return QString::fromStdString(embedded::numberToText(value));
}

} // namespace

// A record is alone as long as its table does not contain its address, so the table must be known
// even then.
bool znt::CDBRecord::IsAlone() const
{
    return !Table::of(m_table).contains(m_address);
}

int HDWDBRecordBase::getInteger(int field, int fallback) const
{
    return valueOr(Table::of(m_table).value<int>(m_address, field), fallback);
}

// The name is looked up on every call; code that reads many records does better to find the index
// once.
int HDWDBRecordBase::getInteger(std::wstring_view field, int fallback) const
{
    return getInteger(m_table->fieldIndex(field), fallback);
}

qint64 HDWDBRecordBase::getInt64(int field, qint64 fallback) const
{
    return valueOr(Table::of(m_table).value<qint64>(m_address, field), fallback);
}

qint64 HDWDBRecordBase::getInt64(std::wstring_view field, qint64 fallback) const
{
    return getInt64(m_table->fieldIndex(field), fallback);
}

double HDWDBRecordBase::getDouble(int field, double fallback) const
{
    return valueOr(Table::of(m_table).value<double>(m_address, field), fallback);
}

bool HDWDBRecordBase::getBool(int field, bool fallback) const
{
    return valueOr(Table::of(m_table).value<bool>(m_address, field), fallback);
}

znt::CVec2d HDWDBRecordBase::getVector2d(int field, const znt::CVec2d &fallback) const
{
    return valueOr(Table::of(m_table).value<znt::CVec2d>(m_address, field), fallback);
}

znt::CRefPtr<znt::CStream> HDWDBRecordBase::getStream(int field) const
{
    // The braces take the cell's type, so a missing stream comes back as an empty StreamPtr.
    return valueOr(Table::of(m_table).value<embedded::StreamPtr>(m_address, field), {});
}

QString HDWDBRecordBase::getString(int field, const QString &fallback) const
{
    // Tries one type after another and takes the first that gives a value. A stream is not among
    // them, so it yields the fallback, as a cell without a value does.
    const Table &table = Table::of(m_table);
    if (const auto *value = table.value<int>(m_address, field))
        return textOf(*value);
    if (const auto *value = table.value<qint64>(m_address, field))
        return textOf(*value);
    if (const auto *value = table.value<double>(m_address, field))
        return textOf(*value);
    // Goes through int, so true is written as the number 1 and false as 0.
    if (const auto *value = table.value<bool>(m_address, field))
        return textOf(int(*value));
    if (const auto *value = table.value<znt::CVec2d>(m_address, field))
        return textOf(value->x) + QLatin1Char(' ') + textOf(value->y);
    return fallback;
}

void HDWDBRecordBase::setInteger(int field, int value)
{
    Table::of(m_table).setValue<int>(m_address, field, value);
}

void HDWDBRecordBase::setInt64(int field, qint64 value)
{
    Table::of(m_table).setValue<qint64>(m_address, field, value);
}

void HDWDBRecordBase::setDouble(int field, double value)
{
    Table::of(m_table).setValue<double>(m_address, field, value);
}

void HDWDBRecordBase::setBool(int field, bool value)
{
    Table::of(m_table).setValue<bool>(m_address, field, value);
}

void HDWDBRecordBase::setVector2d(int field, const znt::CVec2d &value)
{
    Table::of(m_table).setValue<znt::CVec2d>(m_address, field, value);
}

void HDWDBRecordBase::setStream(int field, const znt::CRefPtr<znt::CStream> &value)
{
    // A null stream is stored as no value, so the cell becomes empty instead of holding a null
    // pointer.
    Table::of(m_table).setValue(m_address, field, value ? std::optional(value) : std::nullopt);
}

void HDWDBRecordBase::add()
{
    Table::of(m_table).add(m_address);
}

void HDWDBRecordBase::remove()
{
    Table::of(m_table).remove(m_address);
}
