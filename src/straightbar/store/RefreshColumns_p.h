#pragma once

#include "host/model/IHDWModel.h"
#include "host/view/IHDWMainForm.h"

#include <set>
#include <utility>

/// Empties the set, and hands those of its columns that still exist to the viewer.
inline void refreshColumns(std::set<qint64> &ids, const IHDWDrawObjTable &table,
                           void (HDWModelViewer::*refresh)(IHDWElementDrawObj *))
{
    for (const qint64 id : std::exchange(ids, {})) {
        IHDWElementDrawObj *column = table.findDrawObj(id);
        if (HDWModelViewer *viewer = mainModelViewer(); viewer && column)
            (viewer->*refresh)(column);
    }
}
