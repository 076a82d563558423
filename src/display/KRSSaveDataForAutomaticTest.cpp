/*
 * Turns the column being edited and its straight bars into label=value attributes on a viewer
 * proxy. The entry method picks the first object of the edit context, writes the column's marks
 * and then looks up the bars that belong to it in the project's bar table. A bar is described from
 * two sources: the database record gives the stored fields, and the live object from the manager
 * gives what is derived, such as lengths and linked bars. For one bar the lengths have to be
 * written before the fields, because they set a flag that the fields depend on.
 */
#include "display/KRSSaveDataForAutomaticTest.h"

#include "display/texts/KRSColumnStraightBarTextCommon.h"
#include "display/texts/KRSColumnTextCommon.h"
#include "host/calc/IKRSProject.h"
#include "host/database/HDWDBRecord.h"
#include "host/model/IHDWService.h"
#include "host/view/CV3DViewerProxy.h"
#include "straightbar/common/Notifications_p.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "straightbar/store/StraightBarFields_p.h"

#include <QStringList>

namespace {

using Bar = IKRSColumnStraightBar;
using BarTexts = KRSColumnStraightBarTextCommon;
using Field = znt::CDBField;

// Stands for a value that is absent, so that a line is still written for it and two outputs keep
// the same lines.
QString nullText()
{
    return QStringLiteral("null");
}

QString flagText(bool on)
{
    return QString::number(on ? 1 : 0);
}

Bar *findBar(qint64 id)
{
    return KRSColumnStraightBarManager::instance()->find(id);
}

// Streams are dropped by their type, since they have no plain text to write. The ids and the
// insertion point are dropped by name.
bool isLeftOut(const Field &field)
{
    return field.type() == Field::Stream
           || isOneOf(field.name(), {nameOf(BarField::ID), nameOf(BarField::OwnerID),
                                     nameOf(BarField::InsertPt)});
}

// Prefers the field's description and falls back to its name when the description is empty, so a
// label is not blank just because a field was left undescribed.
QString labelOf(const Field &field)
{
    const std::wstring description = field.GetDescription();
    return QString::fromStdWString(description.empty() ? field.name() : description);
}

/// Writes the attributes of one bar, each headed by its position number.
class BarWriter
{
public:
    // Reads the position number once, as it heads each line of the bar. The fallback is -1, so a
    // record without a number gives lines such as "-1.label=value".
    BarWriter(Bar &bar, const HDWDBRecord &record, CV3DViewerProxy &proxy)
        : m_bar(bar), m_record(record), m_proxy(proxy),
          m_position(QString::number(record.getInteger(nameOf(BarField::PostionNo), -1)))
    {}

    void writeLengths();
    /// After the lengths, since some fields mean nothing without one.
    void writeFields(const znt::CDBTable &table);
    // Reads the record alone, so it does not depend on the two methods above.
    void writeLinkFlag();

private:
    QString storedValue(const Field &field) const;
    QString shownValue(const Field &field) const;
    void write(const QString &label, const QString &value);

    Bar &m_bar;
    // A record object of its own, whereas the bar and the proxy are references that have to
    // outlive the writer.
    HDWDBRecord m_record;
    CV3DViewerProxy &m_proxy;
    QString m_position;
    // Set by writeLengths and read by shownValue. It stays false for a bar that has not been
    // calculated into pieces.
    bool m_hasLength = false;
};

void BarWriter::writeLengths()
{
    for (const int piece : {BarTexts::FirstPiece, BarTexts::SecondPiece}) {
        const QString length = BarTexts::textOfBreakLength(&m_bar, piece);
        // An empty text means that the bar has no such piece. A bar cut in one piece therefore
        // gets lines for piece 0 and none for piece 1.
        if (length.isEmpty())
            continue;
        m_hasLength = true;
        write(QStringLiteral("下料长度%1").arg(piece), length);

        // Rows without a text are kept as empty entries, so a row can be told by its place. The
        // lower of two pieces has no top bend and starts with a semicolon, and a piece without any
        // detail gives the four semicolons between five empty rows.
        QStringList rows;
        for (int row = 0; row < BarTexts::DetailRowCount; ++row)
            rows.append(BarTexts::textOfDetailLength(&m_bar, piece, row));
        write(QStringLiteral("长度细节%1").arg(piece), rows.join(QLatin1Char(';')));
    }
}

void BarWriter::writeFields(const znt::CDBTable &table)
{
    // The first field is the table's key, whatever it is called.
    for (int index = 1; index < table.fieldCount(); ++index) {
        if (const Field &field = *table.fieldAt(index); !isLeftOut(field))
            write(labelOf(field), shownValue(field));
    }
}

// Any id from 0 upwards counts as a link. The manager is not asked, so the flag is 1 even when no
// live bar has that id.
void BarWriter::writeLinkFlag()
{
    write(QStringLiteral("连通标记"),
          flagText(m_record.getInt64(nameOf(BarField::UpStraightBarID), NoId) >= 0));
}

// The record's text wins if there is one. Otherwise the type decides: an empty number becomes "0",
// a flag is read as a bool with false as fallback, and anything else, an empty string included,
// becomes "null".
QString BarWriter::storedValue(const Field &field) const
{
    if (QString text = m_record.getString(field.index()); !text.isEmpty())
        return text;
    switch (field.type()) {
    case Field::Bool:
        return flagText(m_record.getBool(field.index(), false));
    case Field::Integer:
    case Field::Double:
    case Field::Int64:
        return QStringLiteral("0");
    default:
        return nullText();
    }
}

QString BarWriter::shownValue(const Field &field) const
{
    const std::wstring name = field.name();
    // The flag comes from the live bar by the same rule as the mark in the view, and the value in
    // the record is not used.
    if (name == nameOf(BarField::IsHighLowPileSwitch))
        return flagText(!BarTexts::textOfPileStateChanged(&m_bar).isEmpty());
    if (!m_hasLength
        && isOneOf(name, {nameOf(BarField::JointLength), nameOf(BarField::CalcBarLevel)})) {
        return nullText();
    }
    // Ids differ from run to run, and position numbers do not.
    if (isOneOf(name, {nameOf(BarField::UpStraightBarID), nameOf(BarField::DownStraightBarID)})) {
        // For example, a link to id 512 whose bar has position number 7 is written as 7. If the
        // manager finds no such bar, control falls through and the field is written as it is
        // stored.
        if (const Bar *linked = findBar(m_record.getInt64(field.index(), NoId)))
            return QString::number(linked->postionNo());
    }
    return storedValue(field);
}

void BarWriter::write(const QString &label, const QString &value)
{
    // All three texts go in with a single arg call. Chained calls would search the text already
    // inserted, and a value containing "%1" would then be changed. A finished line looks like
    // "7.label=2900".
    m_proxy.AddAttribute(QStringLiteral("ColumnStraightBarState"),
                         QStringLiteral("%1.%2=%3").arg(m_position, label, value));
}

} // namespace

void KRSSaveDataForAutomaticTest::saveKRSDataForAutomaticTesting(IHDWService *service,
                                                                 CV3DViewerProxy *proxy)
{
    IHDWEditContext *context = service && proxy ? service->editContext() : nullptr;
    // For an empty list value(0) gives a null pointer, where indexing would fail. That null goes
    // on to the type check.
    const IHDWElementDrawObj *column = context ? context->drawObjList().value(0) : nullptr;
    if (!isColumnElementType(column))
        return;
    saveKRS4ColumnSpecialState(column, proxy);
    saveKRS4ColumnStraightBarState(column, service, proxy);
}

void KRSSaveDataForAutomaticTest::saveKRS4ColumnSpecialState(const IHDWElementDrawObj *column,
                                                             CV3DViewerProxy *proxy)
{
    using Texts = KRSColumnTextCommon;
    // The order here is the order of the output. An empty text is written as null, so an unlocked
    // column gives "锁=null" and the number of lines is the same for each column.
    const std::pair<QString, QString> marks[] = {
        {QStringLiteral("锁"), Texts::textOfLockState(column)},
        {QStringLiteral("完全标记"), Texts::textOfFullMark(column)},
        {QStringLiteral("高低桩复制"), Texts::textOfPileStateCopy(column)},
        {QStringLiteral("业务分类"), Texts::textOfStraightClassification(column)},
        {QStringLiteral("箍筋业务分类"), Texts::textOfHoopClassification(column)},
        {QStringLiteral("柱编号"), Texts::textOfColumnNumber(column)},
        {QStringLiteral("高低桩切换"), Texts::textOfBottomLeftPileState(column)},
    };
    for (const auto &[label, text] : marks) {
        proxy->AddAttribute(QStringLiteral("ColumnState"),
                            QStringLiteral("%1=%2").arg(label, text.isEmpty() ? nullText() : text));
    }
}

void KRSSaveDataForAutomaticTest::saveKRS4ColumnStraightBarState(const IHDWElementDrawObj *column,
                                                                 IHDWService *service,
                                                                 CV3DViewerProxy *proxy)
{
    IKRSProject *project = GetKRSProjectExtra(service);
    const KRSProjectDbManager *database = project ? project->dbManager() : nullptr;
    // A missing project, database or table passes down this chain as null and ends the method; the
    // column's own marks have been written by then.
    znt::CDBTable *table = database ? database->getTable(StraightBarTableName) : nullptr;
    if (!table)
        return;

    znt::CFileAddressList addresses;
    // Selects by owner: for a column with id 42 the condition is the owner field's name followed
    // by "==42".
    table->Query(std::wstring(nameOf(BarField::OwnerID)) + L"==" + std::to_wstring(column->id()),
                 addresses, false);
    for (const znt::FileAddress address : addresses) {
        const HDWDBRecord record(table, address);
        // A record whose bar is not held by the manager is skipped, since the lengths and the pile
        // flag need the live object.
        if (Bar *bar = findBar(record.getInt64(nameOf(BarField::ID), NoId))) {
            // A new writer for each bar, so that the length flag and the position number do not
            // carry over from the one before.
            BarWriter writer(*bar, record, *proxy);
            writer.writeLengths();
            writer.writeFields(*table);
            writer.writeLinkFlag();
        }
    }
}
