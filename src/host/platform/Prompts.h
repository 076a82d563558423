#pragma once

#include "host/HostExport.h"

#include <QString>

#include <vector>

class IHDWService;
class QWidget;

/// The parent of dialogs; null in a host without windows.
extern KRSHOST_EXPORT QWidget *g_pMainWindow;

namespace hdw {

enum DialogButton { ClosedWithoutButton = 0, YesButton = 0x4000, NoButton = 0x10000 };
enum DialogType { QuestionBox = 3 };

/// Waits for the user, and gives the button that was pressed.
KRSHOST_EXPORT int confirmDlg(const QString &text, QWidget *parent, int boxType, int buttons,
                              int defaultButton);

} // namespace hdw

struct ErrorKind
{
    enum : int { ColumnCheck = 146, BeamCheck = 147 };
};

/// One row of the error panel.
struct ErrorEDOInfo
{
    qint64 objectId = 0;
    int kind = 0;
    qint64 floorId = 0;
    QString message;
    QString details;
    qint64 otherObjectId = 0;
};

/// The error panel.
class KRSHOST_EXPORT PVLErrorPromptMgr
{
public:
    static PVLErrorPromptMgr *instance();

    /// Replaces what the panel of that project shows.
    void displayError(IHDWService *service, const std::vector<ErrorEDOInfo> &rows);
};
