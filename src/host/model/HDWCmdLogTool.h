#pragma once

#include "host/HostExport.h"

#include <QObject>

class KRSHOST_EXPORT HDWCmdLogTool : public QObject
{
    Q_OBJECT

public:
    static HDWCmdLogTool *getInstance();

Q_SIGNALS:
    void afterUndoRedo();
};
