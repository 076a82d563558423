/*
 * Moves text marks from a bar or a column into a text node. Both bases hand their subject to
 * MarkStreamer, which stores text, position and alignment in the unit's m_item and then lets fill
 * read the unit's answers back. That makes m_item valid for one item at a time: it is overwritten
 * with each acceptStream call. The bases differ in the subject and in visibility, where bar marks
 * follow showsBars and column marks need a Plan view.
 */
#include "display/units/MarkUnitBases.h"

#include "display/Colors_p.h"
#include "display/units/UnitRules_p.h"

using BarMark = KRSColumnStraightBarTextMrakDisplayUnitBase;
using ColumnMark = KRSColumnTextMrakDisplayUnitBase;

namespace {

constexpr float CharSizePerScale = 200; // mm

void clear(znt::CText3DNode &node)
{
    node.SetContent({});
    node.RemoveAll();
}

// Reads everything through the unit, and the alignment comes straight from m_item, so the item
// must be complete before this call.
void fill(znt::CText3DNode &node, const HDWTextDisplayUnit &unit, IHDWElementDrawObj *column,
          HDWDisplayType type)
{
    znt::CVec3f position;
    znt::CVec3f direction;
    znt::CVec3f normal;
    unit.getParams(column, type, position, direction, normal);
    node.SetPosition(position);
    node.SetDirection(direction);
    node.SetNormal(normal);
    node.SetTextType(znt::CText3DNode::ModelText);
    node.SetContent(unit.getContent(column, type));
    // A size scale of 1.5 gives characters of 300 mm.
    node.SetCharSize(unit.getSizeScale(column, type) * CharSizePerScale);
    node.SetAnchorAlignment(unit.getAnchorAlignment(column, type));
}

} // namespace

/// Takes the mark of a bar or of a column into the unit's current item, and from there to the node.
struct MarkStreamer
{
    template<typename Unit, typename Subject>
    static void stream(Unit &unit, Subject *subject, znt::CText3DNode *node,
                       IHDWElementDrawObj *column, HDWDisplayType type, HDWAcceptStreamCases cases)
    {
        // Resets the item before anything else, so a missing subject leaves no text or position
        // from the item before it.
        auto &item = unit.m_item = {};
        if (!subject)
            return;

        item.text = unit.getText(subject);
        // Comes ahead of the test for Build, so a mark that has lost its text is emptied on any
        // pass with a node. Without a node the work goes on and only m_item is filled.
        if (node && item.text.isEmpty())
            return clear(*node);
        item.position = unit.getInsertPoint(subject);
        // A position that is not finite stands for a missing anchor.
        if (node && !item.position.IsFinite())
            return clear(*node);
        item.alignment = unit.getAlignment(subject);

        // On other passes a valid mark updates m_item but leaves the node's content alone.
        if (node && cases.testFlag(HDWAcceptStreamCase::Build))
            fill(*node, unit, column, type);
    }
};

bool BarMark::isVisible(Column *column, HDWDisplayType type) const
{
    return isTextVisible(column) && showsBars(*column, type);
}

int BarMark::getColor(Column *column, HDWDisplayType) const
{
    Bar *bar = getStraightBarByMultipleIndex(column);
    return bar ? getColorByMultipleItem(bar) : Color::Grey;
}

int BarMark::getMultipleCount(Column *column, HDWDisplayType) const
{
    return barCountOf(*column);
}

void BarMark::acceptStream(znt::CText3DNode *node, char *&, Column *column, HDWDisplayType type,
                           HDWAcceptStreamCases cases)
{
    MarkStreamer::stream(*this, getStraightBarByMultipleIndex(column), node, column, type, cases);
}

float BarMark::getSizeScale(Column *column, HDWDisplayType) const
{
    Bar *bar = getStraightBarByMultipleIndex(column);
    return bar ? getSize(bar) : Texts::textMarkSizeScale();
}

znt::EnAnchorAlignment BarMark::getAnchorAlignment(Column *, HDWDisplayType) const
{
    // Returns what the last acceptStream stored, so it is meaningful only after the current item
    // has been streamed.
    return m_item.alignment;
}

IKRSColumnStraightBar *BarMark::getStraightBarByMultipleIndex(Column *column) const
{
    return barAt(*column, itemIndex);
}

bool ColumnMark::isVisible(Column *column, HDWDisplayType type) const
{
    return isTextVisible(column) && type == HDWDisplayType::Plan;
}

void ColumnMark::acceptStream(znt::CText3DNode *node, char *&, Column *column, HDWDisplayType type,
                              HDWAcceptStreamCases cases)
{
    MarkStreamer::stream(*this, column, node, column, type, cases);
}

znt::EnAnchorAlignment ColumnMark::getAnchorAlignment(Column *, HDWDisplayType) const
{
    return m_item.alignment;
}
