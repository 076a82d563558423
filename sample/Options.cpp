/*
 * Turns the command line into Options, or throws a Failure with a line for the user. parse()
 * rejects unknown options and stray arguments first and then checks the values. The initial values
 * in the struct serve both as fallbacks and as the defaults that usage() prints, so they are
 * changed in one place.
 */
#include "sample/Options.h"

#include "sample/Failure.h"

#include <QCommandLineParser>

namespace sample {
namespace {

// Together the limits allow 200 * 100 * 100 = 2,000,000 columns, which an int can still index.
constexpr int MostFloors = 200;
constexpr int WidestGrid = 100;

int countOf(const QCommandLineParser &parser, const QString &option, int fallback, int most)
{
    if (!parser.isSet(option))
        return fallback;
    // toInt() gives 0 for text that is no number or does not fit an int, so such input fails the
    // range check too.
    const int count = parser.value(option).toInt();
    if (count < 1 || count > most) {
        // The arguments are filled in by one call, so a percent sign in the user's text is not
        // taken for a placeholder.
        throw Failure(QStringLiteral("--%1 takes a whole number from 1 to %2, not '%3'.")
                          .arg(option, QString::number(most), parser.value(option)));
    }
    return count;
}

} // namespace

Options Options::parse(const QStringList &arguments)
{
    const QString floors = QStringLiteral("floors");
    const QString grid = QStringLiteral("grid");
    const QString out = QStringLiteral("out");
    const QString help = QStringLiteral("help");

    QCommandLineParser parser;
    // Makes -floors mean the same as --floors instead of a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The third argument names a value, which makes these options require one. The help option has
    // none and is a mere flag.
    for (const QString &name : {floors, grid, out})
        parser.addOption(QCommandLineOption(name, {}, name));
    parser.addOption(QCommandLineOption(help));
    // parse() reports an error by its result, where process() would end the program itself.
    if (!parser.parse(arguments))
        throw Failure(QStringLiteral("%1 Try --help.").arg(parser.errorText()));
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        throw Failure(QStringLiteral("Unexpected argument '%1'. Try --help.").arg(rest.first()));

    Options options;
    options.floors = countOf(parser, floors, options.floors, MostFloors);
    options.grid = countOf(parser, grid, options.grid, WidestGrid);
    if (parser.isSet(out))
        options.outputFolder = parser.value(out);
    // Read after the counts, so a count out of range throws even when help is asked for.
    options.wantsHelp = parser.isSet(help);
    return options;
}

QString Options::usage()
{
    const Options defaults;
    return QStringLiteral("Usage: krssample [options]\n"
                          "Takes a building through all that the library does, and reports on it.\n"
                          "\n"
                          "  --floors N   the number of floors (%1)\n"
                          "  --grid N     N by N columns on each floor (%2)\n"
                          "  --out DIR    the folder for drawings, export and project (%3)\n"
                          "  --help       this text")
        .arg(QString::number(defaults.floors), QString::number(defaults.grid),
             defaults.outputFolder);
}

} // namespace sample
