#include "embedded/platform/WholeFile.h"
#include "embedded/platform/FileSystem.h"
#include "host/platform/Files.h"
#include "sample/Building.h"
#include "sample/Detailing.h"
#include "sample/Display.h"
#include "sample/Plugin.h"
#include "sample/stages/Stages.h"
#include "tests/support/Files.h"
#include "tests/support/Matchers.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

using namespace testing;

namespace {

/// A disk that fills up takes part of a write and refuses the rest, as it would refuse the last
/// bytes that a buffered writer hands over when it is flushed.
enum class Step { Create, Write, FillUp, Sync, Close, Rename, SyncFolder };

/// A disk on which one step fails for the files whose name holds a given text, with the reason
/// that a real disk gives there. Everything else reaches the real disk.
class FailingDisk final : public embedded::FileSystemOverride
{
public:
    FailingDisk(Step step, QString name) : m_step(step), m_name(std::move(name)) {}

    int open(const char *path, int flags, mode_t mode) override
    {
        const bool isFolder = flags & O_DIRECTORY;
        if (!isFolder && concerns(path) && m_step == Step::Create)
            return failWith(EACCES);
        const int file = FileSystem::open(path, flags, mode);
        if (file >= 0 && isFolder && m_hasRenamed)
            m_folders.insert(file);
        else if (file >= 0 && !isFolder && concerns(path))
            m_files.insert(file);
        return file;
    }

    ssize_t write(int file, const void *data, size_t size) override
    {
        if (m_files.count(file) && m_step == Step::Write)
            return failWith(EIO);
        if (m_files.count(file) && m_step == Step::FillUp)
            return std::exchange(m_isFull, true) ? failWith(ENOSPC)
                                                 : FileSystem::write(file, data, size / 2);
        return FileSystem::write(file, data, size);
    }

    int fsync(int file) override
    {
        if ((m_files.count(file) && m_step == Step::Sync)
            || (m_folders.count(file) && m_step == Step::SyncFolder))
            return failWith(EIO);
        return FileSystem::fsync(file);
    }

    int close(int file) override
    {
        const int closed = FileSystem::close(file);
        m_folders.erase(file);
        return m_files.erase(file) && m_step == Step::Close ? failWith(EIO) : closed;
    }

    int rename(const char *from, const char *to) override
    {
        if (concerns(to) && m_step == Step::Rename)
            return failWith(EACCES);
        m_hasRenamed = m_hasRenamed || concerns(to);
        return FileSystem::rename(from, to);
    }

private:
    bool concerns(const char *path) const
    {
        return QFileInfo(QFile::decodeName(path)).fileName().contains(m_name);
    }

    static int failWith(int reason)
    {
        errno = reason;
        return -1;
    }

    Step m_step;
    QString m_name;
    std::set<int> m_files;
    std::set<int> m_folders;
    bool m_isFull = false;
    bool m_hasRenamed = false;
};

/// The files that are there, as a user sees them who may not write to them. The tests run with
/// rights that would let them write to any file.
struct ReadOnlyFiles final : embedded::FileSystemOverride
{
    int access(const char *path, int mode) override
    {
        if (mode & W_OK && FileSystem::access(path, F_OK) == 0) {
            errno = EACCES;
            return -1;
        }
        return FileSystem::access(path, mode);
    }
};

/// The sample's single column, calculated, with earlier results in its output folder.
class Saving : public Test
{
protected:
    Saving()
    {
        sample::addDisplayUnits(project.viewer());
        for (IHDWElementDrawObj *column : building.columns())
            sample::calculateColumn(project, *column, sample::detailingOf(*column));
        for (const QString &name : outputs)
            writeFile(out.filePath(name), earlierContentOf(name));
    }

    static QByteArray earlierContentOf(const QString &name) { return "earlier " + name.toUtf8(); }

    /// What went wrong, or nothing.
    static std::string failureOf(void (*stage)(const sample::Job &), const sample::Job &job)
    {
        try {
            stage(job);
            return {};
        } catch (const sample::Failure &failure) {
            return failure.what();
        }
    }

    const QStringList outputs{"project.sqlite"_qs, "plan.svg"_qs, "column.svg"_qs, "bars.zip"_qs};
    const QTemporaryDir folder;
    const QDir out{folder.path()};
    embedded::Project project;
    const sample::Plugin plugin{project};
    const sample::Building building{project, {1, 1, 1}};
    const sample::Job job{project, building, out};
};

TEST_F(Saving, AnyStepThatFailsIsReportedAndKeepsTheEarlierFile)
{
    struct Writer
    {
        const char *name;
        void (*stage)(const sample::Job &);
        /// The file of the user's that stays as it was.
        const char *kept;
    };
    const Writer writers[] = {
        {"project.sqlite", sample::saveProject, "project.sqlite"},
        {"plan.svg", sample::drawPictures, "plan.svg"},
        {"column.svg", sample::drawPictures, "column.svg"},
        {"bars.json", sample::exportBars, "bars.zip"},
        {"bars.obj", sample::exportBars, "bars.zip"},
        {"bars.zip", sample::exportBars, "bars.zip"},
    };
    const std::tuple<Step, const char *, int> steps[] = {
        {Step::Create, "creating a file beside it failed", EACCES},
        {Step::Write, "writing it failed", EIO},
        {Step::FillUp, "writing it failed", ENOSPC},
        {Step::Sync, "syncing it to the disk failed", EIO},
        {Step::Close, "closing it failed", EIO},
        {Step::Rename, "putting it in place of the earlier file failed", EACCES},
    };
    const QStringList entries =
        out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto &[name, stage, kept] : writers) {
        for (const auto &[step, says, reason] : steps) {
            SCOPED_TRACE(Message() << name << ": " << says);
            std::string failure;
            {
                const FailingDisk disk(step, QString::fromUtf8(name));
                failure = failureOf(stage, job);
            }
            EXPECT_THAT(failure, AllOf(HasSubstr(name), HasSubstr(says),
                                       HasSubstr(qt_error_string(reason).toStdString())));
            EXPECT_EQ(contentOf(out.filePath(QString::fromUtf8(kept))),
                      earlierContentOf(QString::fromUtf8(kept)));
            EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      entries);
        }
    }
}

TEST_F(Saving, AFileThatTheUserMayNotWriteToIsReportedAndStaysAsItWas)
{
    const std::pair<const char *, void (*)(const sample::Job &)> writers[] = {
        {"project.sqlite", sample::saveProject},
        {"plan.svg", sample::drawPictures},
        {"bars.zip", sample::exportBars},
    };
    for (const auto &[name, stage] : writers) {
        SCOPED_TRACE(name);
        const ReadOnlyFiles disk;
        EXPECT_THAT(failureOf(stage, job),
                    AllOf(HasSubstr(name), HasSubstr("writing over the earlier file failed"),
                          HasSubstr(qt_error_string(EACCES).toStdString())));
        for (const QString &output : outputs)
            EXPECT_EQ(contentOf(out.filePath(output)), earlierContentOf(output));
    }
}

TEST_F(Saving, AFolderThatCannotBeSyncedIsReportedThoughTheFileIsInPlace)
{
    const QString path = out.filePath("project.sqlite"_qs);
    embedded::Outcome saved;
    {
        const FailingDisk disk(Step::SyncFolder, "project.sqlite"_qs);
        saved = project.saveDatabase(path);
    }
    EXPECT_THAT(
        saved.error.toStdString(),
        AllOf(HasSubstr("project.sqlite"), HasSubstr("syncing its folder to the disk failed")));
    EXPECT_TRUE(embedded::Project().openDatabase(path));
}

TEST(WholeFile, WritesThroughLinksAndKeepsThePermissions)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath("target"_qs);
    const QString link = folder.filePath("link"_qs);
    const QString linkToLink = folder.filePath("link to link"_qs);
    constexpr mode_t OwnerOnly = 0600;
    writeFile(target, "earlier");
    chmod(QFile::encodeName(target).constData(), OwnerOnly);
    QFile::link(target, link);
    QFile::link("link"_qs, linkToLink);

    embedded::WholeFile file(linkToLink);
    ASSERT_TRUE(file.write("new") && file.commit());
    EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(target), "new");
    struct stat status = {};
    stat(QFile::encodeName(target).constData(), &status);
    EXPECT_EQ(status.st_mode & 0777, OwnerOnly);
}

TEST(WholeFile, SaysWhenItsPathNamesNoRegularFileAndLeavesNothing)
{
    const QTemporaryDir folder;
    const QDir root(folder.path());
    root.mkdir("folder"_qs);
    mkfifo(QFile::encodeName(root.filePath("pipe"_qs)).constData(), 0600);
    const std::pair<QString, const char *> cases[] = {
        {root.filePath("folder"_qs), "it is a folder"},
        {root.filePath("folder/"_qs), "it is a folder"},
        {root.filePath("pipe"_qs), "it is not a regular file"},
        {root.filePath("missing/"_qs), "it names no file"},
        {{}, "it names no file"},
    };
    for (const auto &[path, reason] : cases) {
        SCOPED_TRACE(reason);
        embedded::WholeFile file(path);
        EXPECT_FALSE(file.write("new") && file.commit());
        EXPECT_EQ(file.errorString().toStdString(), reason);
    }
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"folder"_qs, "pipe"_qs}));
    EXPECT_TRUE(QDir(root.filePath("folder"_qs))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace

TEST(ZipArchive, SaysWhyItCannotBeMade)
{
    const QTemporaryDir folder;
    const QString entry = folder.filePath("bars.json"_qs);
    const QString file = folder.filePath("file"_qs);
    const QString archive = folder.filePath("bars.zip"_qs);
    writeFile(entry, "{}");
    writeFile(file, "");

    const std::tuple<QStringList, QString, QString, std::string> cases[] = {
        {{entry, folder.filePath("bars.obj"_qs)},
         folder.path(),
         archive,
         "bars.obj: there is no such file to pack"},
        {{entry}, file + "/work"_qs, archive, "file/work: the folder cannot be made"},
        {{entry}, folder.path(), file + "/bars.zip"_qs, "file: the folder cannot be made"},
        {{entry}, folder.path(), folder.path(), "it is a folder"},
        {{entry}, folder.path(), {}, "the archive has no name"},
    };
    for (const auto &[entries, workFolder, path, reason] : cases) {
        SCOPED_TRACE(reason);
        EXPECT_FALSE(RZCZipFile::compressFiles(entries, workFolder, path));
        EXPECT_THAT(embedded::WholeFile::lastFailure().toStdString(), HasSubstr(reason));
    }
}
