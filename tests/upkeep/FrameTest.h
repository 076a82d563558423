#pragma once

#include "host/model/PropertyKeys.h"
#include "tests/support/BuildingTest.h"

using embedded::BeamPart;

/// Hears, as the host's own views do, which properties are announced as changed.
class Announcements : public IHDWListener
{
public:
    explicit Announcements(embedded::Project &project)
        : m_registry(*project.model()->listenerRegistry())
    {
        m_registry.addListener(this, IHDWListenerRegistry::AllNotifications, false);
    }
    ~Announcements() override { m_registry.removeListener(this); }

    using IHDWListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool) override
    {
        if (code == HDWNotifyCode::Changed && item)
            m_heard[properties->owner()].insert(static_cast<IHDWPropertyItem *>(item)->name());
    }

    std::set<QString> of(const IHDWEObject *object) const
    {
        const auto found = m_heard.find(object);
        return found != m_heard.end() ? found->second : std::set<QString>();
    }

private:
    IHDWListenerRegistry &m_registry;
    std::map<const IHDWEObject *, std::set<QString>> m_heard;
};

/// A building with beams, footings and slabs besides its columns.
class FrameTest : public BuildingTest
{
protected:
    using BuildingTest::BuildingTest;

    /// 300 wide; level unless it has a top of its own at the end.
    static BeamPart straight(znt::CVec2d start, znt::CVec2d end, double top, double height,
                             std::optional<double> topAtEnd = {})
    {
        return {znt::makeRef<znt::CLine2d>(start, end), 300, height, top, topAtEnd.value_or(top)};
    }

    embedded::Element &newElement(qint64 type, const QString &name = "M1"_qs)
    {
        return *project.model()->addElement(type, name);
    }

    DrawObj *addBeam(const std::vector<BeamPart> &parts, qint64 type = ElementType::Beam)
    {
        const auto edit = project.edit();
        return project.addBeam(floor(1), newElement(type), parts);
    }

    /// A square one.
    DrawObj *addSolid(qint64 type, znt::CIntervald elevations, double size = 2000,
                      znt::CVec2d at = {})
    {
        const auto edit = project.edit();
        return project.addSolid(floor(1), newElement(type), at, Section::rectangle(size, size),
                                elevations);
    }

    /// 400 by 400 with one bar, and with both values left to the library.
    DrawObj *addAutoColumn(int onFloor, znt::CVec2d at = {},
                           const Section &section = barOfDiameter(25))
    {
        const auto edit = project.edit();
        DrawObj *column = addColumn(floor(onFloor), section, at);
        column->properties()->setString(PropertyKey::ColumnBeamHeight, "A"_qs);
        column->properties()->setString(PropertyKey::ColumnFoundationThickness, "A"_qs);
        return column;
    }
};
