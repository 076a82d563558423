#pragma once

#include <QStringList>

#include <vector>

/// What the sample prints: UTF-8 on standard output, whatever the locale.
namespace sample::report {

void heading(const QString &text);
void line(const QString &text);
/// Aligned columns, numbers to the right; the first row holds the titles.
void table(const std::vector<QStringList> &rows);

} // namespace sample::report
