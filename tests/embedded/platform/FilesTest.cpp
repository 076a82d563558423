/*
 * Packs two files into an archive, over an earlier one, with an entry missing and onto a folder,
 * and checks that each attempt ends with as many open files as before.
 */
#include "host/platform/Files.h"
#include "tests/support/Files.h"
#include "tests/support/Matchers.h"

#include <QDir>
#include <QTemporaryDir>

using namespace testing;

namespace {

/// How many files the process holds open.
int openFileCount()
{
    // QDir::System adds pipes, sockets and devices to the regular files.
    return int(QDir("/proc/self/fd"_qs).entryList(QDir::Files | QDir::System).size());
}

TEST(ZipArchive, LeavesNoFileOpenWhetherItIsMadeOrNot)
{
    const QTemporaryDir folder;
    const QStringList entries = {folder.filePath("bars.json"_qs), folder.filePath("bars.obj"_qs)};
    for (const QString &entry : entries)
        writeFile(entry, "bars");
    const QString archive = folder.filePath("out/bars.zip"_qs);

    const std::tuple<QStringList, QString, bool> cases[] = {
        {entries, archive, true},
        {entries, archive, true}, // over the one before
        {{entries[0], folder.filePath("missing"_qs)}, archive, false},
        {entries, folder.path(), false}, // which is a folder
    };
    // Taken once before the loop, so a handle left by one case also shows in those after it. The
    // order matters: the second case needs the archive of the first.
    const int openFiles = openFileCount();
    for (const auto &[files, path, isMade] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(RZCZipFile::compressFiles(files, folder.filePath("work"_qs), path), isMade);
        EXPECT_EQ(openFileCount(), openFiles);
    }
    EXPECT_GT(contentOf(archive).size(), 0);
}

} // namespace
