#pragma once

#include "embedded/calc/CalcSettings.h"
#include "embedded/calc/ClusterStore.h"
#include "embedded/calc/Reinforcement.h"
#include "embedded/model/CheckOperator.h"
#include "embedded/model/DocumentObservers.h"
#include "embedded/model/Model.h"
#include "embedded/model/SectionLineSolidShape.h"
#include "embedded/platform/Sinks.h"
#include "embedded/section/SectionStore.h"
#include "embedded/view/MainForm.h"
#include "host/calc/IKRSProject.h"
#include "host/model/IHDWService.h"

namespace embedded {

using BeamPart = SectionLineSolidShape::Definition;

/// The open project: the host as the library sees it, and the commands of its user.
///
/// Each command is an edit and an undo step of its own, unless edit() holds several together.
/// Whoever listens to the project has to stop before it ends.
class KRSHOST_EXPORT Project final : public IHDWService,
                                     public IHDWDocument,
                                     public IHDWEditContext,
                                     public IKRSProject
{
public:
    explicit Project(qint64 firstId = 1);
    ~Project() override;
    Q_DISABLE_COPY_MOVE(Project)

    /// The project that was opened last and is still open, or null.
    static Project *current();
    static Project &of(const IHDWEObject &object);

    /// Passes something that the user would see to a sink of the current project.
    template<typename Sink, typename... Args>
    static void tell(Sink Sinks::*sink, const Args &...args)
    {
        if (Project *project = current(); project && project->m_sinks.*sink)
            (project->m_sinks.*sink)(args...);
    }

    // The host interfaces.
    Model *model() override { return &m_model; }
    IHDWEditContext *editContext() override { return this; }
    IHDWDocument *document() override { return this; }
    Database *database() override { return &m_database; }
    DocumentObservers *observerList() override { return &m_observers; }
    Floor *currentFloor() const override;
    /// In ascending id.
    QList<IHDWElementDrawObj *> drawObjList() override;
    void drawObjSet(QSet<IHDWElementDrawObj *> &objects) override;
    IHDWService *service() override { return this; }
    bool refreshData(qint64 id, bool isDrawObj) override;
    KRSProjectDbManager *dbManager() override { return &m_database; }
    BarList *bars(const IHDWElementDrawObj *member, bool create) override;
    ClusterStore *clusterStore() override { return &m_clusters; }
    const KRSBendAdjustSettings *bendAdjustSettings() const override { return &m_calcSettings; }
    const KRSGeneralCalcSettingManager *generalCalcSettings() const override;

    // The host's components.
    SectionStore &sections() { return m_sections; }
    Reinforcement &reinforcement() { return m_reinforcement; }
    CheckOperator &checkOperator() { return m_checkOperator; }
    CalcSettings &calcSettings() { return m_calcSettings; }
    Viewer &viewer() { return *m_mainForm.modelViewer(); }
    Sinks &sinks() { return m_sinks; }

    // Edits and their history.
    Edit edit() { return Edit(m_journal); }
    bool undo() { return m_journal.undo(); }
    bool redo() { return m_journal.redo(); }
    /// How many steps there are to undo.
    std::size_t undoStepCount() const { return m_journal.undoStepCount(); }
    void clearHistory() { m_journal.clearHistory(); }
    /// Lets the listeners catch up, as a host does before it calculates.
    void runCalculationPass() { m_model.listeners().calculate(); }

    // The database file. It holds the records, not the floors and members.
    Outcome saveDatabase(const QString &path) const { return m_database.save(path); }
    /// Whoever keeps objects for records has to bind to the project anew afterwards.
    Outcome openDatabase(const QString &path);

    // Floors.
    /// On top of the highest floor, or at elevation 0. The height is in metres.
    Floor *addFloor(double height = 3.0);
    /// Until this is called, the lowest floor is the current one.
    void setCurrentFloor(const Floor &floor);

    // Columns.
    /// Null for a section that cannot be stored (SectionStore::save).
    Element *addColumnElement(const QString &name, const Section &section);
    /// A column as high as its floor; null when the element has no section.
    DrawObj *addColumn(Floor &floor, const znt::CVec2d &at, Element &element);
    /// The same with an element of its own.
    DrawObj *addColumn(Floor &floor, const znt::CVec2d &at, const Section &section);
    /// False, and nothing changes, for a section that cannot be stored.
    bool setSection(Element &element, const Section &section);
    /// Turns a point-placed member further about its insert point.
    void rotate(DrawObj &member, double angle);
    /// Flips the profile of a point-placed member.
    void mirror(DrawObj &member);

    // Other members.
    /// Gives the first part.
    DrawObj *addBeam(Floor &floor, Element &element, const std::vector<BeamPart> &parts);
    /// A footing, slab or wall: the outline, placed at a point, between two elevations.
    DrawObj *addSolid(Floor &floor, Element &element, const znt::CVec2d &at,
                      const znt::CLoop &outline, const znt::CIntervald &elevations);

    // Any member, with all its parts.
    void move(DrawObj &member, const znt::CVec3d &offset);
    void turnAbout(DrawObj &member, const znt::CVec2d &centre, double angle);
    void moveToElement(DrawObj &member, Element &element);
    void remove(DrawObj &member) { m_model.remove(member); }

private:
    void changeFrames(DrawObj &member, const std::function<void(znt::CCoord3d &)> &change);
    void takeOutline(DrawObj &column, const znt::CLoop &outline);

    Journal m_journal;
    Database m_database;
    Model m_model;
    Reinforcement m_reinforcement{m_model};
    CheckOperator m_checkOperator{m_model};
    SectionStore m_sections;
    CalcSettings m_calcSettings;
    ClusterStore m_clusters{m_model};
    Sinks m_sinks;
    DocumentObservers m_observers;
    MainForm m_mainForm;
    qint64 m_currentFloorId = NoId;
};

} // namespace embedded
