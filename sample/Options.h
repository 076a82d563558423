#pragma once

#include <QStringList>

namespace sample {

struct Options
{
    /// Throws a Failure for what it does not understand.
    static Options parse(const QStringList &arguments);
    static QString usage();

    int floors = 4;
    int grid = 3;
    QString outputFolder = QStringLiteral("out");
    bool wantsHelp = false;
};

} // namespace sample
