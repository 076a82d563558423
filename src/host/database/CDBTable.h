#pragma once

#include "host/HostExport.h"

#include <string>
#include <string_view>
#include <vector>

namespace znt {

class CDatabase;
class CDBField;
class CDBTable;

/// Where a record lives in its table. An address is never given to a second record.
struct FileAddress
{
    qint32 position = -1;
    qint32 block = -1;

    friend bool operator==(FileAddress a, FileAddress b)
    {
        return a.position == b.position && a.block == b.block;
    }
};

using CFileAddressList = std::vector<FileAddress>;

/// The record that an observer is told about; valid for the duration of the call.
class KRSHOST_EXPORT CDBRecord
{
public:
    CDBRecord(CDBTable *table, FileAddress address) : m_table(table), m_address(address) {}

    CDBTable *table() const { return m_table; }
    FileAddress address() const { return m_address; }
    /// True when the record is not in its table: not added yet, or deleted.
    bool IsAlone() const;

private:
    CDBTable *m_table;
    FileAddress m_address;
};

// Observers are called during the change. They may write, register and unregister meanwhile.

class KRSHOST_EXPORT CAddRecordObserver
{
public:
    virtual ~CAddRecordObserver() = default;
    virtual void BeforeAddRecord(CDBTable *) {}
    virtual void AfterAddRecord(CDBTable *, CDBRecord *) {}
};

class KRSHOST_EXPORT CDeleteRecordObserver
{
public:
    virtual ~CDeleteRecordObserver() = default;
    virtual void BeforeDeleteRecord(CDBTable *, CDBRecord *) {}
    virtual void AfterDeleteRecord(CDBTable *) {}
};

class KRSHOST_EXPORT CUpdateRecordObserver
{
public:
    virtual ~CUpdateRecordObserver() = default;
    virtual void BeforeUpdateRecord(CDBTable *, CDBField *, CDBRecord *) {}
    virtual void AfterUpdateRecord(CDBTable *, CDBField *, CDBRecord *) {}
};

class KRSHOST_EXPORT CDBField
{
public:
    enum Type { Integer = 1, Double = 2, Vector2d = 8, Stream = 13, Int64 = 14, Bool = 15 };

    virtual ~CDBField() = default;

    virtual std::wstring name() const = 0;
    virtual Type type() const = 0;
    virtual int index() const = 0;
    /// What a user calls the field; may be empty.
    virtual std::wstring GetDescription() const = 0;

    virtual void RegisterUpdateRecordObserver(CUpdateRecordObserver *observer) = 0;
    virtual void UnregisterUpdateRecordObserver(CUpdateRecordObserver *observer) = 0;
};

class KRSHOST_EXPORT CDBTable
{
public:
    virtual ~CDBTable() = default;

    virtual CDatabase *Database() const = 0;

    virtual int fieldCount() const = 0;
    /// Null, or -1 for the index, when there is no such field.
    virtual CDBField *fieldAt(int index) const = 0;
    virtual CDBField *fieldByName(std::wstring_view name) const = 0;
    virtual int fieldIndex(std::wstring_view name) const = 0;

    /// The records in the order in which they were made.
    virtual void GetAllRecords(CFileAddressList &addresses) const = 0;
    /// The records that meet a condition such as `OwnerID==42 && Diameter>=20`; none when it is
    /// malformed.
    virtual void Query(std::wstring_view condition, CFileAddressList &addresses,
                       bool firstOnly) const = 0;
    /// A record that has its "ID" and can be written to, but is alone until it is added.
    virtual FileAddress NewRecord() = 0;

    virtual void RegisterAddRecordObserver(CAddRecordObserver *observer) = 0;
    virtual void UnregisterAddRecordObserver(CAddRecordObserver *observer) = 0;
    virtual void RegisterDeleteRecordObserver(CDeleteRecordObserver *observer) = 0;
    virtual void UnregisterDeleteRecordObserver(CDeleteRecordObserver *observer) = 0;
    virtual void RegisterUpdateRecordObserver(CUpdateRecordObserver *observer) = 0;
    virtual void UnregisterUpdateRecordObserver(CUpdateRecordObserver *observer) = 0;
};

class KRSHOST_EXPORT CDatabase
{
public:
    virtual ~CDatabase() = default;

    virtual CDBTable *GetTable(std::wstring_view name) const = 0;
    /// True while undo or redo changes records behind the back of those who wrote them.
    virtual bool isReplaying() const = 0;
};

} // namespace znt

class KRSHOST_EXPORT KRSProjectDbManager
{
public:
    virtual ~KRSProjectDbManager() = default;
    virtual znt::CDBTable *getTable(std::wstring_view name) const = 0;
};
