#pragma once

#include "straightbar/listeners/KRSDeferredListener.h"

#include <QSet>

// The listeners that pass changed numbers on. The host registers them. Both ignore changes of
// muted objects.

/// Has the project refresh a renumbered drawing object, unless it was added in the same edit. It
/// sits out undo and redo.
class KRSMODEL_EXPORT KRSEdoNumberListener : public KRSDeferredListener
{
public:
    explicit KRSEdoNumberListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
    void onEndEdit() override;

private:
    void process(qint64 id) override;

    std::set<qint64> m_addedIds;
};

/// Has the bars of a slab take its new number: the bottom bars that of the slab, the temperature
/// bars the one that the slab has for them. It also listens during undo and redo.
class KRSMODEL_EXPORT KRSSlabNumberListener : public KRSDeferredListener
{
public:
    explicit KRSSlabNumberListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
    void onEndEdit() override;

protected:
    QSet<IHDWElementDrawObj *> collectBottomBars(const IHDWElementDrawObj *slab) const;
    QSet<IHDWElementDrawObj *> collectTemperatureBars(const IHDWElementDrawObj *slab) const;
    /// Stores what stands before and after the first run of digits in the number of each slab that
    /// has been renumbered so far in this edit.
    void updateSlabProperties();

private:
    /// For a renumbered slab.
    void process(qint64 id) override;

    std::set<qint64> m_newTemperatureNumberIds;
};
