#pragma once

#include "straightbar/ModelExport.h"

#include <vector>

// What the host's commands for picking bars share. The library itself uses neither.

class IKRSColumnStraightBar;

class KRSMODEL_EXPORT IKRSStraightBarModelNotify
{
public:
    virtual void onAfterSelectBar(std::vector<IKRSColumnStraightBar *> &, bool) {}
    virtual void onExit() {}
};

/// The command that fills it in gives the fields their meaning.
struct KRSMODEL_EXPORT KRSColumnStraightBarPartSelectCmdStateUserData
{
    qint64 first = 0;
    qint64 second = 0;
    bool flag = false;
};
