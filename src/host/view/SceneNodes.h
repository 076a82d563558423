#pragma once

#include "host/geometry/Vectors.h"
#include "host/view/HDWStateSet.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The scene graph, in world millimetres. Of two things in one place, the one with the lower
// priority is in front.

namespace znt {

using VertexArray = std::vector<CVec3f>;

/// A point beyond the range of a float gives a vertex that is not finite.
constexpr CVec3f toVertex(const CVec2d &point, double elevation = 0)
{
    return {float(point.x), float(point.y), float(elevation)};
}

class KRSHOST_EXPORT CRenderable
{
public:
    /// Of lines, each has two vertices of its own.
    enum PrimitiveType : quint8 { NoPrimitives = 0, Lines = 2 };

    virtual ~CRenderable();

    PrimitiveType GetPrimitiveType() const { return m_primitiveType; }
    void SetPrimitiveType(PrimitiveType type) { m_primitiveType = type; }
    /// Without one, nothing is painted.
    const CStateSet *GetStateSet() const { return m_state; }
    void SetStateSet(const CStateSet *state) { m_state = state; }

private:
    const CStateSet *m_state = nullptr;
    PrimitiveType m_primitiveType = NoPrimitives;
};

class KRSHOST_EXPORT CPrimitiveRenderable : public CRenderable
{
public:
    /// With `weld`, lines that continue each other come to share a vertex. A line with an end that
    /// is not finite is dropped.
    void SetVertexArray(const VertexArray &lineVertices, bool weld);
    void ClearVertexAndIndexData() { m_strips.clear(); }
    bool IsEmpty() const { return m_strips.empty(); }
    /// The runs of welded lines. A closed one ends with its first vertex.
    std::vector<VertexArray> Polylines() const;

    int GetPriority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

private:
    int m_priority = 0;
    /// The polylines, with a vertex that is not a number between each two.
    VertexArray m_strips;
};

/// The kind of renderable that display units fill. Its hints are for hosts with graphics memory.
class KRSHOST_EXPORT CMultiIndexRenderable final : public CPrimitiveRenderable
{
public:
    enum GeometryDataType { PositionsOnly = 0 };

    explicit CMultiIndexRenderable(bool /*changesOften*/) {}

    void SetGeometryDataType(GeometryDataType) {}
};

/// What a hit on a node reports.
class CTag
{
public:
    qint64 GetObjID() const { return m_objectId; }
    void SetObjID(qint64 id) { m_objectId = id; }

private:
    qint64 m_objectId = 0;
};

class KRSHOST_EXPORT CSceneNode
{
public:
    CSceneNode() = default;
    virtual ~CSceneNode();
    Q_DISABLE_COPY_MOVE(CSceneNode)

    CTag &Tag() { return m_tag; }
    const CTag &Tag() const { return m_tag; }

private:
    CTag m_tag;
};

class KRSHOST_EXPORT CGroupNode final : public CSceneNode
{
public:
    using Children = std::vector<std::unique_ptr<CSceneNode>>;

    int NumChildren() const { return int(m_children.size()); }
    CSceneNode *GetChild(int index) const { return m_children[std::size_t(index)].get(); }
    void AddChild(std::unique_ptr<CSceneNode> child) { m_children.push_back(std::move(child)); }
    Children TakeChildren() { return std::exchange(m_children, {}); }
    void Clear() { m_children.clear(); }

private:
    Children m_children;
};

class KRSHOST_EXPORT CVisualNode : public CSceneNode
{
public:
    int GetRenderableCount() const { return int(m_renderables.size()); }
    CRenderable *GetRenderable(int index) const { return m_renderables[std::size_t(index)].get(); }
    void AddRenderable(std::unique_ptr<CRenderable> added)
    {
        m_renderables.push_back(std::move(added));
    }
    void RemoveAll() { m_renderables.clear(); }

private:
    std::vector<std::unique_ptr<CRenderable>> m_renderables;
};

/// The point of a text that is put at its position.
enum class EnAnchorAlignment : qint8 {
    None = -1,
    LeftBottom = 0,
    CenterBottom = 1,
    RightBottom = 2,
    LeftMiddle = 3,
    Center = 4,
    RightMiddle = 5,
    LeftTop = 6,
    CenterTop = 7,
    RightTop = 8,
};

class KRSHOST_EXPORT CText3DNode final : public CVisualNode
{
public:
    /// Whether the character size is in pixels or in millimetres.
    enum TextType : quint8 { ScreenText = 0, ModelText = 1 };

    struct Text
    {
        std::wstring content;
        const CStateSet *state = nullptr;
        CVec3f position;
        CVec3f direction{1, 0, 0};
        CVec3f normal{0, 0, 1};
        float charSize = 0;
        int priority = 0;
        TextType type = ScreenText;
        EnAnchorAlignment alignment = EnAnchorAlignment::None;
    };

    const Text &GetText() const { return m_text; }

    void SetContent(std::wstring content) { m_text.content = std::move(content); }
    void SetStateSet(const CStateSet *state) { m_text.state = state; }
    void SetPosition(const CVec3f &position) { m_text.position = position; }
    void SetDirection(const CVec3f &direction) { m_text.direction = direction; }
    void SetNormal(const CVec3f &normal) { m_text.normal = normal; }
    void SetCharSize(float height) { m_text.charSize = height; }
    void SetPriority(int priority) { m_text.priority = priority; }
    void SetTextType(TextType type) { m_text.type = type; }
    void SetAnchorAlignment(EnAnchorAlignment alignment) { m_text.alignment = alignment; }

private:
    Text m_text;
};

} // namespace znt
