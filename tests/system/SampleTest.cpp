/*
 * Runs the sample program as a process of its own, in a temporary folder that each test gets anew,
 * and checks its exit code, both output streams and the files it leaves behind.
 */
#include "embedded/model/Project.h"
#include "tests/support/Files.h"
#include "tests/support/Matchers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace testing;

namespace {

class Sample : public Test
{
protected:
    struct Result
    {
        int exitCode;
        std::string output;
        std::string errors;
    };

    Result run(const QString &program, const QStringList &arguments,
               const QString &locale = "C.UTF-8"_qs)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outweighs LANG and the other LC_ variables, whatever the machine has set.
        environment.insert("LC_ALL"_qs, locale);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(program, arguments);
        // -1 waits without a time limit. A program that crashes or cannot be started fails here.
        EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    const QString sample = QStringLiteral(KRS_SAMPLE_PROGRAM);
    QTemporaryDir folder;
};

TEST_F(Sample, GivesTheSameReportAndFilesOnEveryRunAndInEveryLocale)
{
    const auto results = [this](const QString &locale) {
        // 2 floors with a grid of 2 by 2 give 8 columns, and 96 bars make 12 for each. One option
        // takes its value as the next argument, the other after an equals sign.
        const Result result = run(sample, {"--floors"_qs, "2"_qs, "--grid=2"_qs}, locale);
        EXPECT_THAT(result, FieldsAre(0,
                                      AllOf(HasSubstr("8 of 8 columns may be calculated"),
                                            HasSubstr(": 96 bars, found by the ids of 8 columns")),
                                      ""));
        QDir out(folder.filePath("out"_qs));
        EXPECT_THAT(
            out.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            ElementsAre("bars.zip"_qs, "column.svg"_qs, "plan.svg"_qs, "project.sqlite"_qs));
        const embedded::Outcome opened =
            embedded::Project().openDatabase(out.filePath("project.sqlite"_qs));
        EXPECT_TRUE(opened) << opened.error.toStdString();
        EXPECT_THAT(opened.unread, IsEmpty());
        // Compares the unpacked contents, as a zip file also holds the times of its entries.
        const Result unpacked = run("unzip"_qs, {"-p"_qs, "out/bars.zip"_qs});
        EXPECT_EQ(unpacked.exitCode, 0);
        const auto all =
            std::tuple(result.output, unpacked.output, contentOf(out.filePath("plan.svg"_qs)),
                       contentOf(out.filePath("column.svg"_qs)));
        // Clears the way for the run in the other locale, which then has to write all four files
        // itself.
        out.removeRecursively();
        return all;
    };
    EXPECT_TRUE(results("C.UTF-8"_qs) == results("C"_qs));
}

TEST_F(Sample, CopesWithASingleColumnAndAnyFolderName)
{
    // Neither of the two nested folders exists yet, so the program has to create both.
    const QString out = "a b/输出"_qs;
    EXPECT_EQ(run(sample, {"--floors=1"_qs, "--grid=1"_qs, "--out"_qs, out}).exitCode, 0);
    EXPECT_THAT(run("ls"_qs, {out}).output, HasSubstr("bars.zip"));
}

TEST_F(Sample, RefusesWhatItCannotDoInOneLine)
{
    // A plain file stands where --out=file/folder needs a folder.
    writeFile(folder.filePath("file"_qs), "x");
    for (const QString &argument : {"--floors=0"_qs, "--grid=many"_qs, "--grid"_qs, "--wide"_qs,
                                    "stray"_qs, "--out=file/folder"_qs, "--out="_qs}) {
        EXPECT_THAT(run(sample, {argument}), FieldsAre(1, "", MatchesRegex("krssample: [^\n]+\n")))
            << argument.toStdString();
    }
    EXPECT_THAT(run(sample, {"--help"_qs}), FieldsAre(0, HasSubstr("--floors N"), ""));
}

} // namespace
