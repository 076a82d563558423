#pragma once

#include "straightbar/ModelExport.h"

class CV3DViewerProxy;
class IHDWElementDrawObj;
class IHDWService;

class KRSMODEL_EXPORT IKRSSaveDataForAutomaticTest
{
public:
    virtual void saveKRSDataForAutomaticTesting(IHDWService *service, CV3DViewerProxy *proxy) = 0;
};

/// Describes a column in attributes that a program can compare: its marks as "ColumnState", then
/// each bar's lengths, fields and link as "ColumnStraightBarState".
class KRSMODEL_EXPORT KRSSaveDataForAutomaticTest : public IKRSSaveDataForAutomaticTest
{
public:
    /// Writes nothing unless the first object that the user works on is a column.
    void saveKRSDataForAutomaticTesting(IHDWService *service, CV3DViewerProxy *proxy) override;

private:
    static void saveKRS4ColumnSpecialState(const IHDWElementDrawObj *column,
                                           CV3DViewerProxy *proxy);
    static void saveKRS4ColumnStraightBarState(const IHDWElementDrawObj *column,
                                               IHDWService *service, CV3DViewerProxy *proxy);
};
