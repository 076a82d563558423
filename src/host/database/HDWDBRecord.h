#pragma once

#include "host/database/CDBTable.h"
#include "host/database/CStream.h"
#include "host/geometry/Vectors.h"

#include <QString>

/// Typed access to one record. A getter gives its fallback when the field holds no value, does not
/// exist or is of another type, and when the record is deleted; a setter then does nothing.
class KRSHOST_EXPORT HDWDBRecordBase
{
public:
    HDWDBRecordBase(znt::CDBTable *table, znt::FileAddress address)
        : m_table(table), m_address(address)
    {}
    explicit HDWDBRecordBase(const znt::CDBRecord *record)
        : HDWDBRecordBase(record->table(), record->address())
    {}

    znt::FileAddress address() const { return m_address; }

    int getInteger(int field, int fallback) const;
    int getInteger(std::wstring_view field, int fallback) const;
    qint64 getInt64(int field, qint64 fallback) const;
    qint64 getInt64(std::wstring_view field, qint64 fallback) const;
    double getDouble(int field, double fallback) const;
    bool getBool(int field, bool fallback) const;
    znt::CVec2d getVector2d(int field, const znt::CVec2d &fallback) const;
    znt::CRefPtr<znt::CStream> getStream(int field) const;
    /// The value of a field of any type but a stream, as text.
    QString getString(int field, const QString &fallback = {}) const;

    void setInteger(int field, int value);
    void setInt64(int field, qint64 value);
    void setDouble(int field, double value);
    void setBool(int field, bool value);
    void setVector2d(int field, const znt::CVec2d &value);
    /// A null stream leaves the field without a value.
    void setStream(int field, const znt::CRefPtr<znt::CStream> &value);

    /// Puts a record that came from NewRecord() into its table.
    void add();
    /// The delete observers run first, and may destroy this very handle.
    void remove();

private:
    znt::CDBTable *m_table;
    znt::FileAddress m_address;
};

/// A handle for passing use.
class HDWDBRecord : public HDWDBRecordBase
{
public:
    using HDWDBRecordBase::HDWDBRecordBase;
};

/// A handle that an object keeps.
class HDWDBDynamicRecord : public HDWDBRecordBase
{
public:
    explicit HDWDBDynamicRecord(const HDWDBRecordBase &record) : HDWDBRecordBase(record) {}
};
