#pragma once

#include "embedded/platform/ObserverList.h"
#include "host/database/CDBTable.h"
#include "host/database/CStream.h"
#include "host/geometry/Vectors.h"

#include <optional>
#include <string>
#include <variant>

namespace embedded {

using StreamPtr = znt::CRefPtr<znt::CStream>;

/// One field's values for all rows of a table, side by side: a search that reads two fields of
/// many records touches little memory.
template<typename T>
using Cells = std::vector<std::optional<T>>;
using AnyCells = std::variant<Cells<int>, Cells<qint64>, Cells<double>, Cells<bool>,
                              Cells<znt::CVec2d>, Cells<StreamPtr>>;

struct FieldSchema
{
    const wchar_t *name;
    znt::CDBField::Type type;
    const wchar_t *description = L"";
    /// For a stream whose format the host knows: what of a stored one cannot be read.
    std::vector<std::string> (*faultsOf)(const QByteArray &bytes) = nullptr;
    /// For a number that stands for something, a length or an id: why the one stored, or none at
    /// all, stands for nothing; null when it is sound. An id loses no sign as a double.
    const char *(*faultOfNumber)(std::optional<double> number) = nullptr;
    /// For a link to another record of the table: the field by which that record links back.
    const wchar_t *linkedBackBy = nullptr;
};

AnyCells makeCells(znt::CDBField::Type type);

class Field final : public znt::CDBField
{
public:
    Field(const FieldSchema &schema, int index)
        : cells(makeCells(schema.type)), m_schema(schema), m_index(index)
    {}

    std::wstring name() const override { return m_schema.name; }
    Type type() const override { return m_schema.type; }
    int index() const override { return m_index; }
    std::wstring GetDescription() const override { return m_schema.description; }
    bool isNamed(std::wstring_view name) const { return name == m_schema.name; }
    auto faultsOf() const { return m_schema.faultsOf; }
    auto faultOfNumber() const { return m_schema.faultOfNumber; }
    const wchar_t *linkedBackBy() const { return m_schema.linkedBackBy; }

    void RegisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer) override
    {
        observers.add(observer);
    }
    void UnregisterUpdateRecordObserver(znt::CUpdateRecordObserver *observer) override
    {
        observers.remove(observer);
    }

    AnyCells cells;
    ObserverList<znt::CUpdateRecordObserver> observers;

private:
    FieldSchema m_schema;
    int m_index;
};

} // namespace embedded
