#pragma once

#include "straightbar/ModelExport.h"

#include <QString>

#include <set>
#include <vector>

class IHDWElementDrawObj;
struct Band;

/// The height of the band of beams that a column runs into at its top.
///
/// The property "ColumnBeamHeight" holds either the user's own number or an automatic value: A600,
/// AXL600 when a beam of the band slopes, A0 without a band. Lengths are in millimetres.
class KRSMODEL_EXPORT KRSColumnAutoCalcBeamHeight
{
public:
    /// The column is borrowed and may be null.
    explicit KRSColumnAutoCalcBeamHeight(IHDWElementDrawObj *column) : m_column(column) {}

    /// The automatic value as the model is now. Of the properties only "BeamTopElev" is written.
    QString calcBeamHeight();
    /// Renews the stored value if it is automatic. False without a column.
    bool updateBeamHeight();
    static void UpdateBeamHeight(std::vector<IHDWElementDrawObj *> &columns);
    /// Adds the other columns whose value may depend on the object, which may be null.
    static void GetNeedUpdateColumnID(std::set<qint64> &ids, IHDWElementDrawObj *object);

    static bool IsAutoCalc(const QString &value);
    /// An automatic value shows as its number in parentheses.
    static QString GetDisplayValue(const QString &value);

    // These read what is stored. The column must not be null.
    static bool isAutoCalc(IHDWElementDrawObj *column);
    static int GetBeamHeight(IHDWElementDrawObj *column);
    /// The top of the automatic band; without one, that of the column.
    static int calcTopElev(IHDWElementDrawObj *column);
    /// From the top of the foundation to the underside of beams of the given height.
    static double calcNetHeight(IHDWElementDrawObj *column, int beamHeight);

private:
    friend class KRSColumnAutoCalcFoundationThickness;
    struct PartInColumn;

    static bool isSlopedBeamPart(const IHDWElementDrawObj *part);
    std::vector<PartInColumn> findPartsInColumn() const;
    Band findBand() const;

    IHDWElementDrawObj *m_column;
};
