#pragma once

#include "host/view/IHDWDisplayContext.h"
#include "host/view/SceneNodes.h"

#include <QFlags>
#include <QString>

#include <cstdarg>

enum class HDWDisplayUnitOption : quint32 {
    /// For which drawing objects the unit shows. Selected ones count as highlighted.
    WhenPlain = 0x1,
    WhenHighlighted = 0x100,
    TwoSided = 0x10000,
    NoEnvironmentLight = 0x20000,
    NoDepthTest = 0x40000,
    NoLightnessShift = 0x80000,
    FixedColor = 0x2000000,
    /// The unit draws in front of the model, with a highlight colour of its own.
    Overlay = 0x20000000,
};
Q_DECLARE_FLAGS(HDWDisplayUnitOptions, HDWDisplayUnitOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(HDWDisplayUnitOptions)

inline constexpr HDWDisplayUnitOptions AlwaysShown =
    HDWDisplayUnitOption::WhenPlain | HDWDisplayUnitOption::WhenHighlighted;

/// What a unit is asked to renew.
enum class HDWAcceptStreamCase : quint32 { Build = 0x1, State = 0x2 };
Q_DECLARE_FLAGS(HDWAcceptStreamCases, HDWAcceptStreamCase)
Q_DECLARE_OPERATORS_FOR_FLAGS(HDWAcceptStreamCases)

/// Draws one aspect of drawing objects. Which objects it is asked about is up to the viewer.
class KRSHOST_EXPORT HDWDisplayUnitBase
{
public:
    HDWDisplayUnitBase() = default;
    HDWDisplayUnitBase(const HDWDisplayUnitBase &) = default;
    HDWDisplayUnitBase &operator=(const HDWDisplayUnitBase &) = default;
    virtual ~HDWDisplayUnitBase();

    /// The viewer lends these before it asks the unit anything.
    void attach(const IHDWDisplayContext &context, const IHDWDisplaySettings &settings,
                const HDWDisplayBuilderEx &builder);

    /// Whether a viewer may put off drawing until the object comes into sight.
    virtual bool isLazyLoad() const { return false; }
    /// Whether what is drawn belongs to the object proper, rather than being an aid to editing it.
    virtual bool isBasePart() const { return false; }
    virtual bool isVisible(IHDWElementDrawObj *object, HDWDisplayType type) const = 0;
    /// False for a unit that can restyle its node without building it again.
    virtual bool isRefreshStateNeedStream() const { return true; }
    virtual bool isCustom() const { return false; }

protected:
    const IHDWDisplayContext &displayContext() const { return *m_context; }
    const IHDWDisplaySettings &displaySettings() const { return *m_settings; }
    const HDWDisplayBuilderEx &displayBuilder() const { return *m_builder; }

private:
    const IHDWDisplayContext *m_context = nullptr;
    const IHDWDisplaySettings *m_settings = nullptr;
    const HDWDisplayBuilderEx *m_builder = nullptr;
};

/// A unit that makes its own nodes.
class KRSHOST_EXPORT HDWDisplayUnitCustom : public HDWDisplayUnitBase
{
public:
    bool isCustom() const final { return true; }

    virtual std::unique_ptr<znt::CSceneNode> createNode(IHDWElementDrawObj *object,
                                                        HDWDisplayType type) = 0;
    virtual void refreshNode(znt::CSceneNode *node, IHDWElementDrawObj *object, HDWDisplayType type,
                             char *&stream, HDWAcceptStreamCases cases) = 0;
};

/// A unit for which the viewer makes and styles a node for each item. Units derive from its text or
/// its geometry form.
class KRSHOST_EXPORT HDWDisplayUnit : public HDWDisplayUnitBase
{
public:
    virtual qint64 getTagID(IHDWElementDrawObj *object, HDWDisplayType type) const;
    virtual int getColor(IHDWElementDrawObj *object, HDWDisplayType type) const = 0;
    virtual int getPriority(IHDWElementDrawObj *object, HDWDisplayType type) const;
    /// In per cent.
    virtual int getTransparent(IHDWElementDrawObj *, HDWDisplayType) const { return 0; }

    /// A unit that is not multiple has one item for an object.
    virtual bool isMultiple() const { return false; }
    virtual int getMultipleCount(IHDWElementDrawObj *, HDWDisplayType) const { return 1; }
    virtual void beginMultiple() {}
    virtual void endMultiple() {}
    virtual bool isText() const = 0;

    HDWDisplayUnitOptions options;
    /// The item that the viewer is asking about.
    int itemIndex = 0;

private:
    friend class HDWGeometryDisplayUnit;
    friend class HDWTextDisplayUnit;

    explicit HDWDisplayUnit(HDWDisplayUnitOptions unitOptions) : options(unitOptions) {}
};

class KRSHOST_EXPORT HDWGeometryDisplayUnit : public HDWDisplayUnit
{
public:
    HDWGeometryDisplayUnit() : HDWDisplayUnit(AlwaysShown) {}
    explicit HDWGeometryDisplayUnit(HDWDisplayUnitOptions unitOptions) : HDWDisplayUnit(unitOptions)
    {}

    int getColor(IHDWElementDrawObj *, HDWDisplayType) const override { return fixedColor; }
    bool isText() const final { return false; }

    /// The renderable may be null.
    virtual void acceptStream(znt::CPrimitiveRenderable *renderable, char *&stream,
                              IHDWElementDrawObj *object, HDWDisplayType type,
                              HDWAcceptStreamCases cases) = 0;
    /// In pixels.
    virtual int getLineWidth(IHDWElementDrawObj *, HDWDisplayType) const { return 1; }
    virtual int getPolyOffset(IHDWElementDrawObj *object, HDWDisplayType type) const;
    virtual int getFillStyle(IHDWElementDrawObj *object, HDWDisplayType type) const;

    int fixedColor = 0x808080;
};

class KRSHOST_EXPORT HDWTextDisplayUnit : public HDWDisplayUnit
{
public:
    HDWTextDisplayUnit() : HDWDisplayUnit(AlwaysShown) {}
    explicit HDWTextDisplayUnit(HDWDisplayUnitOptions unitOptions) : HDWDisplayUnit(unitOptions) {}

    /// Texts stand in front of the geometry.
    int getPriority(IHDWElementDrawObj *object, HDWDisplayType type) const override;
    bool isText() const final { return true; }

    /// The node may be null.
    virtual void acceptStream(znt::CText3DNode *node, char *&stream, IHDWElementDrawObj *object,
                              HDWDisplayType type, HDWAcceptStreamCases cases) = 0;
    /// Both give what the item last streamed has left in m_item.
    virtual std::wstring getContent(IHDWElementDrawObj *object, HDWDisplayType type) const;
    virtual void getParams(IHDWElementDrawObj *object, HDWDisplayType type, znt::CVec3f &position,
                           znt::CVec3f &direction, znt::CVec3f &normal) const;
    virtual float getSizeScale(IHDWElementDrawObj *object, HDWDisplayType type) const = 0;
    virtual znt::EnAnchorAlignment getAnchorAlignment(IHDWElementDrawObj *object,
                                                      HDWDisplayType type) const = 0;

protected:
    struct Item
    {
        QString text;
        znt::CVec3f position;
        znt::CVec3f direction{1, 0, 0};
        znt::CVec3f normal{0, 0, 1};
        znt::EnAnchorAlignment alignment = znt::EnAnchorAlignment::None;
    };

    /// Takes a host's own further text settings. The embedded host has none.
    void setParams(va_list) {}

    Item m_item;
};
