/*
 * Sends debug text to the current project's sink, and reports a debugger only while there is a
 * project that has one.
 */
#include "host/platform/Debugger.h"

#include "embedded/model/Project.h"

using embedded::Project;
using embedded::Sinks;

bool IsDebuggerPresent()
{
    return Project::current() && Project::current()->sinks().debugOutput;
}

void OutputDebugStringW(const wchar_t *text)
{
    Project::tell(&Sinks::debugOutput, QString::fromWCharArray(text));
}

void OutputDebugStringA(const char *text)
{
    Project::tell(&Sinks::debugOutput, QString::fromUtf8(text));
}
