#pragma once

#include "host/calc/TNXBBarLevel.h"
#include "straightbar/store/IKRSColumnStraightBar.h"
#include "straightbar/store/IKRSColumnStraightBarSelSet.h"

#include <QVector>

#include <memory>

class IHDWService;
class KRSColumnStraightBarManagerPrivate;

/// The process-wide store of straight bars. It owns every bar that it hands out and keeps the
/// display of their columns current. While no project is bound, every answer is null, empty or 0.
class KRSMODEL_EXPORT KRSColumnStraightBarManager
{
public:
    static KRSColumnStraightBarManager *instance();

    /// A copy shares the binding.
    KRSColumnStraightBarManager(const KRSColumnStraightBarManager &) = default;
    KRSColumnStraightBarManager(KRSColumnStraightBarManager &&) noexcept = default;
    KRSColumnStraightBarManager &operator=(const KRSColumnStraightBarManager &) = default;
    KRSColumnStraightBarManager &operator=(KRSColumnStraightBarManager &&) noexcept = default;
    ~KRSColumnStraightBarManager();

    /// Binds to the service's project, or to none; all bars handed out so far end. A project
    /// that closes while bound is let go of as it closes, and the store is unbound afterwards.
    /// After a project's database is opened, bind again: until then the bars are not the file's.
    void resetService(IHDWService *service);

    /// Null during an undo or redo, which alone decides what records there are.
    IKRSColumnStraightBar *createStraightBar(qint64 ownerId);
    /// Unlinks the column's bars and deletes them; does nothing during an undo or redo.
    void eraseByOwnerId(qint64 ownerId);

    IKRSColumnStraightBar *find(qint64 id) const;
    /// In the order in which the store came to know them.
    QVector<IKRSColumnStraightBar *> findByOwnerId(qint64 ownerId) const;
    int straightBarCountByOwnerId(qint64 ownerId) const;
    IKRSColumnStraightBar *straightBarItemByOwnerId(qint64 ownerId, int index) const;

    /// Takes a snapshot of each of the column's bars. They live until clearMemoryBars().
    void creatMemoryBarByID(qint64 ownerId);
    IKRSColumnStraightBar *findMemory(qint64 id) const;
    QVector<IKRSColumnStraightBar *> findMemoryBarByOwnerId(qint64 ownerId) const;
    void clearMemoryBars();

    IKRSColumnStraightBarSelSet *selSet() const;

    /// By how many diameters a bend shortens a bar; 0 when the project does not adjust for bends.
    double bendAdjsutFactor(double degrees, double diameter, TNXBBarLevel level) const;

    /// The form in which a record holds curves. Those shorter than half a millimetre are dropped.
    static znt::CRefPtr<znt::CStream> saveToStream(const std::vector<znt::CCurve3d *> &curves);
    static znt::CRefPtr<znt::CStream> saveToStream(const znt::Curve3dList &curves);
    /// Of a damaged stream, the complete curves before the damage.
    static znt::Curve3dList loadFromStream(const znt::CRefPtr<znt::CStream> &stream);

private:
    friend class KRSColumnStraightBarMemory;
    friend class KRSColumnStraightBarManagerPrivate;

    KRSColumnStraightBarManager() = default;
    void forgetSelected(IKRSColumnStraightBar *bar);
    /// Unbinds, if the store is still bound through that part.
    void letGoOf(const KRSColumnStraightBarManagerPrivate *part);

    std::shared_ptr<KRSColumnStraightBarManagerPrivate> d;
};
