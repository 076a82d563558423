#include "embedded/database/DatabaseFile_p.h"

#include "embedded/database/Sqlite_p.h"
#include "embedded/geometry/NumberText_p.h"

#include <QtEndian>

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

/// Names come from the schema, never from outside.
std::string quoted(std::wstring_view name)
{
    return '[' + QString::fromWCharArray(name.data(), int(name.size())).toStdString() + ']';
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
    while (select.step()) {
        for (const Field &field : table.fields()) {
            const SqlValue value = select.column(field.index());
            checksum.add(value);
            const auto append = [&value](auto &cells) {
                cells.emplace_back();
                if (!std::holds_alternative<std::monostate>(value))
                    cells.back() = SqlOf<decltype(cells)>::to(value);
            };
            std::visit(append, content[std::size_t(field.index())]);
        }
    }
    return content;
}

qint64 readInteger(SqlConnection &file, const std::string &sql)
{
    SqlStatement select(file, sql);
    return expect<qint64>(select.step() ? select.column(0) : SqlValue());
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
    SqlConnection file = SqlConnection::readOnly(path);
    if (readInteger(file, "PRAGMA application_id") != ApplicationId)
        throw DatabaseFileError("it is not a project database");

    DatabaseContent content;
    content.nextId = readInteger(file, "SELECT NextID FROM _File");
    Checksum checksum;
    checksum.add(content.nextId);
    for (const auto &table : tables)
        content.tables.push_back(readTable(file, *table, checksum));

    if (readInteger(file, "SELECT Checksum FROM _File") != checksum.value())
        throw DatabaseFileError("its content is damaged");
    return content;
}

} // namespace embedded
