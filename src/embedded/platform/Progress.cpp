#include "host/platform/Progress.h"

#include "embedded/model/Project.h"

using embedded::Project;
using embedded::Sinks;

// The embedded host has one display, which serves as both.

void ShowProgress(int maximum, const QString &text, bool)
{
    Project::tell(&Sinks::progressShown, maximum, text);
}

void UpdateProgress(int value, bool)
{
    Project::tell(&Sinks::progressUpdated, value);
}

void HideProgress(bool)
{
    Project::tell(&Sinks::progressHidden);
}
