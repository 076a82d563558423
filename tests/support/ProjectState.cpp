/*
 * Writes the project's records and drawing objects as lines of text, so that two states can be
 * compared line by line. The drawing objects follow the records, each in the order in which its
 * table gives them.
 */
#include "tests/support/ProjectState.h"

#include "host/database/HDWDBRecord.h"

#include <sstream>

namespace {

std::string lineOf(const znt::CDBTable &table, const HDWDBRecord &record)
{
    std::string line;
    for (int i = 0; i < table.fieldCount(); ++i) {
        // A field that has a stream is written as the hex digits of its bytes, any other as text.
        const auto stream = record.getStream(i);
        line += stream ? stream->bytes().toHex().toStdString()
                       : record.getString(i, QStringLiteral("-")).toStdString();
        // The bar after each field keeps neighbours apart: "1" and "23" give "1|23|", but "12" and
        // "3" give "12|3|".
        line += '|';
    }
    return line;
}

void write(std::ostream &out, const embedded::Properties &properties)
{
    for (const auto &[name, value] : properties.ownValues()) {
        out << ' ' << QString::fromStdWString(std::wstring(name)).toStdString() << '=';
        std::visit(
            [&out](const auto &held) {
                // The parameter is a const reference, so the type to compare with is const QString
                // &, not QString.
                if constexpr (std::is_same_v<decltype(held), const QString &>)
                    out << held.toStdString();
                else
                    out << held;
            },
            value);
    }
}

std::string lineOf(const embedded::DrawObj &object)
{
    std::ostringstream out;
    // With 17 digits, two doubles that differ at all give different text.
    out.precision(17);
    out << object.id() << " of " << object.ownerElementId()
        << (object.state()->isLocked() ? " locked" : "");
    if (const IHDWShape *shape = object.shape()) {
        out << " z " << shape->box(true).min.z << ' ' << shape->box(true).max.z;
        if (const auto outline = shape->planPolygon(true)) {
            // Only the first loop of the outline is written.
            for (const znt::CVec2d &corner : outline->GetLoop(0))
                out << " (" << corner.x << ' ' << corner.y << ')';
        }
    }
    write(out, *object.properties());
    // The word "element" parts the object's own properties from those of its element, which may
    // have the same names.
    write(out << " element", *object.element()->properties());
    return out.str();
}

} // namespace

std::vector<std::string> recordsOf(embedded::Project &project)
{
    std::vector<std::string> lines;
    for (const wchar_t *name : {L"ColumnStraightBar", L"SBEBarModel"}) {
        znt::CDBTable *table = project.database()->GetTable(name);
        znt::CFileAddressList addresses;
        table->GetAllRecords(addresses);
        for (const znt::FileAddress address : addresses)
            lines.push_back(lineOf(*table, HDWDBRecord(table, address)));
    }
    return lines;
}

std::vector<std::string> stateOf(embedded::Project &project)
{
    std::vector<std::string> lines = recordsOf(project);
    for (const embedded::DrawObj *object : project.model()->drawObjTable()->all())
        lines.push_back(lineOf(*object));
    return lines;
}
