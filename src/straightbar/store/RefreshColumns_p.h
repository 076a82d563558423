#pragma once

#include "host/model/IHDWModel.h"
#include "host/view/IHDWMainForm.h"

#include <algorithm>
#include <vector>

/// Empties the set, and hands those of its columns that still exist to the viewer, by id.
inline void refreshColumns(QSet<qint64> &ids, const IHDWDrawObjTable &table,
                           void (HDWModelViewer::*refresh)(IHDWElementDrawObj *))
{
    std::vector<qint64> ascending(ids.cbegin(), ids.cend());
    std::sort(ascending.begin(), ascending.end());
    ids.clear();

    for (const qint64 id : ascending) {
        IHDWElementDrawObj *column = table.findDrawObj(id);
        if (HDWModelViewer *viewer = mainModelViewer(); viewer && column)
            (viewer->*refresh)(column);
    }
}
