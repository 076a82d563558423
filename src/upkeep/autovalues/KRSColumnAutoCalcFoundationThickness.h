#pragma once

#include "host/geometry/CBody.h"
#include "straightbar/ModelExport.h"

#include <QSet>
#include <QString>

#include <set>
#include <vector>

class IHDWElementDrawObj;
struct Band;

/// The thickness of the band of foundations, or of beams, that a column stands on.
///
/// The property "ColumnFoundationThickness" holds either the user's own number or an automatic
/// value: A600, AYX600 when the support is uneven, A0 without a band. Lengths are in millimetres.
class KRSMODEL_EXPORT KRSColumnAutoCalcFoundationThickness
{
public:
    /// The column is borrowed and may be null.
    explicit KRSColumnAutoCalcFoundationThickness(IHDWElementDrawObj *column) : m_column(column) {}

    /// The automatic value as the model is now. Of the properties only "FoundationTopElev" is
    /// written.
    QString calcFoundationThickness();
    /// Renews the stored value if it is automatic. False without a column.
    bool updateFoundationThickness();
    static void updateFoundationThickness(std::vector<IHDWElementDrawObj *> &columns);
    /// Adds the other columns whose value may depend on the object, which may be null.
    static void GetNeedUpdateColumnID(std::set<qint64> &ids, IHDWElementDrawObj *object);
    /// The types of member that a column may stand on.
    static void GetFoundationElementTypes(QSet<qint64> &types);

    static bool IsAutoCalc(const QString &value);
    /// An automatic value shows as its number in parentheses.
    static QString GetDisplayValue(const QString &value);

    // These read what is stored. The column must not be null.
    static bool isAutoCalc(IHDWElementDrawObj *column);
    static int GetFoundationThickness(IHDWElementDrawObj *column);
    /// The top of the automatic band; without one, the bottom of the column.
    static int calcBottomElev(IHDWElementDrawObj *column);
    static double calcFoundationBottomElev(IHDWElementDrawObj *column, int thickness);

private:
    using Bodies = std::vector<znt::CRefPtr<znt::CBody>>;
    using Members = QList<IHDWElementDrawObj *>;
    struct BeamSupport;

    Band findBand() const;
    bool doColumnOfUpBeamCase(double &bandBottom, double &bandTop, bool &isUneven,
                              Members &candidates) const;
    void addBeamSupport(BeamSupport &support, const IHDWElementDrawObj &part) const;
    Band findBandOfStack(Bodies stack) const;
    bool doFindFoundationModels(Bodies &stack, znt::CBox3d &box, const QSet<qint64> &types) const;
    static bool hasUnsupportedOutlinePoint(const std::vector<znt::CVec2d> &points, double elevation,
                                           const Bodies &bodies);
    static void sortFoundationBodys(Bodies &bodies);

    /// The foundations proper, and with them the walls, beams and slabs.
    static const QSet<qint64> m_setTrueFoundationElementType;
    static const QSet<qint64> m_setFoundationElementType;

    IHDWElementDrawObj *m_column;
};
