/*
 * Presents a project's stored section through the bar and polygon interfaces that the host reads.
 * syncSectionBarData loads the section by element id and moves it into a SectionView, which owns
 * the data, wraps each bar in a view and lists pointers to those views. The views copy nothing and
 * refer back into that data, so what a reader gets from them lasts only until the next sync.
 */
#include "host/section/PVLSBEAppService.h"

#include "embedded/model/Project.h"
#include "host/calc/TBarInfos.h"

#include <stdexcept>

namespace embedded {
namespace {

class PointBarView final : public NXBSBEPointBarEO
{
public:
    explicit PointBarView(const PointBar &bar) : m_bar(bar) {}

    int getSBEID() const override { return m_bar.id; }
    int getPointCount() const override { return m_bar.point ? 1 : 0; }
    znt::CVec2d getPoint(int index) const override
    {
        // A bar without a point, or an index other than 0, gives a default CVec2d.
        return index == 0 && m_bar.point ? *m_bar.point : znt::CVec2d();
    }
    double getDiameter(int) const override { return m_bar.diameter; }
    TNXBBarLevel getBarLevel(int) const override { return m_bar.level; }
    int posIndex(int) const override { return m_bar.posIndex; }
    int pileState(int) const override { return m_bar.pileState; }
    int getPointBarBizType() const override { return m_bar.bizType; }

private:
    const PointBar &m_bar;
};

class LineBarView final : public NXBSBELineBarEO, public NXBSBEBarInfo
{
public:
    explicit LineBarView(const LineBar &bar) : m_bar(bar) {}

    int getSBEID() const override { return m_bar.id; }
    NXBSBEBarInfo *getSBEBarInfo() override { return this; }

    /// Parsed on first use: most readers of a section want its point bars only.
    TBaseBarInfo *barInfo() override
    {
        try {
            // A count of 0 means not parsed yet, so a text that yields no bars is parsed again on
            // the next call. Such a text and a malformed one both give null.
            if (m_specification.getCount() == 0)
                m_specification.setAsString(m_bar.specification);
        } catch (const std::invalid_argument &) {
            return nullptr;
        }
        return m_specification.getCount() > 0 ? &m_specification : nullptr;
    }

private:
    const LineBar &m_bar;
    TColumnHoopBarInfos2009 m_specification{1};
};

class SectionView final : public PVLSBESectionBarEO, public PVLSBEPolygonManager
{
public:
    explicit SectionView(Section section)
        : m_section(std::move(section)),
          m_pointBarViews(m_section.pointBars.begin(), m_section.pointBars.end()),
          m_lineBarViews(m_section.lineBars.begin(), m_section.lineBars.end())
    {
        // Pointers are taken only now that the vectors are complete; adding a view later could
        // move the others and leave the lists dangling.
        for (PointBarView &view : m_pointBarViews)
            m_pointBars.push_back(&view);
        for (LineBarView &view : m_lineBarViews)
            m_lineBars.push_back(&view);
    }
    // The lists of a copy would still point at the views of the original.
    Q_DISABLE_COPY_MOVE(SectionView)

    const std::list<NXBSBEPointBarEO *> &getPointBars() const override { return m_pointBars; }
    NXBSBEPointBarEO *getPointBarByID(qint16 id) const override
    {
        // Where bars share an id, the first one wins.
        const auto found = std::find_if(m_pointBars.begin(), m_pointBars.end(),
                                        [id](const auto *bar) { return bar->getSBEID() == id; });
        return found == m_pointBars.end() ? nullptr : *found;
    }
    const std::list<NXBSBELineBarEO *> &getLineBars() const override { return m_lineBars; }
    const PVLSBEPolygonManager *polygonManager() const override { return this; }
    const std::vector<PVLSBESideLine> &getSideLines() const override { return m_section.sideLines; }

private:
    // Declared before the views, as members are initialised in this order and the views bind to
    // its bars.
    Section m_section;
    std::vector<PointBarView> m_pointBarViews;
    std::list<NXBSBEPointBarEO *> m_pointBars;
    std::vector<LineBarView> m_lineBarViews;
    std::list<NXBSBELineBarEO *> m_lineBars;
};

} // namespace
} // namespace embedded

void PVLSBEAppService::syncSectionBarData(const IHDWEObject *object, void *, void *, bool)
{
    // Dropped first, so that a null object or a failed load leaves no section instead of the
    // previous one.
    m_section.reset();
    if (!object)
        return;
    // Sections are looked up by element, so a drawing object is replaced by the element that owns
    // it.
    const qint64 elementId = object->kind() == IHDWEObject::DrawObjKind
                                 ? static_cast<const IHDWElementDrawObj *>(object)->ownerElementId()
                                 : object->id();
    if (auto section = embedded::Project::of(*object).sections().load(elementId))
        m_section = std::make_unique<embedded::SectionView>(std::move(*section));
}
