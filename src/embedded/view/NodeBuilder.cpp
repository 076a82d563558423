/*
 * Turns a display unit into scene nodes for one object and display type. partOf() sends custom
 * units to their own node code, while the items of other units are built as text or lines and
 * gathered in a group. A null result means that the unit shows nothing. Text and lines take their
 * colour and opacity from the same stateOf().
 */
#include "embedded/view/NodeBuilder_p.h"

namespace embedded {

using Case = HDWAcceptStreamCase;
using Option = HDWDisplayUnitOption;

NodeBuilder::Node NodeBuilder::partOf(HDWDisplayUnitBase &unit, Node former)
{
    if (!unit.isVisible(m_object, m_type))
        return nullptr;
    if (unit.isCustom())
        return customPartOf(static_cast<HDWDisplayUnitCustom &>(unit), std::move(former));
    // The former node is not reused here; the items are built afresh each time.
    return itemsOf(static_cast<HDWDisplayUnit &>(unit));
}

NodeBuilder::Node NodeBuilder::customPartOf(HDWDisplayUnitCustom &unit, Node former)
{
    // This has to be decided before the next line moves the former node away. A node that exists
    // is only restyled, unless the unit needs the stream for that; a new one is built in full.
    const bool restyles = former && !unit.isRefreshStateNeedStream();
    Node part = former ? std::move(former) : unit.createNode(m_object, m_type);
    if (part) {
        unit.refreshNode(part.get(), m_object, m_type, m_stream,
                         restyles ? Case::State : Case::Build);
    }
    return part;
}

NodeBuilder::Node NodeBuilder::itemsOf(HDWDisplayUnit &unit)
{
    auto items = std::make_unique<znt::CGroupNode>();
    const bool isMultiple = unit.isMultiple();
    const int count = isMultiple ? unit.getMultipleCount(m_object, m_type) : 1;
    if (isMultiple)
        unit.beginMultiple();
    // The unit itself holds the index, so that the calls made on it during a pass can tell which
    // item is meant.
    for (unit.itemIndex = 0; unit.itemIndex < count; ++unit.itemIndex) {
        Node item = unit.isText() ? textOf(static_cast<HDWTextDisplayUnit &>(unit))
                                  : geometryOf(static_cast<HDWGeometryDisplayUnit &>(unit));
        if (item) {
            // Each item carries the tag itself, because collectLines() and collectText() read it
            // from the item's node and not from the group.
            item->Tag().SetObjID(unit.getTagID(m_object, m_type));
            items->AddChild(std::move(item));
        }
    }
    if (isMultiple)
        unit.endMultiple();
    return items->NumChildren() > 0 ? std::move(items) : nullptr;
}

NodeBuilder::Node NodeBuilder::textOf(HDWTextDisplayUnit &unit)
{
    auto node = std::make_unique<znt::CText3DNode>();
    // The unit fills the node first, as only its content shows whether there is anything to style.
    unit.acceptStream(node.get(), m_stream, m_object, m_type, Case::Build);
    if (node->GetText().content.empty())
        return nullptr;
    node->SetStateSet(HDWStateSetManager::getViewStateSet(stateOf(unit), true));
    node->SetPriority(unit.getPriority(m_object, m_type));
    return node;
}

NodeBuilder::Node NodeBuilder::geometryOf(HDWGeometryDisplayUnit &unit)
{
    auto lines = std::make_unique<znt::CMultiIndexRenderable>(false);
    lines->SetPrimitiveType(znt::CRenderable::Lines);
    unit.acceptStream(lines.get(), m_stream, m_object, m_type, Case::Build);
    if (lines->IsEmpty())
        return nullptr;

    // The state is completed before it is exchanged for a state set, which is made from the values
    // it has at that moment.
    HDWStateSet state = stateOf(unit);
    state.polygonOffset = unit.getPolyOffset(m_object, m_type);
    state.setLineWidth(unit.getLineWidth(m_object, m_type));
    state.setFillStyle(unit.getFillStyle(m_object, m_type));
    lines->SetStateSet(HDWStateSetManager::getViewStateSet(state, true));
    lines->SetPriority(unit.getPriority(m_object, m_type));

    auto node = std::make_unique<znt::CVisualNode>();
    node->AddRenderable(std::move(lines));
    return node;
}

HDWStateSet NodeBuilder::stateOf(const HDWDisplayUnit &unit) const
{
    const double fraction =
        m_settings.colorFraction(unit.options.testFlag(Option::Overlay), m_type);
    HDWStateSet state;
    // Transparency is turned into opacity and then scaled, and the fraction is cut off: 85 per
    // cent on an overlay that is not printed gives 0.75 * 15 = 11.25, so 11.
    state.setColor(unit.getColor(m_object, m_type),
                   int(fraction * (100 - unit.getTransparent(m_object, m_type))));
    return state;
}

} // namespace embedded
