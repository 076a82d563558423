/*
 * Turns members with a defect into rows of an error list and lets the user choose between going on
 * and seeing those rows.
 */
#include "host/view/IHDWMainForm.h"
#include "upkeep/checks/CheckReport_p.h"

QString messageAbout(const IHDWElementDrawObj &member, QStringView message)
{
    // Both places are filled in one pass, so a "%2" within a name stays as it is.
    return message.arg(member.element()->name(), QString::number(member.id()));
}

ErrorRows rowsAbout(const CheckedMembers &members, int kind, QStringView message)
{
    ErrorRows rows;
    rows.reserve(members.size());
    for (const IHDWElementDrawObj *member : members)
        rows.push_back({member->id(), kind, 0, messageAbout(*member, message), QString(), 0});
    return rows;
}

bool confirmOrReport(const ErrorRows &rows, QStringView prompt)
{
    using namespace hdw;
    // The test for rows comes first, so no dialog opens when there is nothing to report.
    if (rows.empty()
        || confirmDlg(prompt.toString(), g_pMainWindow, QuestionBox, YesButton | NoButton,
                      YesButton)
               == YesButton) {
        return true;
    }
    if (g_pHDWMainForm)
        PVLErrorPromptMgr::instance()->displayError(g_pHDWMainForm->service(), rows);
    if (HDWViewWidget *view = mainModelViewer())
        view->viewer()->Scene()->SetTempDirty(true);
    return false;
}
