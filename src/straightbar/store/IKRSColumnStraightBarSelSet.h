#pragma once

#include "straightbar/ModelExport.h"

#include <QSet>

class IKRSColumnStraightBar;

/// The single bars that the user has selected. The display catches up when the outermost
/// endUpdate() is called. A bar that ends leaves the selection.
class KRSMODEL_EXPORT IKRSColumnStraightBarSelSet
{
public:
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual void selectBar(IKRSColumnStraightBar *bar) = 0;
    virtual void unselectBar(IKRSColumnStraightBar *bar) = 0;
    virtual void clearSelection() = 0;
    virtual QSet<IKRSColumnStraightBar *> selectedBars() const = 0;
};
