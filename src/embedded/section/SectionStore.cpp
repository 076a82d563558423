/*
 * Stores each element's section as a stream in a table record and finds the record through a map
 * from element id to address. The map is filled by reindex() and afterwards follows the table
 * through the two observer methods; save() does not touch it itself.
 */
#include "embedded/section/SectionStore.h"

#include "host/database/HDWDBRecord.h"
#include "host/model/IHDWEObject.h"

namespace embedded {

SectionStore::SectionStore(Database &database)
    : m_journal(database.journal()), m_table(database.GetTable(L"SBEBarModel")),
      m_elementField(m_table->fieldIndex(L"ElementID")),
      m_barModelField(m_table->fieldIndex(L"BarModel"))
{
    // The map is still empty here, so records already in the table are found only after reindex().
    m_table->RegisterAddRecordObserver(this);
    m_table->RegisterDeleteRecordObserver(this);
}

SectionStore::~SectionStore()
{
    // The table knows this object by its address, so it has to let go of it first, and must itself
    // still exist at this point.
    m_table->UnregisterDeleteRecordObserver(this);
    m_table->UnregisterAddRecordObserver(this);
}

std::optional<Section> SectionStore::load(qint64 elementId) const
{
    const auto found = m_addressByElement.find(elementId);
    if (found == m_addressByElement.end())
        return std::nullopt;
    return Section::fromStream(
        HDWDBRecord(m_table, found->second).getStream(m_barModelField).get());
}

bool SectionStore::save(qint64 elementId, const Section &section)
{
    if (!section.hasFinitePoints())
        return false;
    // Begun after the check, so a refused section opens no edit. It lasts until the return and
    // spans both the new record and its stream.
    const Edit edit(m_journal);
    const auto found = m_addressByElement.find(elementId);
    const bool isNew = found == m_addressByElement.end();
    HDWDBRecord record(m_table, isNew ? m_table->NewRecord() : found->second);
    if (isNew) {
        // The id has to be set before the record is added, because AfterAddRecord() reads it back
        // as the key of the map.
        record.setInt64(m_elementField, elementId);
        record.add();
    }
    record.setStream(m_barModelField, section.toStream());
    return true;
}

void SectionStore::reindex()
{
    znt::CFileAddressList addresses;
    m_table->GetAllRecords(addresses);
    m_addressByElement.clear();
    for (const znt::FileAddress address : addresses)
        m_addressByElement[elementIdAt(address)] = address;
}

void SectionStore::AfterAddRecord(znt::CDBTable *, znt::CDBRecord *record)
{
    m_addressByElement[elementIdAt(record->address())] = record->address();
}

void SectionStore::BeforeDeleteRecord(znt::CDBTable *, znt::CDBRecord *record)
{
    // The key is read from the record, which is possible only while it still exists.
    m_addressByElement.erase(elementIdAt(record->address()));
}

qint64 SectionStore::elementIdAt(znt::FileAddress address) const
{
    return HDWDBRecord(m_table, address).getInt64(m_elementField, NoId);
}

} // namespace embedded
