#pragma once

#include "embedded/model/Project.h"
#include "host/calc/NXBBarLineCluster.h"

#include <QStringList>

/// A copy of the column's saved cluster.
std::unique_ptr<NXBBarLineCluster> clusterOf(const IHDWElementDrawObj *column);

/// A line for each group and each entity, with their ids, texts and 3D points.
QStringList stateOf(const NXBBarLineCluster &cluster);

/// Each bar as in "2 C25 3000 #1 L=3000": count, steel, length, picture and parameters.
QStringList linesOf(const QVector<embedded::ListedBar> &bars);
/// The list as it stands, committed or not.
QStringList linesOf(embedded::BarList list);
