#include "embedded/database/DatabaseFile_p.h"

#include "embedded/database/Sqlite_p.h"
#include "embedded/geometry/NumberText_p.h"

#include <QtEndian>

#include <unordered_map>

namespace embedded {
namespace {

constexpr qint64 ApplicationId = 0x4B52534D; // "KRSM"

template<typename T>
T expect(std::optional<T> value)
{
    if (!value)
        throw DatabaseFileError("a value is not of its field's type");
    return *value;
}

template<typename T>
T expect(const SqlValue &value)
{
    const T *held = std::get_if<T>(&value);
    return expect(held ? std::optional(*held) : std::nullopt);
}

/// How the values of one field type are kept in SQL.
template<typename T>
struct Sql
{
    static_assert(std::is_integral_v<T>);
    static constexpr const char *Type = "INTEGER";

    static SqlValue from(T value) { return qint64(value); }
    static T to(const SqlValue &value)
    {
        const auto number = expect<qint64>(value);
        return expect(qint64(T(number)) == number ? std::optional(T(number)) : std::nullopt);
    }
};

template<>
struct Sql<double>
{
    static constexpr const char *Type = "REAL";

    /// SQLite would turn NaN into NULL and -0 into 0; it leaves their spelling in a blob alone.
    static SqlValue from(double value)
    {
        if (std::isnan(value) || (value == 0 && std::signbit(value)))
            return QByteArray::fromStdString(numberToText(value));
        return value;
    }
    static double to(const SqlValue &value)
    {
        if (const auto *spelling = std::get_if<QByteArray>(&value))
            return expect(numberFromText<double>(spelling->toStdString()));
        return expect<double>(value);
    }
};

template<>
struct Sql<znt::CVec2d>
{
    static constexpr const char *Type = "TEXT";

    static SqlValue from(const znt::CVec2d &value)
    {
        return numberToText(value.x) + ' ' + numberToText(value.y);
    }
    static znt::CVec2d to(const SqlValue &value)
    {
        const auto text = expect<std::string>(value);
        std::string_view rest = text;
        const double x = expect(numberFromText<double>(takeWord(rest)));
        return {x, expect(numberFromText<double>(rest))};
    }
};

template<>
struct Sql<StreamPtr>
{
    static constexpr const char *Type = "BLOB";

    static SqlValue from(const StreamPtr &value) { return value->bytes(); }
    static StreamPtr to(const SqlValue &value)
    {
        return znt::makeRef<znt::CStream>(expect<QByteArray>(value));
    }
};

template<typename CellsOfT>
using SqlOf = Sql<typename std::decay_t<CellsOfT>::value_type::value_type>;

/// FNV-1a over the values in the order in which they are written and read.
class Checksum
{
public:
    void add(const SqlValue &value)
    {
        addNumber(quint8(value.index()));
        if (const auto *integer = std::get_if<qint64>(&value))
            addNumber(*integer);
        else if (const auto *real = std::get_if<double>(&value))
            addNumber(*real);
        else if (const auto *text = std::get_if<std::string>(&value))
            addBytes(*text);
        else if (const auto *blob = std::get_if<QByteArray>(&value))
            addBytes({blob->constData(), std::size_t(blob->size())});
    }

    qint64 value() const { return qint64(m_hash >> 1); }

private:
    template<typename Number>
    void addNumber(Number number)
    {
        std::array<char, sizeof number> bytes{};
        qToLittleEndian(number, bytes.data());
        addBytes({bytes.data(), bytes.size()});
    }

    void addBytes(std::string_view bytes)
    {
        for (const char byte : bytes)
            m_hash = (m_hash ^ quint8(byte)) * 0x100000001B3;
    }

    quint64 m_hash = 0xCBF29CE484222325;
};

std::string nameOf(std::wstring_view name)
{
    return QString::fromWCharArray(name.data(), int(name.size())).toStdString();
}

/// Names come from the schema, never from outside.
std::string quoted(std::wstring_view name)
{
    return '[' + nameOf(name) + ']';
}

/// As the user would look it up, counting from 1 in the order of the file.
std::string recordName(const Table &table, std::size_t row)
{
    return '"' + nameOf(table.name()) + "\", record " + std::to_string(row + 1);
}

std::vector<std::string> fieldNames(const Table &table)
{
    std::vector<std::string> names;
    for (const Field &field : table.fields())
        names.push_back(nameOf(field.name()));
    return names;
}

template<typename TextOfField>
std::string listOfFields(const Table &table, TextOfField textOf)
{
    std::string list;
    for (const Field &field : table.fields())
        list += (list.empty() ? "" : ", ") + textOf(field);
    return list;
}

void writeTable(SqlConnection &file, const Table &table, Checksum &checksum)
{
    const auto declaration = [](const Field &field) {
        const auto type = [](const auto &cells) { return SqlOf<decltype(cells)>::Type; };
        return quoted(field.name()) + ' ' + std::visit(type, field.cells);
    };
    const auto placeholder = [](const Field &) { return std::string("?"); };
    const std::string name = quoted(table.name());
    file.execute("CREATE TABLE " + name + " (" + listOfFields(table, declaration) + ')');

    SqlStatement insert(file, "INSERT INTO " + name + " VALUES (" + listOfFields(table, placeholder)
                                  + ')');
    for (const std::size_t row : table.storedRows()) {
        const auto valueInRow = [row](const auto &cells) {
            return cells[row] ? SqlOf<decltype(cells)>::from(*cells[row]) : SqlValue();
        };
        for (const Field &field : table.fields()) {
            const SqlValue value = std::visit(valueInRow, field.cells);
            checksum.add(value);
            insert.bind(field.index(), value);
        }
        insert.step();
    }
}

std::vector<AnyCells> readTable(SqlConnection &file, const Table &table, Checksum &checksum)
{
    std::vector<AnyCells> content;
    for (const Field &field : table.fields())
        content.push_back(makeCells(field.type()));

    const auto name = [](const Field &field) { return quoted(field.name()); };
    SqlStatement select(file, "SELECT " + listOfFields(table, name) + " FROM "
                                  + quoted(table.name()) + " ORDER BY rowid");
    for (std::size_t row = 0; select.step(); ++row) {
        for (const Field &field : table.fields()) {
            const SqlValue value = select.column(field.index());
            checksum.add(value);
            const auto append = [&value](auto &cells) {
                cells.emplace_back();
                if (!std::holds_alternative<std::monostate>(value))
                    cells.back() = SqlOf<decltype(cells)>::to(value);
            };
            try {
                std::visit(append, content[std::size_t(field.index())]);
            } catch (const DatabaseFileError &) {
                throw DatabaseFileError(recordName(table, row) + ": its \"" + nameOf(field.name())
                                        + "\" is not of the field's type");
            }
        }
    }
    return content;
}

qint64 readInteger(SqlConnection &file, const std::string &sql)
{
    SqlStatement select(file, sql);
    return expect<qint64>(select.step() ? select.column(0) : SqlValue());
}

struct FileRow
{
    qint64 nextId;
    qint64 checksum;
};

FileRow readFileRow(SqlConnection &file)
{
    file.expectTable("_File", {"NextID", "Checksum"});
    SqlStatement select(file, "SELECT NextID, Checksum FROM _File");
    if (!select.step())
        throw DatabaseFileError("its table \"_File\" is empty");
    const SqlValue nextId = select.column(0);
    const SqlValue checksum = select.column(1);
    if (!std::holds_alternative<qint64>(nextId) || !std::holds_alternative<qint64>(checksum))
        throw DatabaseFileError("its table \"_File\" holds no next id and checksum");
    return {std::get<qint64>(nextId), std::get<qint64>(checksum)};
}

/// The largest next id that a file may give. A project that took a billion ids every second would
/// take a century and a half to get there; a file that claims more is damaged, and could make the
/// ids overflow.
constexpr qint64 LastNextId = qint64(1) << 62;

/// Ids are never reused: every new record and object takes the next id. A record without an id,
/// with one that another record has, or with one at or above the next id would come to share it.
void checkIds(const Tables &tables, const DatabaseContent &content)
{
    const std::string nextId = std::to_string(content.nextId);
    if (content.nextId < 1 || content.nextId > LastNextId)
        throw DatabaseFileError("its next free id " + nextId + " is out of range");

    std::unordered_map<qint64, std::pair<std::size_t, std::size_t>> holders; // table, row
    for (std::size_t table = 0; table < tables.size(); ++table) {
        const auto &ids = std::get<Cells<qint64>>(content.tables[table].front());
        for (std::size_t row = 0; row < ids.size(); ++row) {
            const auto refuse = [&](const std::string &fault) {
                throw DatabaseFileError(recordName(*tables[table], row) + ": " + fault);
            };
            if (!ids[row])
                refuse("it has no ID");
            const qint64 id = *ids[row];
            const std::string itsId = "its ID " + std::to_string(id);
            if (id < 1)
                refuse(itsId + " is no id");
            if (id >= content.nextId)
                refuse(itsId + " is not below the next free id " + nextId);
            const auto [holder, isFirst] = holders.try_emplace(id, table, row);
            if (!isFirst) {
                const auto [otherTable, otherRow] = holder->second;
                refuse(itsId + " is also that of " + recordName(*tables[otherTable], otherRow));
            }
        }
    }
}

/// Every other 64-bit field refers to an id. One that has not been given out yet would come to
/// mean whatever takes it, so the next id moves beyond it. Ids from half the last next id on will
/// never be given out; moving towards them would leave too few for the file to open again.
qint64 nextIdAfterReferences(const Tables &tables, const DatabaseContent &content)
{
    constexpr qint64 FarthestReference = LastNextId / 2;
    qint64 nextId = content.nextId;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (const Field &field : tables[table]->fields()) {
            const AnyCells &cells = content.tables[table][std::size_t(field.index())];
            const auto *ids = std::get_if<Cells<qint64>>(&cells);
            if (field.index() == 0 || !ids)
                continue;
            for (const std::optional<qint64> &id : *ids) {
                if (id && *id >= nextId && *id < FarthestReference)
                    nextId = *id + 1;
            }
        }
    }
    return nextId;
}

using RowsById = std::unordered_map<qint64, std::size_t>;

/// What the host can tell of a stored stream that does not read whole.
std::vector<std::string> streamFaults(const Field &field, const AnyCells &cells, std::size_t row)
{
    const auto faultsOf = field.faultsOf();
    const auto *streams = std::get_if<Cells<StreamPtr>>(&cells);
    if (!faultsOf || !streams || !(*streams)[row] || !*(*streams)[row])
        return {};
    return faultsOf((*(*streams)[row])->bytes());
}

const char *numberFault(const Field &field, const AnyCells &cells, std::size_t row)
{
    const auto faultOf = field.faultOfNumber();
    if (!faultOf)
        return nullptr;
    const auto numberIn = [row](const auto &numbers) -> std::optional<double> {
        using Value = typename std::decay_t<decltype(numbers)>::value_type::value_type;
        if constexpr (std::is_arithmetic_v<Value>) {
            if (numbers[row])
                return double(*numbers[row]);
        }
        return std::nullopt;
    };
    return faultOf(std::visit(numberIn, cells));
}

/// A link leads to another record of the table, which links back to this one.
std::optional<std::string> linkFault(const Table &table, const std::vector<AnyCells> &cells,
                                     const RowsById &rows, const Field &field, std::size_t row)
{
    constexpr qint64 NoLink = -1;
    const wchar_t *backName = field.linkedBackBy();
    const auto *links = std::get_if<Cells<qint64>>(&cells[std::size_t(field.index())]);
    if (!backName || !links)
        return std::nullopt;
    const qint64 target = (*links)[row].value_or(NoLink);
    if (target == NoLink)
        return std::nullopt;
    const auto found = rows.find(target);
    if (found == rows.end())
        return "links to " + std::to_string(target) + ", which no record of the table has";

    const auto &ids = std::get<Cells<qint64>>(cells.front());
    const auto &back = std::get<Cells<qint64>>(cells[std::size_t(table.fieldIndex(backName))]);
    if (back[found->second].value_or(NoLink) == ids[row])
        return std::nullopt;
    return "links to record " + std::to_string(found->second + 1)
           + ", which does not link back by its \"" + nameOf(backName) + '"';
}

/// Values that the host can tell stand for nothing, and streams that it can tell are not whole,
/// are loaded all the same and kept as they are, so that nothing is lost that a later version
/// could read; the user is told. By now every record has an id of its own (checkIds).
std::vector<std::string> unreadValues(const Tables &tables, const DatabaseContent &content)
{
    std::vector<std::string> unread;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        const std::vector<AnyCells> &cells = content.tables[table];
        const auto &ids = std::get<Cells<qint64>>(cells.front());
        RowsById rows;
        for (std::size_t row = 0; row < ids.size(); ++row)
            rows.emplace(*ids[row], row);

        for (std::size_t row = 0; row < ids.size(); ++row) {
            for (const Field &field : tables[table]->fields()) {
                const auto tell = [&](const std::string &fault) {
                    unread.push_back(recordName(*tables[table], row) + ": its \""
                                     + nameOf(field.name()) + "\" " + fault);
                };
                const AnyCells &values = cells[std::size_t(field.index())];
                for (const std::string &fault : streamFaults(field, values, row))
                    tell(fault);
                if (const char *fault = numberFault(field, values, row))
                    tell(fault);
                if (const auto fault = linkFault(*tables[table], cells, rows, field, row))
                    tell(*fault);
            }
        }
    }
    return unread;
}

} // namespace

void writeDatabaseFile(const QString &path, const Tables &tables, qint64 nextId)
{
    SqlConnection file = SqlConnection::inMemory();
    file.execute("PRAGMA application_id = " + numberToText(ApplicationId) + "; BEGIN");

    Checksum checksum;
    checksum.add(nextId);
    for (const auto &table : tables)
        writeTable(file, *table, checksum);

    file.execute("CREATE TABLE _File (NextID INTEGER, Checksum INTEGER); INSERT INTO _File VALUES ("
                 + numberToText(nextId) + ", " + numberToText(checksum.value()) + "); COMMIT");
    file.saveAs(path);
}

DatabaseContent readDatabaseFile(const QString &path, const Tables &tables)
{
    SqlConnection file = SqlConnection::open(path);
    if (readInteger(file, "PRAGMA application_id") != ApplicationId)
        throw DatabaseFileError("it is not a project database");

    const FileRow row = readFileRow(file);
    DatabaseContent content;
    content.nextId = row.nextId;
    Checksum checksum;
    checksum.add(content.nextId);
    for (const auto &table : tables) {
        file.expectTable(nameOf(table->name()), fieldNames(*table));
        content.tables.push_back(readTable(file, *table, checksum));
    }
    if (row.checksum != checksum.value())
        throw DatabaseFileError("its content is damaged");

    checkIds(tables, content);
    content.nextId = nextIdAfterReferences(tables, content);
    content.unread = unreadValues(tables, content);
    return content;
}

} // namespace embedded
