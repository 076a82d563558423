/*
 * Hands out shared state sets by value, and keeps line segments as strips in one vertex array.
 * SetVertexArray joins the segments and puts a non-finite vertex between strips; Polylines splits
 * the array there again.
 */
#include "host/view/SceneNodes.h"

#include <limits>
#include <map>
#include <tuple>

const znt::CStateSet *HDWStateSetManager::getViewStateSet(const HDWStateSet &state, bool create)
{
    // One entry for each distinct colour, offset and flag word. Nothing is erased and a map's
    // entries do not move, so returned pointers stay valid. Without `create`, an unknown state
    // gives null.
    static std::map<std::tuple<quint32, int, quint32>, znt::CStateSet> inUse;
    const std::tuple key(state.colorWord, state.polygonOffset, state.flagWord);
    const auto found = create ? inUse.try_emplace(key, state).first : inUse.find(key);
    return found == inUse.end() ? nullptr : &found->second;
}

namespace znt {
namespace {

constexpr CVec3f StripBreak{std::numeric_limits<float>::quiet_NaN()};

} // namespace

CRenderable::~CRenderable() = default;
CSceneNode::~CSceneNode() = default;

void CPrimitiveRenderable::SetVertexArray(const VertexArray &lineVertices, bool weld)
{
    VertexArray strips;
    strips.reserve(lineVertices.size() / 2 + 1); // just right for one outline
    for (std::size_t i = 0; i + 1 < lineVertices.size(); i += 2) {
        const CVec3f &start = lineVertices[i];
        const CVec3f &end = lineVertices[i + 1];
        if (!start.IsFinite() || !end.IsFinite())
            continue;
        // Welded, the segments AB, BC, DE become A B C, break, D E. The last vertex here is the
        // end of a segment, never a break.
        if (strips.empty())
            strips.push_back(start);
        else if (!weld || strips.back() != start)
            strips.insert(strips.end(), {StripBreak, start});
        strips.push_back(end);
    }
    m_strips = std::move(strips);
}

std::vector<VertexArray> CPrimitiveRenderable::Polylines() const
{
    std::vector<VertexArray> polylines(IsEmpty() ? 0 : 1);
    for (const CVec3f &vertex : m_strips) {
        if (vertex.IsFinite())
            polylines.back().push_back(vertex);
        else
            polylines.emplace_back();
    }
    return polylines;
}

} // namespace znt
