#pragma once

#include "embedded/model/Project.h"
#include "straightbar/store/IKRSColumnStraightBar.h"

#include <QTemporaryDir>

#include <random>

/// A restless user. The building stays small and crowded, so that edits meet each other.
class RandomEditor
{
public:
    RandomEditor(embedded::Project &project, unsigned seed);

    /// Carries out one command, or a few in one edit, and says which.
    std::string step();
    /// Whether the project was opened from its file since the last call, which ends its history.
    bool takeReopened() { return std::exchange(m_isReopened, false); }
    /// Saves the project and opens it again, as a user who comes back to it.
    void saveAndOpen();

private:
    struct Command
    {
        const char *name;
        int weight;
        void (RandomEditor::*run)();
    };

    template<std::size_t Count>
    std::string runOneOf(const Command (&commands)[Count]);

    // The distributions of the standard library differ between platforms; a seed should not.
    int below(int limit) { return int(m_random() % unsigned(limit)); }
    bool chance(int percent) { return below(100) < percent; }
    template<typename List>
    auto anyOf(const List &list)
    {
        return list.empty() ? nullptr : list[below(int(list.size()))];
    }

    QVector<embedded::DrawObj *> members(bool (*isOfKind)(const IHDWEObject *)) const;
    embedded::DrawObj *anyColumn();
    embedded::DrawObj *anyMember();
    QList<IHDWElementDrawObj *> someColumns();
    IKRSColumnStraightBar *anyBarOf(const IHDWElementDrawObj *column);
    embedded::Floor &anyFloor();
    znt::CVec2d anyPlace();
    embedded::Section anySection();

    void addColumn();
    void addBeam();
    void addFooting();
    void move();
    void rotate();
    void mirror();
    void stretch();
    void remove();
    void editSection();
    void changeElement();
    void changeProperty();
    void link();
    void connect();
    void mark();
    void clearMarks();
    void select();
    void calculate();
    void densify();
    void restore();
    void copyNumbers();

    void undo();
    void redo();
    void rebind();
    void changeFloor();
    void checkColumns();
    void dumpState();
    void exportBars();

    embedded::Project &m_project;
    std::mt19937 m_random;
    /// For the files that the user writes.
    QTemporaryDir m_folder;
    bool m_isReopened = false;
};
