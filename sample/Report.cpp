/*
 * Prints headings, indented lines and aligned tables to standard output. The other functions all
 * end in print, which writes UTF-8 and ends the line; table builds whole rows as strings and
 * passes them to line for the indentation.
 */
#include "sample/Report.h"

#include <QVector>

#include <cstdio>
#include <utility>

namespace sample::report {
namespace {

void print(const QString &text)
{
    std::puts(text.toUtf8().constData());
}

/// Terminals give Chinese characters and full-width signs two cells.
int widthOf(const QString &text)
{
    constexpr ushort FirstWide = 0x2E80;
    const auto isWide = [](QChar c) { return c.unicode() >= FirstWide; };
    return text.size() + int(std::count_if(text.begin(), text.end(), isWide));
}

bool isNumber(const QString &text)
{
    bool converts = false;
    text.toDouble(&converts);
    return converts;
}

} // namespace

void heading(const QString &text)
{
    // Kept for the whole run: the first heading prints as it is, and later ones get a blank line
    // before them.
    static bool isFirst = true;
    print(std::exchange(isFirst, false) ? text : QLatin1Char('\n') + text);
}

void line(const QString &text)
{
    print(QStringLiteral("  ") + text);
}

void table(const std::vector<QStringList> &rows)
{
    QStringList lines = QVector<QString>(int(rows.size())).toList();
    // The first row sets the number of columns. Shorter rows get blank cells, because value()
    // gives an empty string past the end.
    for (int column = 0; !rows.empty() && column < rows.front().size(); ++column) {
        int width = 0;
        for (const QStringList &row : rows)
            width = std::max(width, widthOf(row.value(column)));
        // The last row decides for the whole column, since the first holds titles.
        const bool toTheRight = isNumber(rows.back().value(column));
        for (int i = 0; i < lines.size(); ++i) {
            const QString cell = rows[std::size_t(i)].value(column);
            const QString padding(width - widthOf(cell), QLatin1Char(' '));
            lines[i] += (toTheRight ? padding + cell : cell + padding) + QStringLiteral("  ");
        }
    }
    for (QString &text : lines) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        line(text);
    }
}

} // namespace sample::report
