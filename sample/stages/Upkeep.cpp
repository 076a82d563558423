/*
 * Adds the frame around the columns, numbers them floor by floor and checks which may be
 * calculated. The frame comes first, because the automatic heights depend on the beams and
 * footings. The check talks to the user through the project's sinks, which are given functions
 * that print each message and answer each prompt. Its result is the list of columns that the later
 * stages calculate and densify.
 */
#include "host/model/PropertyKeys.h"
#include "sample/Frame.h"
#include "sample/Report.h"
#include "sample/stages/Stages.h"
#include "upkeep/autovalues/KRSColumnAutoCalcBeamHeight.h"
#include "upkeep/checks/KRSColumnCalculateChecker.h"
#include "upkeep/numbering/KRSEntNumberCopyOperation.h"

#include <map>

namespace sample {
namespace {

QString numberOf(const IHDWElementDrawObj *column)
{
    return column->properties()->getString(PropertyKey::CodeNumber);
}

// Numbers run from 1 in the order of the list, so the third column gets the prefix KZ and the
// content 3.
void giveNumbers(const QList<IHDWElementDrawObj *> &columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        IHDWProperties &properties = *columns[i]->properties();
        properties.setString(PropertyKey::CodeNumberPre, QStringLiteral("KZ"));
        properties.setString(PropertyKey::CodeNumberContent, QString::number(i + 1));
        // Reset after both parts are set. This is the key that numberOf reads.
        properties.reset(PropertyKey::CodeNumber);
    }
}

void answerPromptsWith(embedded::Sinks &sinks, hdw::DialogButton button, const QString &label)
{
    // Captured by value, because the sink keeps the function after this call has returned. A later
    // call replaces it, and with it the answer.
    sinks.confirmationAsked = [button, label](const QString &text) {
        // Line breaks in the prompt become single spaces, so it stays on one line of the report.
        report::line(QStringLiteral("prompt: %1 -> %2").arg(text.simplified(), label));
        return button;
    };
}

void printErrorPanel(const std::vector<ErrorEDOInfo> &rows)
{
    for (const ErrorEDOInfo &row : rows)
        report::line(QStringLiteral("error panel: %1").arg(row.message));
}

} // namespace

void addFrame(const Job &job)
{
    addBeamsAndFootings(job.project, job.building);

    using BeamHeight = KRSColumnAutoCalcBeamHeight;
    // Columns with the same three values share a row. The count starts at 0 when a combination is
    // first met, so 12 equal columns give one row with 12.
    std::map<QStringList, int> columnsWith;
    for (IHDWElementDrawObj *column : job.building.columns()) {
        const double net = BeamHeight::calcNetHeight(column, BeamHeight::GetBeamHeight(column));
        ++columnsWith[{column->properties()->getString(PropertyKey::ColumnBeamHeight),
                       column->properties()->getString(PropertyKey::ColumnFoundationThickness),
                       QString::number(net)}];
    }

    report::heading(QStringLiteral("Automatic values (XL: sloped beam, YX: uneven foundation)"));
    std::vector<QStringList> rows{{QStringLiteral("beam height"), QStringLiteral("foundation"),
                                   QStringLiteral("net height"), QStringLiteral("columns")}};
    for (const auto &[values, count] : columnsWith)
        rows.push_back(values + QStringList{QString::number(count)});
    report::table(rows);
}

void copyNumbers(const Job &job)
{
    const QList<IHDWElementDrawObj *> ground = job.building.columnsOn(0);
    const std::set<IHDWElementDrawObj *> selected(ground.begin(), ground.end());
    const int floors = job.building.size().floors;
    {
        // Covers the numbering and all the copying; the block closes it before the numbers are
        // read for the report.
        const embedded::Edit edit = job.project.edit();
        giveNumbers(ground);
        // Starts at 1 because floor 0 is the source. With three floors it copies to 1 and 2; with
        // one it does not run, and the report shows the ground floor itself.
        for (int floor = 1; floor < floors; ++floor) {
            KRSEntNumberCopyOperation().copySelectEdoNumberToOtherFloor(
                &job.project, selected, &job.building.floor(floor), false);
        }
    }

    const QList<IHDWElementDrawObj *> top = job.building.columnsOn(floors - 1);
    report::heading(QStringLiteral("Numbers"));
    report::line(QStringLiteral("copied upwards from floor 1; floor %1 has %2 to %3")
                     .arg(QString::number(floors), numberOf(top.first()), numberOf(top.last())));
}

/// The user first looks at what is wrong, and then goes on all the same.
QList<IHDWElementDrawObj *> checkColumns(const Job &job)
{
    report::heading(QStringLiteral("Column check"));
    job.project.runCalculationPass();
    embedded::Sinks &sinks = job.project.sinks();
    // Set before the check runs, so that the errors it finds are printed.
    sinks.errorsShown = printErrorPanel;

    // A list of its own for the check: its size afterwards is set against the building's full list
    // in the report, and it is what the caller gets.
    std::vector<IHDWElementDrawObj *> columns(job.building.columns().begin(),
                                              job.building.columns().end());
    answerPromptsWith(sinks, hdw::NoButton, QStringLiteral("no"));
    // The first pass answers no. Only if it returns false does a second one run on the same list,
    // now answering yes.
    if (!KRSColumnCalculateChecker::ColumnCheckAll(columns)) {
        answerPromptsWith(sinks, hdw::YesButton, QStringLiteral("yes"));
        KRSColumnCalculateChecker::ColumnCheckAll(columns);
    }

    embedded::CheckOperator &validity = job.project.checkOperator();
    const QString rules = validity.ruleNames().join(QStringLiteral(", "));
    for (const HDWCheckResult &failure : validity.run())
        report::line(QStringLiteral("%1: %2").arg(rules, failure.message));
    report::line(QStringLiteral("%1 of %2 columns may be calculated")
                     .arg(columns.size())
                     .arg(job.building.columns().size()));
    return {columns.begin(), columns.end()};
}

} // namespace sample
