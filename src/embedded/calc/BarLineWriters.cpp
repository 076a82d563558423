/*
 * Exports the bars of drawing objects as text, either as bar axes in OBJ form or as a JSON list of
 * bar groups. Both writers run through writeClusters(), which fetches one cluster at a time from
 * the project's store, has a callback turn it into text and writes that at once. The file is
 * committed only after the tail is written, and a failed write returns false before that point.
 */
#include "host/calc/BarLineWriters.h"

#include "embedded/calc/BarList.h"
#include "embedded/platform/WholeFile.h"
#include "host/calc/IKRSClusterStore.h"
#include "host/calc/IKRSProject.h"
#include "host/calc/NXBBarLineCluster.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {

/// Writes the head, the text of each object that has bars, and the tail. Only one cluster and its
/// text are in memory at a time.
template<typename TextOf>
bool writeClusters(IHDWService *service, const std::vector<IHDWElementDrawObj *> &objects,
                   const QString &path, const char *head, TextOf textOf, const char *tail)
{
    IKRSProject *project = GetKRSProjectExtra(service);
    if (!project) {
        embedded::WholeFile::noteFailure(QStringLiteral("%1: no project is open").arg(path));
        return false;
    }
    embedded::WholeFile file(path);
    if (!file.write(head))
        return false;

    for (const IHDWElementDrawObj *object : objects) {
        if (!object)
            continue;
        const auto cluster =
            project->clusterStore()->createCluster(object->id(), object->elementType());
        // Objects without a cluster or without groups are passed over and do not fail the export.
        // The callback runs only for objects that are written, which the JSON separator depends
        // on.
        if (cluster && cluster->getCount() > 0 && !file.write(textOf(*object, *cluster)))
            return false;
    }
    return file.write(tail) && file.commit();
}

/// A blank and the number, in its shortest form.
template<typename Number>
void appendNumber(QByteArray &text, Number number)
{
    // The blank takes the first place and leaves 31 for the digits; the shortest form of a double
    // needs at most 24.
    char digits[32] = {' '};
    const char *end = std::to_chars(digits + 1, std::end(digits), number).ptr;
    text.append(digits, int(end - digits));
}

/// The line counts its vertices back from the last one, so that it need not know what came before.
void appendPolyline(QByteArray &text, const NXBCustomBarLineEntity::Polyline &points)
{
    constexpr double StepsPerMillimetre = 100;
    // A single point makes no line, and its vertex would stand in the file unused.
    if (points.size() < 2)
        return;
    for (const znt::CVec3d &point : points) {
        text += 'v';
        // Rounding to hundredths keeps the text short: 12.3456 becomes 1235 steps and is written
        // as 12.35.
        for (const double coordinate : {point.x, point.y, point.z})
            appendNumber(text, std::round(coordinate * StepsPerMillimetre) / StepsPerMillimetre);
        text += '\n';
    }
    text += 'l';
    // Three points give "l -3 -2 -1", which names them in their order. The line must directly
    // follow its own vertices, or the counts would reach others.
    for (int back = int(points.size()); back > 0; --back)
        appendNumber(text, -back);
    text += '\n';
}

QByteArray objTextOf(const IHDWElementDrawObj &object, const NXBBarLineCluster &cluster)
{
    QByteArray text;
    for (int i = 0; i < cluster.getCount(); ++i) {
        const NXBBarLineGroup &group = *cluster.getGroup(i);
        // Group ids are unique only within one cluster, so the name needs the object's id as well.
        text += "o member" + QByteArray::number(object.id()) + "_group"
                + QByteArray::number(group.getGroupID()) + '\n';
        for (int j = 0; j < group.getCount(); ++j) {
            for (const auto &polyline : group.getEntity(j)->barFace())
                appendPolyline(text, polyline);
        }
    }
    return text;
}

QJsonObject jsonOf(const embedded::ListedBar &bar)
{
    return {{QStringLiteral("count"), bar.count},
            {QStringLiteral("cuttingLength"), bar.length},
            {QStringLiteral("diameter"), bar.diameter},
            {QStringLiteral("grade"), bar.grade()},
            {QStringLiteral("parameters"), bar.parameters},
            {QStringLiteral("picture"), bar.picture},
            {QStringLiteral("remark"), bar.remark}};
}

QByteArray jsonTextOf(const IHDWElementDrawObj &object, const NXBBarLineCluster &cluster)
{
    QJsonArray groups;
    for (int i = 0; i < cluster.getCount(); ++i)
        groups.append(jsonOf(embedded::ListedBar::of(*cluster.getGroup(i))));
    // The id is a text, because JSON numbers do not hold 64 bits.
    const QJsonObject member{{QStringLiteral("groups"), groups},
                             {QStringLiteral("id"), QString::number(object.id())},
                             {QStringLiteral("name"), object.element()->name()}};
    // The compact form has no line breaks, so each member takes one line of the file.
    return QJsonDocument(member).toJson(QJsonDocument::Compact);
}

} // namespace

bool KRSBarLine3dWriter::saveToFile(const std::vector<IHDWElementDrawObj *> &objects) const
{
    return writeClusters(m_service, objects, m_path, "# Bar axes in millimetres; z is up.\n",
                         objTextOf, "");
}

bool KRSJxwExporter::SaveJxwFile(const QString &path) const
{
    // The first member gets only a line break before it and each later one a comma too, so no
    // comma is left over at the end. With no members at all, head and tail still form valid JSON.
    const char *separator = "\n";
    const auto lineOf = [&separator](const auto &object, const auto &cluster) {
        // std::exchange hands out the current separator and sets the one for the next call, which
        // is why the lambda holds it by reference.
        return QByteArray(std::exchange(separator, ",\n")) + jsonTextOf(object, cluster);
    };
    return writeClusters(m_service, m_objects, path, R"({"members":[)", lineOf, "\n]}\n");
}
