#pragma once

#include "host/calc/KRSBendAdjustSettings.h"

#include <QString>

#include <map>
#include <string>

class IHDWEObject;

namespace embedded {

/// A project's calculation settings. Changing them is not an edit.
class KRSHOST_EXPORT CalcSettings final : public KRSGeneralCalcSettingManager,
                                          public KRSBendAdjustSettings
{
public:
    bool needCalcBendAdjust() const override { return m_adjustsBends; }
    void setNeedCalcBendAdjust(bool adjustsBends) { m_adjustsBends = adjustsBends; }

    int bendAdjustType(bool isHoop, TNXBBarLevel level, double diameter) const override;
    const KRSBendAdjustSetting *getSettingObj(int type) const override;

    /// The value of a numbered setting for all columns that have none of their own.
    void setDefault(int id, const QString &value) { m_defaults[id] = value; }
    /// Gives a column, or all columns of an element, their own value. This is an edit.
    static void setFor(IHDWEObject &owner, int id, const QString &value);
    QString valueFor(const IHDWEObject &owner, int id) const;

private:
    bool m_adjustsBends = false;
    std::map<int, QString> m_defaults;
};

} // namespace embedded
