#pragma once

#include "embedded/database/Database.h"
#include "embedded/section/Section.h"

#include <unordered_map>

namespace embedded {

/// The sections of the elements, kept in the table "SBEBarModel".
class KRSHOST_EXPORT SectionStore final : private znt::CAddRecordObserver,
                                          private znt::CDeleteRecordObserver
{
public:
    explicit SectionStore(Database &database);
    ~SectionStore() override;
    Q_DISABLE_COPY_MOVE(SectionStore)

    std::optional<Section> load(qint64 elementId) const;
    /// Always an update of the field "BarModel", so that its observers see a first section too.
    /// A section whose points are not all finite is refused.
    bool save(qint64 elementId, const Section &section);

    /// To be called when the table's records were replaced.
    void reindex();

private:
    void AfterAddRecord(znt::CDBTable *table, znt::CDBRecord *record) override;
    void BeforeDeleteRecord(znt::CDBTable *table, znt::CDBRecord *record) override;
    qint64 elementIdAt(znt::FileAddress address) const;

    Journal &m_journal;
    znt::CDBTable *m_table;
    int m_elementField;
    int m_barModelField;
    std::unordered_map<qint64, znt::FileAddress> m_addressByElement;
};

} // namespace embedded
