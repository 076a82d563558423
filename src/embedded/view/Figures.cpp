/*
 * Walks scene trees and flattens them into one list of lines and texts in the order of painting.
 * The figures hold pointers into the nodes, so the nodes have to outlive the list and stay
 * unchanged while it is used.
 */
#include "embedded/view/Figures.h"

#include <algorithm>

namespace embedded {
namespace {

void collectLines(const znt::CVisualNode &node, std::vector<Figure> &figures)
{
    for (int i = 0; i < node.GetRenderableCount(); ++i) {
        const auto *lines = dynamic_cast<const znt::CPrimitiveRenderable *>(node.GetRenderable(i));
        // Lines without a state set or without vertices would leave no trace, so they are passed
        // over.
        if (lines && lines->GetPrimitiveType() == znt::CRenderable::Lines && lines->GetStateSet()
            && !lines->IsEmpty()) {
            figures.push_back({node.Tag().GetObjID(), lines->GetPriority(),
                               lines->GetStateSet()->Words(), lines});
        }
    }
}

void collectText(const znt::CText3DNode &node, std::vector<Figure> &figures)
{
    const znt::CText3DNode::Text &text = node.GetText();
    if (text.state && !text.content.empty() && text.position.IsFinite())
        figures.push_back({node.Tag().GetObjID(), text.priority, text.state->Words(), &text});
}

void collect(const znt::CSceneNode *node, std::vector<Figure> &figures)
{
    // The three tests are independent, so a node that is of several kinds is handled as each. A
    // null node fails all of them, as a dynamic cast of null gives null.
    if (const auto *group = dynamic_cast<const znt::CGroupNode *>(node)) {
        for (int i = 0; i < group->NumChildren(); ++i)
            collect(group->GetChild(i), figures);
    }
    if (const auto *visual = dynamic_cast<const znt::CVisualNode *>(node))
        collectLines(*visual, figures);
    if (const auto *text = dynamic_cast<const znt::CText3DNode *>(node))
        collectText(*text, figures);
}

} // namespace

std::vector<Figure> figuresOf(const std::vector<const znt::CSceneNode *> &nodes)
{
    std::vector<Figure> figures;
    for (const znt::CSceneNode *node : nodes)
        collect(node, figures);
    // Priorities 0, 20000 and 10000 come out as 20000, 10000 and 0. A stable sort keeps figures of
    // equal priority in tree order, so the later one is painted on top.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const Figure &a, const Figure &b) { return a.priority > b.priority; });
    return figures;
}

} // namespace embedded
