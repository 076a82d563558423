#pragma once

#include "straightbar/listeners/KRSDeferredListener.h"

class IHDWEObject;

// The listeners that keep the data of beams in step with edits. The host registers them.

/// Has the reference lines of deleted beams deleted too, also for a muted beam and during undo and
/// redo. Foundation beams are left out.
class KRSMODEL_EXPORT KRSDeleteBeamEDOListener : public KRSDeferredListener
{
public:
    explicit KRSDeleteBeamEDOListener(IHDWService *service);
    KRSDeleteBeamEDOListener(const KRSDeleteBeamEDOListener &) = default;
    KRSDeleteBeamEDOListener &operator=(const KRSDeleteBeamEDOListener &) = default;
    /// Takes over the other's ids and leaves it none.
    KRSDeleteBeamEDOListener(KRSDeleteBeamEDOListener &&other) noexcept;
    /// Exchanges the ids, so that neither listener loses any, and copies the service.
    KRSDeleteBeamEDOListener &operator=(KRSDeleteBeamEDOListener &&other) noexcept;
    ~KRSDeleteBeamEDOListener() override = default;

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
    void onEndEdit() override { onCalculate(false); }

private:
    void process(qint64 id) override;
};

/// Base of the listeners that have a changed beam checked again. They ignore muted beams, and sit
/// out undo and redo.
class KRSMODEL_EXPORT KRSBeamRecheckListener : public KRSDeferredListener
{
protected:
    explicit KRSBeamRecheckListener(IHDWService *service);

    /// True for null and for anything but a beam.
    static bool isSkip(const IHDWEObject *object);

private:
    void process(qint64 id) override;
};

/// A beam has become one of another element.
class KRSMODEL_EXPORT KRSBeamNameListener : public KRSBeamRecheckListener
{
public:
    explicit KRSBeamNameListener(IHDWService *service);

    using KRSBeamRecheckListener::onNotify;
    void onNotify(int code, IHDWElementDrawObj *object, void *data, bool flag) override;
};

/// A beam has another number of spans.
class KRSMODEL_EXPORT KRSBeamSpanCountListener : public KRSBeamRecheckListener
{
public:
    explicit KRSBeamSpanCountListener(IHDWService *service);

    using KRSBeamRecheckListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;
};

/// Has a renumbered beam that is not muted drawn anew, also during undo and redo.
class KRSMODEL_EXPORT KRSBeamNumberListener : public KRSDeferredListener
{
public:
    explicit KRSBeamNumberListener(IHDWService *service);

    using KRSDeferredListener::onNotify;
    void onNotify(int code, IHDWProperties *properties, void *item, bool flag) override;

private:
    void process(qint64 id) override;
};
