#pragma once

#include <QString>

inline QString lowerCase(const QString &text)
{
    return text.toLower();
}
