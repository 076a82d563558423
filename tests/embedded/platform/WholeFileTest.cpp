/*
 * Saves files through the real file system while one step at a time is made to fail, and checks
 * what is left behind: the earlier or the new contents, whole, with no stray entry and no lost
 * right. The disks derive from FileSystemOverride and act for as long as they live, so many tests
 * give them a block of their own and look at the results after it. They tell drafts, copies and
 * folders apart by the flags of open, and must change with the flags that WholeFile uses. The
 * first half runs the sample's stages, the rest WholeFile itself.
 */
#include "embedded/platform/WholeFile.h"
#include "embedded/platform/FileSystem.h"
#include "host/platform/Files.h"
#include "sample/Building.h"
#include "sample/Detailing.h"
#include "sample/Display.h"
#include "sample/Plugin.h"
#include "sample/stages/Stages.h"
#include "tests/support/AccessLists.h"
#include "tests/support/Files.h"
#include "tests/support/Matchers.h"
#include "tests/support/Processes.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <map>
#include <set>

using namespace testing;

namespace {

/// A disk that fills up takes part of a write and refuses the rest, as it would refuse the last
/// bytes that a buffered writer hands over when it is flushed.
enum class Step { Create, Write, FillUp, Sync, Close, Rename, SyncFolder, Read, Interrupt };

/// A disk on which one step fails for the files whose name holds a given text, with the reason
/// that a real disk gives there. Everything else reaches the real disk. Its file system has no
/// nameless files, so that every draft has a name from the start.
class FailingDisk final : public embedded::FileSystemOverride
{
public:
    FailingDisk(Step step, QString name) : m_step(step), m_name(std::move(name)) {}

    int open(const char *path, int flags, mode_t mode) override
    {
        // O_TMPFILE is made of several bits, O_DIRECTORY among them. Testing for any of them would
        // take the opening of a folder for that of a nameless file.
        if ((flags & O_TMPFILE) == O_TMPFILE)
            return failWith(EOPNOTSUPP);
        const bool isFolder = flags & O_DIRECTORY;
        if (!isFolder && concerns(path) && m_step == Step::Create)
            return failWith(EACCES);
        const int file = FileSystem::open(path, flags, mode);
        // Folders count only once the file in question has been renamed, so that Step::SyncFolder
        // hits the sync that follows the rename and no earlier one.
        if (file >= 0 && isFolder && m_hasRenamed)
            m_folders.insert(file);
        else if (file >= 0 && !isFolder && concerns(path))
            m_files.insert(file);
        return file;
    }

    ssize_t read(int file, void *data, size_t size) override
    {
        if (m_files.count(file) && m_step == Step::Read)
            return failWith(EIO);
        // Interrupts the first read only: the exchange gives back the old value, false, once. A
        // reader that tries again gets its data.
        if (m_files.count(file) && m_step == Step::Interrupt
            && !std::exchange(m_isInterrupted, true))
            return failWith(EINTR);
        return FileSystem::read(file, data, size);
    }

    ssize_t write(int file, const void *data, size_t size) override
    {
        if (m_files.count(file) && m_step == Step::Write)
            return failWith(EIO);
        // The first write takes half and says so, which is no error: the writer has to go on with
        // the rest, and that is refused. With 100 bytes, 50 are taken and the next call fails.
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
        // The handle is really closed before the failure is reported, so nothing stays open. Its
        // number is forgotten, as the system may give the same number to the next file.
        const int closed = FileSystem::close(file);
        m_folders.erase(file);
        return m_files.erase(file) && m_step == Step::Close ? failWith(EIO) : closed;
    }

    int rename(const char *from, const char *to) override
    {
        if (concerns(to) && m_step == Step::Rename)
            return failWith(EACCES);
        // Remembered for open(), which from now on watches the folders.
        m_hasRenamed = m_hasRenamed || concerns(to);
        return FileSystem::rename(from, to);
    }

private:
    bool concerns(const char *path) const
    {
        // Only the last part of the path counts, so the folder's name cannot match by chance. A
        // draft matches along with its file, because its name holds the file's name.
        return QFileInfo(QFile::decodeName(path)).fileName().contains(m_name);
    }

    static int failWith(int reason)
    {
        // The reason travels in errno, as with the real call, and the messages that the tests
        // expect are made from it.
        errno = reason;
        return -1;
    }

    Step m_step;
    QString m_name;
    std::set<int> m_files;
    std::set<int> m_folders;
    bool m_isFull = false;
    bool m_isInterrupted = false;
    bool m_hasRenamed = false;
};

/// The files that are there, as a user sees them who may not write to them. The tests run with
/// rights that would let them write to any file.
struct ReadOnlyFiles final : embedded::FileSystemOverride
{
    int access(const char *path, int mode) override
    {
        // Refuses only files that exist. For a missing one the real answer stands, so a new file
        // can still be made.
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
        // Written after the column is calculated, so each test starts with a full set of files to
        // lose.
        for (const QString &name : outputs)
            writeFile(out.filePath(name), earlierContentOf(name));
    }

    // Names its file, so that contents put into the wrong file would show.
    static QByteArray earlierContentOf(const QString &name) { return "earlier " + name.toUtf8(); }

    /// What went wrong, or nothing.
    static std::string failureOf(void (*stage)(const sample::Job &), const sample::Job &job)
    {
        // Only sample::Failure is turned into text. Another exception goes on and fails the test.
        try {
            stage(job);
            return {};
        } catch (const sample::Failure &failure) {
            return failure.what();
        }
    }

    const QStringList outputs{"project.sqlite"_qs, "plan.svg"_qs, "column.svg"_qs, "bars.zip"_qs};
    // Members are made in the order in which they are declared: out needs the folder's path, and
    // the job takes the project, the building and out. Moving one up would use another before it
    // exists.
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
    // The first name is the file on which the step fails, the last the one that must survive. They
    // differ for the two that are packed: when bars.json cannot be written, the archive of the
    // earlier export has to stay.
    const Writer writers[] = {
        {"project.sqlite", sample::saveProject, "project.sqlite"},
        {"plan.svg", sample::drawPictures, "plan.svg"},
        {"column.svg", sample::drawPictures, "column.svg"},
        {"bars.json", sample::exportBars, "bars.zip"},
        {"bars.obj", sample::exportBars, "bars.zip"},
        {"bars.zip", sample::exportBars, "bars.zip"},
    };
    // Each step is paired with words from the message and the errno that the disk gives, so the
    // report must name both the step and the system's reason.
    const std::tuple<Step, const char *, int> steps[] = {
        {Step::Create, "creating a file beside it failed", EACCES},
        {Step::Write, "writing it failed", EIO},
        {Step::FillUp, "writing it failed", ENOSPC},
        {Step::Sync, "syncing it to the disk failed", EIO},
        {Step::Close, "closing it failed", EIO},
        {Step::Rename, "putting it in place of the earlier file failed", EACCES},
    };
    // Hidden files are listed too, so that a leftover draft would show up as a new entry.
    const QStringList entries =
        out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto &[name, stage, kept] : writers) {
        for (const auto &[step, says, reason] : steps) {
            SCOPED_TRACE(Message() << name << ": " << says);
            std::string failure;
            {
                // Ends with its block, so the checks below read the real disk.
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

TEST_F(Saving, AnArchiveIsCopiedIntoPlaceWholeOrNotAtAll)
{
    // The stage first packs into draft.zip and then copies that to its place. An empty reason
    // stands for success: an interrupted read is tried again and must not surface as a failure.
    const std::pair<Step, const char *> cases[] = {{Step::Read, "Input/output error"},
                                                   {Step::Interrupt, ""}};
    for (const auto &[step, reason] : cases) {
        SCOPED_TRACE(reason);
        writeFile(out.filePath("bars.zip"_qs), earlierContentOf("bars.zip"_qs));
        std::string failure;
        {
            const FailingDisk disk(step, "draft.zip"_qs);
            failure = failureOf(sample::exportBars, job);
        }
        if (*reason) {
            EXPECT_THAT(failure, AllOf(HasSubstr("draft.zip"), HasSubstr(reason)));
            EXPECT_EQ(contentOf(out.filePath("bars.zip"_qs)), earlierContentOf("bars.zip"_qs));
        } else {
            EXPECT_EQ(failure, "");
            // PK are the first two bytes of a ZIP file, so the earlier text is gone.
            EXPECT_TRUE(contentOf(out.filePath("bars.zip"_qs)).startsWith("PK"));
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
        // All four files are compared, not just the named one, as a stage may write several:
        // drawPictures makes both pictures.
        for (const QString &output : outputs)
            EXPECT_EQ(contentOf(out.filePath(output)), earlierContentOf(output));
    }
}

TEST_F(Saving, AFolderThatCannotBeSyncedIsReportedThoughTheFileIsInPlace)
{
    const QString path = out.filePath("project.sqlite"_qs);
    embedded::Outcome saved;
    {
        // Here the rename has already happened when the step fails. The outcome is an error all
        // the same, but one that says the file is saved, and the project must open from it.
        const FailingDisk disk(Step::SyncFolder, "project.sqlite"_qs);
        saved = project.saveDatabase(path);
    }
    EXPECT_THAT(saved.error.toStdString(),
                AllOf(StartsWith(QDir::toNativeSeparators(path).toStdString()
                                 + ": it is saved, "
                                   "but its new name "
                                   "may not survive "
                                   "a crash"),
                      HasSubstr("syncing its folder to the disk failed")));
    EXPECT_TRUE(embedded::Project().openDatabase(path));
}

TEST(WholeFile, WritesThroughLinksAndKeepsThePermissions)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath("target"_qs);
    const QString link = folder.filePath("link"_qs);
    const QString linkToLink = folder.filePath("link to link"_qs);
    // Differs from what a new file commonly gets, so rights that were not carried over would show.
    constexpr mode_t OwnerOnly = 0600;
    writeFile(target, "earlier");
    chmod(QFile::encodeName(target).constData(), OwnerOnly);
    QFile::link(target, link);
    // This link holds a bare name, which counts from the folder of the link and not from the
    // current one.
    QFile::link("link"_qs, linkToLink);

    embedded::WholeFile file(linkToLink);
    ASSERT_TRUE(file.write("new") && file.commit());
    EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(target), "new");
    // The word struct is needed, because stat is also the name of the function.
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
    // A slash at the end asks for a folder, whether there is one or not, so "missing/" must not be
    // saved as a file called missing.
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
        // Either call may be the one that refuses; the reason is the same for the caller.
        EXPECT_FALSE(file.write("new") && file.commit());
        EXPECT_EQ(file.errorString().toStdString(), reason);
    }
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"folder"_qs, "pipe"_qs}));
    // A draft might also have been left inside the folder that the path names.
    EXPECT_TRUE(QDir(root.filePath("folder"_qs))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

/// Every entry of a folder, hidden ones too.
QStringList entriesOf(const QString &folder)
{
    // QDir::System brings in pipes and links that lead nowhere, which the other filters would pass
    // over.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                  | QDir::NoDotAndDotDot);
}

struct stat statusOf(const QString &path)
{
    // Zeroed first, so that a path that cannot be looked up gives zeros and not leftovers from the
    // stack.
    struct stat status = {};
    stat(QFile::encodeName(path).constData(), &status);
    return status;
}

/// How many files the process holds open.
int openFileCount()
{
    // Without QDir::Dirs a handle of a folder is not counted, only those of files, pipes and the
    // like.
    return int(QDir("/proc/self/fd"_qs).entryList(QDir::Files | QDir::System).size());
}

bool hasNamelessFiles(const QString &folder)
{
    // Tries it out, as this depends on the file system and not only on the kernel. The file never
    // has a name, so closing it removes it.
    const int file = open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    return file >= 0 && close(file) == 0;
}

/// Whether an open is of the earlier file itself, to be written in place.
bool opensEarlierFile(int flags)
{
    // The access mode has to be masked out and compared: O_RDONLY, O_WRONLY and O_RDWR are values
    // of one field, and O_RDONLY is 0, which no bit test finds.
    return (flags & O_ACCMODE) == O_RDWR && !(flags & O_CREAT) && (flags & O_TMPFILE) != O_TMPFILE;
}

/// Whether an open makes a file, named or nameless.
bool makesFile(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

/// Sees which handles a save in place opens: of the earlier file itself, and of the copy of its
/// contents that it makes beside it.
struct WatchingDisk : embedded::FileSystemOverride
{
    int open(const char *at, int flags, mode_t mode) override
    {
        // The copy is opened for reading as well, since it may have to be put back, while a draft
        // is only written. That is how the two are told apart here.
        const int file = FileSystem::open(at, flags, mode);
        if (file >= 0 && opensEarlierFile(flags))
            earlierFile = file;
        else if (file >= 0 && makesFile(flags) && (flags & O_ACCMODE) == O_RDWR)
            copy = file;
        return file;
    }

    // Stays -1 until such a handle is opened. Tests that rely on having seen the copy check for
    // that first.
    int earlierFile = -1;
    int copy = -1;
};

/// The ways in which a file is written.
enum class Way { Nameless, Named, InPlace };

/// A disk that takes at most 64 KiB a write, as a disk may, and on which the first call of one step
/// answers otherwise, once: it fails, or a name is taken, or the call is interrupted. It may lack
/// nameless files, and may refuse to give a file another owner.
class OnceFailingDisk final : public embedded::FileSystemOverride
{
public:
    enum Step {
        None,
        Create,
        Taken,
        Chmod,
        Read,
        SyncCopy,
        Write,
        WriteNothing,
        Interrupt,
        FillUp,
        Sync,
        Link,
        Close,
        Rename,
        Truncate,
        OpenFolder,
        /// Always: the file system cannot sync a folder.
        NoFolderSync,
    };

    OnceFailingDisk(Step step, bool hasNamelessFiles, bool givesOwners = true)
        : m_step(step), m_hasNamelessFiles(hasNamelessFiles), m_givesOwners(givesOwners)
    {}

    int open(const char *path, int flags, mode_t mode) override
    {
        // Asked before any step is spent: where nameless files are missing, the refusal must leave
        // Step::Create for the named draft that is tried next.
        const bool isNameless = (flags & O_TMPFILE) == O_TMPFILE;
        if (isNameless && !m_hasNamelessFiles)
            return failWith(EOPNOTSUPP);
        if ((isNameless || (flags & O_CREAT)) && failsNow(Create))
            return failWith(EACCES);
        // A named draft meets a taken name here, a nameless one only in linkat(), when it is given
        // its name. The second try gets through in both.
        if ((flags & O_EXCL) && failsNow(Taken))
            return failWith(EEXIST);
        const bool isFolder = !isNameless && (flags & O_DIRECTORY);
        if (isFolder && failsNow(OpenFolder))
            return failWith(EACCES);
        const int file = FileSystem::open(path, flags, mode);
        if (file >= 0 && (flags & O_CREAT))
            created.push_back(path);
        // The new contents go to a nameless file, a named draft or the earlier file itself.
        if (file >= 0 && (isNameless || (flags & O_ACCMODE) == O_WRONLY || opensEarlierFile(flags)))
            m_drafts.insert(file);
        // Holds only copies that had a name from the start. A nameless one is counted among the
        // drafts above.
        if (file >= 0 && (flags & O_CREAT) && (flags & O_ACCMODE) == O_RDWR)
            m_copies.insert(file);
        if (file >= 0 && isFolder)
            m_folders.insert(file);
        return file;
    }
    ssize_t read(int file, void *data, size_t size) override
    {
        return failsNow(Read) ? failWith(EIO) : FileSystem::read(file, data, size);
    }
    ssize_t write(int file, const void *data, size_t size) override
    {
        // At 65536 bytes a call, the earlier contents of 1048579 bytes take at least 17 calls, so
        // a writer that ignores the returned count would leave gaps or a short file.
        size = std::min<size_t>(size, 1 << 16);
        // The order of the two conditions matters in all these steps: failsNow() spends the only
        // failure, so it may be asked only when the file is the right one.
        if (m_drafts.count(file) && failsNow(Write))
            return failWith(EIO);
        // Zero bytes written is no error to the system and sets no errno. A writer that just tried
        // again could go round for ever; the tests expect it to report a full disk.
        if (m_drafts.count(file) && failsNow(WriteNothing))
            return 0;
        if (m_drafts.count(file) && failsNow(Interrupt))
            return failWith(EINTR);
        // Half the bytes reach the disk although the call reports a failure, so the writer cannot
        // know how far the file was changed. The size is tested first, so that a single byte does
        // not use up the failure.
        if (m_drafts.count(file) && size > 1 && failsNow(FillUp)) {
            FileSystem::write(file, data, size / 2);
            return failWith(ENOSPC);
        }
        return FileSystem::write(file, data, size);
    }
    int fsync(int file) override
    {
        if ((m_drafts.count(file) && failsNow(Sync))
            || (m_copies.count(file) && failsNow(SyncCopy)))
            return failWith(EIO);
        // Not bound to the first call: each sync of a folder gets EINVAL, and the save must count
        // that as success.
        if (m_folders.count(file) && m_step == NoFolderSync)
            return failWith(EINVAL);
        return FileSystem::fsync(file);
    }
    int fchmod(int file, mode_t mode) override
    {
        return failsNow(Chmod) ? failWith(EIO) : FileSystem::fchmod(file, mode);
    }
    int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) override
    {
        if (failsNow(Link))
            return failWith(EIO);
        return failsNow(Taken) ? failWith(EEXIST)
                               : FileSystem::linkat(fromFolder, from, toFolder, to, flags);
    }
    int close(int file) override
    {
        const int closed = FileSystem::close(file);
        m_copies.erase(file);
        m_folders.erase(file);
        // The draft is forgotten whichever step is under test, and only then is the failure asked
        // for. The handle is closed by now, so a close that "fails" still leaves nothing open.
        return m_drafts.erase(file) && failsNow(Close) ? failWith(EIO) : closed;
    }
    int rename(const char *from, const char *to) override
    {
        return failsNow(Rename) ? failWith(EACCES) : FileSystem::rename(from, to);
    }
    int ftruncate(int file, off_t size) override
    {
        return failsNow(Truncate) ? failWith(EIO) : FileSystem::ftruncate(file, size);
    }
    int fchown(int file, uid_t owner, gid_t group) override
    {
        // EPERM is what the system gives a user who may not hand files over. It comes back each
        // time, unlike the steps.
        return m_givesOwners ? FileSystem::fchown(file, owner, group) : failWith(EPERM);
    }

    /// The paths of the files made, in order.
    std::vector<QByteArray> created;

private:
    // True once, for the step under test. The comparison comes first, so that other steps do not
    // set the flag; then the exchange gives false the first time and true from there on.
    bool failsNow(Step step) { return step == m_step && !std::exchange(m_hasFailed, true); }
    static int failWith(int reason)
    {
        errno = reason;
        return -1;
    }

    Step m_step;
    bool m_hasNamelessFiles;
    bool m_givesOwners;
    bool m_hasFailed = false;
    std::set<int> m_drafts;
    std::set<int> m_copies;
    std::set<int> m_folders;
};

class WholeFileIn : public Test
{
protected:
    void SetUp() override { writeFile(path, earlier); }

    /// Writes the new contents as a host would, and says why that failed.
    static QString save(const QString &at, const QByteArray &contents, bool *isSaved = nullptr)
    {
        // Closed on return, so what the tests see afterwards is what a finished save leaves, after
        // success and after failure.
        embedded::WholeFile file(at);
        // Two writes, so that the second has to go on where the first stopped. The chain ends at
        // the first refusal, and errorString() then speaks of that step.
        const bool isCommitted = file.write(contents.left(contents.size() / 2))
                                 && file.write(contents.mid(contents.size() / 2)) && file.commit();
        // Asked apart from the result, because a commit can fail after the new contents are in
        // place.
        if (isSaved)
            *isSaved = file.isSaved();
        return isCommitted ? QString() : file.errorString();
    }
    QString save(const QString &at) const { return save(at, later); }

    /// A second name makes the file be written in place.
    bool giveSecondName() const
    {
        return link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData())
               == 0;
    }

    const QTemporaryDir folder;
    const QDir root{folder.path()};
    const QString path = root.filePath("project.sqlite"_qs);
    const QString otherName = root.filePath("other name"_qs);
    // Earlier and later differ in letter and length, 1048579 against 524291 bytes, and both finish
    // with "end", so a lost tail, a wrong offset and a mixture of the two can be told from a whole
    // file.
    const QByteArray earlier = QByteArray(1 << 20, 'e') + "end";
    const QByteArray later = QByteArray(1 << 19, 'l') + "end";
};

TEST_F(WholeFileIn, EveryWayKeepsTheEarlierContentsWhateverStepFails)
{
    using D = OnceFailingDisk;
    /// Whether the new contents are in place at the end.
    enum Saved : bool { Kept = false, Saved = true };
    // The word enum is needed in the tuple, because the enumerator Saved hides the type of the
    // same name. A row gives the way, the step that fails, the start of the message and which
    // contents are there at the end. OpenFolder is the row with both a message and Saved: the
    // rename is done, and only its lasting through a crash is in doubt.
    const std::tuple<Way, D::Step, const char *, enum Saved> cases[] = {
        {Way::Nameless, D::Create, "creating a file beside it failed: Permission denied", Kept},
        {Way::Nameless, D::Chmod, "giving it the permissions of the earlier file failed", Kept},
        {Way::Nameless, D::Write, "writing it failed: Input/output error", Kept},
        {Way::Nameless, D::FillUp, "writing it failed: No space left on device", Kept},
        {Way::Nameless, D::Sync, "syncing it to the disk failed", Kept},
        {Way::Nameless, D::Link, "giving it a name beside it failed", Kept},
        {Way::Nameless, D::Close, "closing it failed", Kept},
        {Way::Nameless, D::Rename, "putting it in place of the earlier file failed", Kept},
        {Way::Nameless, D::OpenFolder,
         "it is saved, but its new name may not survive a crash: syncing its folder to the disk "
         "failed: Permission denied",
         Saved},
        {Way::Nameless, D::Taken, "", Saved},
        {Way::Nameless, D::Interrupt, "", Saved},
        {Way::Nameless, D::NoFolderSync, "", Saved},
        {Way::Nameless, D::None, "", Saved},
        {Way::Named, D::Create, "creating a file beside it failed: Permission denied", Kept},
        {Way::Named, D::WriteNothing, "writing it failed: No space left on device", Kept},
        {Way::Named, D::FillUp, "writing it failed: No space left on device", Kept},
        {Way::Named, D::Sync, "syncing it to the disk failed", Kept},
        {Way::Named, D::Close, "closing it failed", Kept},
        {Way::Named, D::Rename, "putting it in place of the earlier file failed", Kept},
        {Way::Named, D::Taken, "", Saved},
        {Way::Named, D::None, "", Saved},
        {Way::InPlace, D::Create, "copying the earlier file aside failed: Permission denied", Kept},
        {Way::InPlace, D::Read, "copying the earlier file aside failed: Input/output error", Kept},
        {Way::InPlace, D::SyncCopy, "copying the earlier file aside failed: Input/output error",
         Kept},
        {Way::InPlace, D::Write, "writing it failed: Input/output error", Kept},
        {Way::InPlace, D::FillUp, "writing it failed: No space left on device", Kept},
        {Way::InPlace, D::Truncate, "cutting it to its new length failed", Kept},
        {Way::InPlace, D::Sync, "syncing it to the disk failed", Kept},
        // Once the file is synced, nothing is lost that its close could lose.
        {Way::InPlace, D::Close, "", Saved},
        {Way::InPlace, D::Interrupt, "", Saved},
        {Way::InPlace, D::None, "", Saved},
    };
    if (!hasNamelessFiles(folder.path()))
        GTEST_SKIP() << "the test folder's file system has no nameless files";
    // Shorter and longer than the earlier contents.
    for (const QByteArray &contents : {later, earlier + later}) {
        // Shorter contents need the file cut after writing. Longer ones, of 1572870 bytes, mean
        // that a failed save in place has to cut the file back to 1048579.
        for (const auto &[way, step, says, saved] : cases) {
            SCOPED_TRACE(Message()
                         << int(way) << ", step " << step << ", " << contents.size() << " bytes");
            writeFile(path, earlier);
            // The name left by an earlier case has to go, or link() would fail, and a case that
            // should replace the file would be written in place.
            QFile::remove(otherName);
            if (way == Way::InPlace) {
                ASSERT_TRUE(giveSecondName());
            }
            const QStringList entries = entriesOf(folder.path());
            // The inode tells a file written in place, which keeps it, from one put there by a
            // rename.
            const ino_t file = statusOf(path).st_ino;
            const int openFiles = openFileCount();
            QString failure;
            bool isSaved = false;
            {
                // Named drafts and saves in place both run without nameless files, so the copy
                // aside gets its name when it is made. The nameless copy has a test of its own
                // below.
                const OnceFailingDisk disk(step, way == Way::Nameless);
                failure = save(path, contents, &isSaved);
            }
            EXPECT_THAT(failure.toStdString(),
                        *says ? Matcher<std::string>(StartsWith(says)) : IsEmpty());
            EXPECT_EQ(isSaved, bool(saved));
            // Compared inside EXPECT_TRUE, so that a mismatch does not print a megabyte of
            // contents.
            EXPECT_TRUE(contentOf(path) == (saved ? contents : earlier));
            EXPECT_EQ(entriesOf(folder.path()), entries);
            EXPECT_EQ(openFileCount(), openFiles) << "a file left open";
            if (way == Way::InPlace) {
                EXPECT_EQ(statusOf(path).st_ino, file);
                // Both names must still lead to one file, whether it was written or restored.
                EXPECT_TRUE(contentOf(otherName) == contentOf(path));
            }
        }
    }
}

TEST_F(WholeFileIn, InPlaceTouchesNothingWhenItsNamelessCopyCannotBeNamed)
{
    if (!hasNamelessFiles(folder.path()))
        GTEST_SKIP() << "the test folder's file system has no nameless files";
    ASSERT_TRUE(giveSecondName());
    const QStringList entries = entriesOf(folder.path());
    // Starts as true, so the check below passes only if the save has set it to false.
    bool isSaved = true;
    QString failure;
    {
        // Without a name the copy would be lost with a save that dies while writing the file.
        const OnceFailingDisk disk(OnceFailingDisk::Link, true);
        failure = save(path, later, &isSaved);
    }
    EXPECT_THAT(failure.toStdString(), StartsWith("copying the earlier file aside failed"));
    EXPECT_FALSE(isSaved);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(entriesOf(folder.path()), entries);
}

TEST_F(WholeFileIn, InPlaceSyncsTheFileOnlyOnceItIsCutToItsNewLength)
{
    ASSERT_TRUE(giveSecondName());
    /// What is done to the file itself, in order.
    struct : WatchingDisk
    {
        int ftruncate(int file, off_t size) override
        {
            if (file == earlierFile)
                steps += "cut ";
            return FileSystem::ftruncate(file, size);
        }
        int fsync(int file) override
        {
            if (file == earlierFile)
                steps += "sync ";
            return FileSystem::fsync(file);
        }
        std::string steps;
    } disk;
    // Shorter than the earlier contents: a crash after the sync must not leave their tail.
    EXPECT_EQ(save(path), QString());
    // Exactly one cut and one sync of the file. A sync before the cut would add a step and fail
    // here.
    EXPECT_EQ(disk.steps, "cut sync ");
    EXPECT_EQ(contentOf(path), later);
}

TEST_F(WholeFileIn, InPlaceKeepsTheEarlierContentsBesideItWhenTheyCannotBePutBack)
{
    ASSERT_TRUE(giveSecondName());
    QString failure;
    {
        /// Every write to the file fails, also those that would put the earlier contents back.
        struct : WatchingDisk
        {
            ssize_t write(int file, const void *data, size_t size) override
            {
                if (file != earlierFile)
                    return FileSystem::write(file, data, size);
                // Seven bytes do get in, so the file is really damaged and not just reported as
                // such. The copy beside it is then the only whole version of the earlier contents.
                FileSystem::write(file, data, std::min<size_t>(size, 7));
                errno = EIO;
                return -1;
            }
        } disk;
        failure = save(path);
    }
    // The file's own name has no dot in front and does not match the filter, so only the copy is
    // found.
    const QStringList kept = entriesOf(folder.path()).filter(".project."_qs);
    // Stops the test here if there is no copy: front() needs an entry.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_THAT(
        failure.toStdString(),
        AllOf(StartsWith("writing it failed: Input/output error"),
              HasSubstr("the earlier contents are kept in "
                        + QDir::toNativeSeparators(root.filePath(kept.front())).toStdString())));
    EXPECT_EQ(contentOf(root.filePath(kept.front())), earlier);
}

TEST_F(WholeFileIn, TheCopyAsideIsReadableByNoGroupThatCouldNotReadTheFile)
{
    constexpr gid_t OtherGroup = 4321;
    const QByteArray name = QFile::encodeName(path);
    // An owner of -1 leaves the owner as it is and changes only the group.
    if (chown(name.constData(), uid_t(-1), OtherGroup) != 0)
        GTEST_SKIP() << "without the rights to give a file another group";
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    ASSERT_TRUE(giveSecondName());
    /// Sees the copy once it is whole, where the system will not give it the file's group.
    struct : WatchingDisk
    {
        // Refuses the group, so the copy stays in the group of whoever saves.
        int fchown(int, uid_t, gid_t) override
        {
            errno = EPERM;
            return -1;
        }
        int fsync(int file) override
        {
            // Looked at when it is synced, the last moment before it gets its final place, and
            // while the handle is still open.
            if (file == copy)
                fstat(file, &status);
            return FileSystem::fsync(file);
        }
        struct stat status = {};
    } disk;
    EXPECT_EQ(save(path), QString());
    ASSERT_GE(disk.copy, 0);
    EXPECT_NE(disk.status.st_gid, OtherGroup);
    // The file has 0640, but on the copy the 4 for the group would let another group read. It has
    // to be dropped, which leaves 0600.
    EXPECT_EQ(disk.status.st_mode & 0777, 0600u);
    EXPECT_EQ(contentOf(path), later);
}

TEST_F(WholeFileIn, TheDraftOfAnyLegalNameFitsTheSystemsLimit)
{
    // The names take 250, 255 and 85 * 3 = 255 bytes, against a limit of 255 for one name. A draft
    // that adds anything to the file's name has to shorten it first.
    const QString names[] = {
        QString(250 - 7, QLatin1Char('p')) + ".sqlite"_qs, QString(255, QLatin1Char('p')),
        QString(85, QChar(0x9879)), // 255 bytes in UTF-8
    };
    for (const bool nameless : {true, false}) {
        for (const QString &name : names) {
            SCOPED_TRACE(Message()
                         << QFile::encodeName(name).size() << " bytes, nameless: " << nameless);
            const QString target = root.filePath(name);
            writeFile(target, earlier);
            const QStringList entries = entriesOf(folder.path());
            const OnceFailingDisk disk(OnceFailingDisk::None, nameless);
            EXPECT_EQ(save(target), QString());
            EXPECT_EQ(contentOf(target), later);
            EXPECT_EQ(entriesOf(folder.path()), entries);
            // Cut in the middle of a character of three bytes, the name would not come back the
            // same from the round through QString. Only drafts made under a name are in the list;
            // a nameless one is not.
            for (const QByteArray &draft : disk.created)
                EXPECT_EQ(QString::fromUtf8(draft).toUtf8(), draft) << "ends in whole characters";
        }
    }
}

TEST_F(WholeFileIn, LinksAreFollowedAsTheSystemFollowsThem)
{
    root.mkpath("real/deep"_qs);
    const auto makeLink = [&](const char *name, const char *to) {
        // An ASSERT inside a lambda leaves only the lambda, so the test itself goes on after a
        // link that could not be made.
        ASSERT_EQ(symlink(to, QFile::encodeName(root.filePath(QString::fromUtf8(name)))), 0);
    };
    // With sub leading to real/deep, "sub/../x.sqlite" is real/x.sqlite. Tidied as text it would
    // be x.sqlite beside the link, and the check after the loop makes sure that no such file was
    // made.
    makeLink("sub", "real/deep");
    // Up from where "sub" leads, not back to where it is.
    makeLink("up.sqlite", "sub/../x.sqlite");
    writeFile(root.filePath("real/x.sqlite"_qs), earlier);
    // Relative to the folder of the link that holds it, which is reached through another.
    root.mkdir("links"_qs);
    makeLink("links/far.sqlite", "../real/deep/far.sqlite");
    // Goes through sub to real/deep, up twice to the root, then to links/far.sqlite, whose own
    // target counts from links. The file at the end does not exist yet, so the save has to make it
    // there and not replace the link.
    makeLink("near.sqlite", "sub/../../links/far.sqlite");

    const std::pair<const char *, const char *> cases[] = {
        {"up.sqlite", "real/x.sqlite"},
        {"near.sqlite", "real/deep/far.sqlite"},
    };
    for (const auto &[link, file] : cases) {
        SCOPED_TRACE(link);
        EXPECT_EQ(save(root.filePath(QString::fromUtf8(link))), QString());
        EXPECT_EQ(contentOf(root.filePath(QString::fromUtf8(file))), later);
        EXPECT_TRUE(QFileInfo(root.filePath(QString::fromUtf8(link))).isSymLink());
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath("x.sqlite"_qs)));
    EXPECT_EQ(contentOf(path), earlier);

    struct : embedded::FileSystemOverride
    {
        // With a link that cannot be read the target is unknown. The save has to stop there:
        // treating the link as a plain file would replace it.
        ssize_t readlink(const char *, char *, size_t) override
        {
            errno = EIO;
            return -1;
        }
    } unreadableLinks;
    EXPECT_EQ(save(root.filePath("up.sqlite"_qs), earlier),
              "reading the link failed: Input/output error"_qs);
    EXPECT_EQ(contentOf(root.filePath("real/x.sqlite"_qs)), later);
}

TEST_F(WholeFileIn, ALoopOfLinksIsRefusedAndNamed)
{
    const auto makeLink = [&](const char *name, const char *to) {
        ASSERT_EQ(symlink(to, QFile::encodeName(root.filePath(QString::fromUtf8(name)))), 0);
    };
    makeLink("a.sqlite", "b.sqlite");
    // The same file as a.sqlite, spelt otherwise. The loop must be found although the texts of the
    // paths differ.
    makeLink("b.sqlite", "./a.sqlite");
    makeLink("self.sqlite", "self.sqlite");
    makeLink("into.sqlite", "a.sqlite");
    const QString a = QDir::toNativeSeparators(root.filePath("a.sqlite"_qs));
    const QString b = QDir::toNativeSeparators(root.filePath("b.sqlite"_qs));
    const QString self = QDir::toNativeSeparators(root.filePath("self.sqlite"_qs));
    // The loop is told from the first link that comes round again. So into.sqlite, which only
    // leads into it, is left out and gives the same text as a.sqlite.
    const std::pair<const char *, QString> cases[] = {
        {"a.sqlite", a + " -> "_qs + b + " -> "_qs + a},
        {"into.sqlite", a + " -> "_qs + b + " -> "_qs + a},
        {"self.sqlite", self + " -> "_qs + self},
    };
    const QStringList entries = entriesOf(folder.path());
    for (const auto &[link, loop] : cases) {
        SCOPED_TRACE(link);
        EXPECT_EQ(save(root.filePath(QString::fromUtf8(link))),
                  "its links lead round in a loop: "_qs + loop);
    }
    EXPECT_EQ(entriesOf(folder.path()), entries);
    for (const char *link : {"a.sqlite", "b.sqlite", "self.sqlite", "into.sqlite"})
        EXPECT_TRUE(QFileInfo(root.filePath(QString::fromUtf8(link))).isSymLink()) << link;
}

TEST_F(WholeFileIn, AsManyLinksAreFollowedAsTheSystemFollows)
{
    constexpr int MostLinks = 40;
    const auto linkName = [&](int link) { return root.filePath("link %1"_qs.arg(link)); };
    // Builds a chain: link 1 leads to the file, link 2 to link 1 and so on, so link n passes
    // through n links.
    QString previous = path;
    for (int link = 1; link <= MostLinks + 1; ++link) {
        ASSERT_TRUE(QFile::link(previous, linkName(link)));
        previous = linkName(link);
    }
    // The refused save goes first, while the file still holds the earlier contents that show it
    // was not touched.
    EXPECT_EQ(save(linkName(MostLinks + 1)), "it passes through more than 40 links"_qs);
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(save(linkName(MostLinks)), QString());
    EXPECT_EQ(contentOf(path), later);
    EXPECT_TRUE(QFileInfo(linkName(1)).isSymLink());
}

TEST_F(WholeFileIn, EveryNameOwnerGroupAndPermissionIsKept)
{
    constexpr uid_t OtherUser = 4321;
    const bool isRoot = geteuid() == 0;
    gid_t groups[NGROUPS_MAX];
    const int groupCount = getgroups(NGROUPS_MAX, groups);
    // Looks for a group of this user other than the effective one. getgroups() gives -1 on
    // failure, which max() turns into an empty range.
    const auto secondGroup = std::find_if(groups, groups + std::max(groupCount, 0),
                                          [](gid_t group) { return group != getegid(); });
    const bool hasSecondGroup = secondGroup != groups + std::max(groupCount, 0);
    // Root may give a file to any group. A user with just one group ends up with that group
    // itself, and the loop takes this as the sign to skip the rows that need another.
    const gid_t otherGroup = isRoot ? gid_t(4321) : hasSecondGroup ? *secondGroup : getegid();

    struct Case
    {
        const char *what;
        bool needsRoot;
        bool needsOtherGroup;
        uid_t owner;
        gid_t group;
        mode_t mode;
        /// Whether the system lets a new file have the earlier one's owner.
        bool givesOwners;
    };
    // The rows with false refuse fchown() on a new file. The owner and group can then only be kept
    // by writing into the earlier file.
    const Case cases[] = {
        {"another user's, shared with the group", true, true, OtherUser, otherGroup, 0660, true},
        {"of another group, readable by it", false, true, geteuid(), otherGroup, 0640, true},
        {"another user's, where the system keeps owners", true, true, OtherUser, otherGroup, 0660,
         false},
        {"of another group, where the system keeps groups", false, true, geteuid(), otherGroup,
         0640, false},
        {"the saver's, with the set-group bit", false, false, geteuid(), getegid(), 02640, true},
    };
    QStringList skipped;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        // Skipped rows are collected and reported at the end, so the rows that can run are still
        // checked.
        if ((row.needsRoot && !isRoot) || (row.needsOtherGroup && otherGroup == getegid())) {
            skipped.append(QString::fromUtf8(row.what));
            continue;
        }
        for (const bool nameless : {true, false}) {
            SCOPED_TRACE(nameless ? "nameless draft" : "named draft");
            writeFile(path, earlier);
            const QByteArray name = QFile::encodeName(path);
            // The owner goes first, because changing it may clear the set-group bit that the mode
            // sets.
            ASSERT_EQ(chown(name.constData(), row.owner, row.group), 0);
            ASSERT_EQ(chmod(name.constData(), row.mode), 0);
            const QStringList entries = entriesOf(folder.path());
            {
                const OnceFailingDisk disk(OnceFailingDisk::None, nameless, row.givesOwners);
                EXPECT_EQ(save(path), QString());
            }
            const struct stat status = statusOf(path);
            EXPECT_EQ(contentOf(path), later);
            EXPECT_EQ(status.st_uid, row.owner);
            EXPECT_EQ(status.st_gid, row.group);
            // The mask 07777 takes in the set-user and set-group bits, which 0777 would hide.
            EXPECT_EQ(status.st_mode & 07777, row.mode);
            EXPECT_EQ(entriesOf(folder.path()), entries);
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "without the rights to make a file that is "
                     << skipped.join("; "_qs).toStdString()
                     << " (the test needs to run as root, or in a second group)";
}

TEST_F(WholeFileIn, TheUsersThatTheFileIsSharedWithKeepTheirRights)
{
    constexpr const char *Grants = "system.posix_acl_access";
    // The owner, user 4321, the group, the most that users and groups named may have, others.
    const QByteArray grants = accessList({{Owner, 6, Nobody},
                                          {User, 6, 4321},
                                          {Group, 4, Nobody},
                                          {Mask, 6, Nobody},
                                          {Others, 0, Nobody}});
    const QByteArray name = QFile::encodeName(path);
    if (setxattr(name.constData(), Grants, grants.constData(), std::size_t(grants.size()), 0) != 0)
        GTEST_SKIP() << "the test folder's file system shares no file with single users";
    const auto grantsOf = [&] {
        QByteArray read(256, '\0');
        const ssize_t size = getxattr(name.constData(), Grants, read.data(), 256);
        // A failed read gives -1, which becomes an empty list here, and the ASSERT below would
        // stop on it.
        return read.left(int(std::max<ssize_t>(size, 0)));
    };
    // Read back from the system, so that the comparison is between two answers of the same kind.
    const QByteArray before = grantsOf();
    ASSERT_FALSE(before.isEmpty());

    for (const bool hasNamelessFiles : {true, false}) {
        SCOPED_TRACE(hasNamelessFiles ? "nameless draft" : "named draft");
        const QStringList entries = entriesOf(folder.path());
        {
            const OnceFailingDisk disk(OnceFailingDisk::None, hasNamelessFiles);
            EXPECT_EQ(save(path), QString());
        }
        EXPECT_EQ(contentOf(path), later);
        EXPECT_EQ(grantsOf(), before);
        // With an access list, the group digits of the mode show the mask, 6, and not the 4 of the
        // group itself. Rights copied by mode alone could give 0660 too, which is why the lists
        // are compared as well.
        EXPECT_EQ(statusOf(path).st_mode & 0777, 0660u);
        EXPECT_EQ(entriesOf(folder.path()), entries);
    }

    /// Will not let a new file give the rights.
    struct : embedded::FileSystemOverride
    {
        // Without the list a new file would shut out user 4321. Writing into the earlier file
        // keeps it, and the unchanged inode shows that this way was taken.
        int fsetxattr(int, const char *, const void *, size_t, int) override
        {
            errno = EPERM;
            return -1;
        }
    } disk;
    const ino_t file = statusOf(path).st_ino;
    EXPECT_EQ(save(path, earlier), QString());
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(statusOf(path).st_ino, file) << "written in place";
    EXPECT_EQ(grantsOf(), before);
}

TEST_F(WholeFileIn, AUserWithoutTheRightsOfAnAdministratorKeepsOwnersGroupsAndReadOnlyFiles)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the test needs to run as root, to save as other users";
    constexpr uid_t Owner = 4321;
    constexpr uid_t Saver = 4322;
    constexpr gid_t Shared = 4321;
    constexpr gid_t NotTheSavers = 4323;
    struct Case
    {
        const char *what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        const char *failure;
    };
    // In the second row the saver owns the file but may not give a new one to its group. In the
    // last the folder would allow a replacement, since it is open to all, yet a file made
    // read-only has to be refused.
    const Case cases[] = {
        {"another member's, shared with the group", Owner, Shared, 0660, ""},
        {"the saver's, of a group that is not the saver's", Saver, NotTheSavers, 0640, ""},
        {"another user's, that the saver may only read", Owner, Shared, 0644,
         "writing over the earlier file failed: Permission denied"},
        {"the saver's own", Saver, Saver, 0640, ""},
        {"the saver's, made read-only", Saver, Saver, 0444,
         "writing over the earlier file failed: Permission denied"},
    };
    // The folder belongs to root and would let no one else make a draft in it.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        writeFile(path, earlier);
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(chown(name.constData(), row.owner, row.group), 0);
        ASSERT_EQ(chmod(name.constData(), row.mode), 0);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // The rights are given up in a child, so that the test keeps its own and can set up the
        // next row. The failure text comes back through the pipe.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            if (!becomeUser(Saver, {Shared}))
                _exit(1);
            const QByteArray failure = save(path).toUtf8();
            // _exit() runs no destructors and none of the remaining test, so the child does not
            // remove the folder that the parent still needs. The status says whether the whole
            // text went through.
            _exit(write(channel[1], failure.constData(), std::size_t(failure.size()))
                          == failure.size()
                      ? 0
                      : 1);
        }
        // Must come before the read: a save that succeeds sends nothing, and the read ends only
        // when no one holds the writing end any more.
        close(channel[1]);
        char failure[512] = {};
        const ssize_t read = ::read(channel[0], failure, sizeof failure - 1);
        close(channel[0]);
        int exit = 0;
        waitpid(saver, &exit, 0);
        ASSERT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0);
        // An empty text is the expected result for a save that went well; a read of -1 also counts
        // as empty, but the exit status has been checked by then.
        EXPECT_EQ(std::string(failure, std::size_t(std::max<ssize_t>(read, 0))), row.failure);
        const struct stat status = statusOf(path);
        EXPECT_EQ(contentOf(path), *row.failure ? earlier : later);
        EXPECT_EQ(status.st_uid, row.owner);
        EXPECT_EQ(status.st_gid, row.group);
        EXPECT_EQ(status.st_mode & 07777, row.mode);
        EXPECT_EQ(entriesOf(folder.path()), QStringList{"project.sqlite"_qs});
    }
}

TEST_F(WholeFileIn, EveryNameOfTheFileShowsTheNewContents)
{
    ASSERT_TRUE(giveSecondName());
    EXPECT_EQ(save(path), QString());
    EXPECT_EQ(contentOf(otherName), later);
    // Two links on one inode: the second name was neither cut off nor replaced.
    EXPECT_EQ(statusOf(path).st_nlink, 2u);
    EXPECT_EQ(entriesOf(folder.path()), (QStringList{"other name"_qs, "project.sqlite"_qs}));
}

TEST_F(WholeFileIn, SavesAtOnceInPlaceOfOneFileTakeTurns)
{
    ASSERT_TRUE(giveSecondName());
    constexpr int Savers = 6;
    constexpr int Piece = 1 << 14;
    std::vector<pid_t> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            /// Writes slowly, a little at a time, so that the saves overlap.
            struct : embedded::FileSystemOverride
            {
                ssize_t write(int file, const void *data, size_t size) override
                {
                    // Takes at most 4096 bytes after a pause of half a millisecond. A save of 64 *
                    // 16384 = 1048576 bytes needs 256 such calls, about an eighth of a second,
                    // which is ample time for six to meet.
                    usleep(500);
                    return FileSystem::write(file, data, std::min<size_t>(size, 1 << 12));
                }
            } slowDisk;
            // Each child writes a letter of its own, from a to f, so a mixture can be recognised.
            const QByteArray piece(Piece, char('a' + saver));
            embedded::WholeFile file(path);
            bool isWritten = true;
            for (int i = 0; i < 64; ++i)
                isWritten = isWritten && file.write(piece);
            _exit(isWritten && file.commit() ? 0 : 1);
        }
        savers.push_back(child);
    }
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QByteArray saved = contentOf(path);
    // Also shows that the file was cut, as the earlier contents were 3 bytes longer. It has to
    // hold before front() is asked for a byte.
    ASSERT_EQ(saved.size(), 64 * Piece);
    // If every byte equals the first, all come from one child. Which child was last does not
    // matter.
    EXPECT_EQ(saved.count(saved.front()), saved.size()) << "one save's contents, whole";
    EXPECT_EQ(entriesOf(folder.path()), (QStringList{"other name"_qs, "project.sqlite"_qs}));
}

TEST_F(WholeFileIn, ASaveThatDiesOnTheWayLeavesNothingBehind)
{
    if (!hasNamelessFiles(folder.path()))
        GTEST_SKIP() << "the test folder's file system has no nameless files, and there a save "
                        "that dies leaves its draft";
    const auto dieSaving = [this] {
        for (int save = 0; save < 3; ++save) {
            const pid_t saver = fork();
            ASSERT_GE(saver, 0);
            if (saver == 0) {
                embedded::WholeFile file(path);
                file.write(later);
                // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. It
                // strikes after the write and before the commit.
                kill(getpid(), SIGKILL);
            }
            int status = 0;
            waitpid(saver, &status, 0);
            // Makes sure that the child died of the signal and did not get further.
            ASSERT_TRUE(WIFSIGNALED(status));
        }
    };
    dieSaving();
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"project.sqlite"_qs});
    EXPECT_EQ(contentOf(path), earlier);

    // A file of two names is written in place, but only once the new contents are whole.
    ASSERT_TRUE(giveSecondName());
    dieSaving();
    EXPECT_EQ(entriesOf(folder.path()), (QStringList{"other name"_qs, "project.sqlite"_qs}));
    EXPECT_EQ(contentOf(path), earlier);
}

TEST_F(WholeFileIn, ASaveInPlaceThatWaitedForItsTurnWritesTheFileThenAtThePath)
{
    ASSERT_TRUE(giveSecondName());
    const QString elsewhere = root.filePath("elsewhere"_qs);
    writeFile(elsewhere, "another save's");
    // One pipe tells that the lock is held, the other tells the holder to go on, so the order of
    // the two processes does not depend on timing.
    int held[2];
    int go[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(go), 0);
    // Another save, which holds the file, puts a new one at the path, then lets go.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The lock belongs to the file that is opened here and not to its name. After the rename,
        // the waiting save holds a lock on a file that is no longer at the path, and has to look
        // again.
        const int file = open(QFile::encodeName(path).constData(), O_RDONLY);
        char signal = 'h';
        if (file < 0 || flock(file, LOCK_EX) != 0 || write(held[1], &signal, 1) != 1
            || read(go[0], &signal, 1) != 1
            || rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData())
                   != 0)
            _exit(1);
        // Leaving closes the handle, which lets go of the lock.
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(held[0], &signal, 1), 1);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0)
        _exit(save(path).isEmpty() ? 0 : 1);
    // Gives the second save 200 ms to reach the lock. With WNOHANG, waitpid() returns 0 for a
    // child that is still running.
    usleep(200000);
    int status = 0;
    EXPECT_EQ(waitpid(saver, &status, WNOHANG), 0) << "did not wait for its turn";
    ASSERT_EQ(write(go[1], &signal, 1), 1);
    for (const pid_t child : {holder, saver}) {
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int *ends : {held, go}) {
        close(ends[0]);
        close(ends[1]);
    }
    EXPECT_EQ(contentOf(path), later);
    // The old file lives on under its second name. If the save had written to the file it first
    // opened, the new contents would be here.
    EXPECT_EQ(contentOf(otherName), earlier) << "the file that was taken off the path";
}

TEST_F(WholeFileIn, TheFileKeepsItsRightsAndAttributesWhateverItsFolderGivesNewFiles)
{
    // From here on, a file made in this folder is given an access list for user 4321. The file
    // under test was made before and has none, so a draft must shed what the folder gives it.
    if (!letFolderGiveNewFilesTo(folder.path(), 4321))
        GTEST_SKIP() << "the test folder's file system has no access lists";
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(chmod(name.constData(), 0660), 0);
    ASSERT_EQ(setxattr(name.constData(), "user.checked by", "K. Wang", 7, 0), 0);

    for (const bool nameless : {true, false}) {
        SCOPED_TRACE(nameless ? "nameless draft" : "named draft");
        {
            const OnceFailingDisk disk(OnceFailingDisk::None, nameless);
            EXPECT_EQ(save(path), QString());
        }
        EXPECT_EQ(contentOf(path), later);
        // Zeroed, so that the 7 bytes read into it end as a string.
        char value[16] = {};
        // With no buffer and a size of 0 the call only asks how long the list is, and -1 says that
        // there is none.
        EXPECT_EQ(getxattr(name.constData(), "system.posix_acl_access", nullptr, 0), -1)
            << "an access list that it did not have";
        EXPECT_EQ(statusOf(path).st_mode & 07777, 0660u);
        EXPECT_EQ(getxattr(name.constData(), "user.checked by", value, sizeof value), 7);
        EXPECT_EQ(std::string(value), "K. Wang");
    }

    // Written in place, the copy of the earlier contents gives no one more than the file does.
    ASSERT_TRUE(giveSecondName());
    /// Sees whether the copy has an access list, once it is whole.
    struct : WatchingDisk
    {
        int fsync(int file) override
        {
            if (file == copy)
                grants = fgetxattr(file, "system.posix_acl_access", nullptr, 0);
            return FileSystem::fsync(file);
        }
        // Starts at 0, so that the -1 expected below can only come from the question asked in
        // fsync().
        ssize_t grants = 0;
    } disk;
    EXPECT_EQ(save(path), QString());
    ASSERT_GE(disk.copy, 0);
    EXPECT_EQ(disk.grants, -1) << "the copy has the access list that the folder gives";
}

TEST_F(WholeFileIn, ADiskWithoutAttributesSavesAsAnyOther)
{
    /// Has neither access lists nor attributes of any kind.
    struct : embedded::FileSystemOverride
    {
        // ENOTSUP says that the file system knows nothing of attributes, unlike the EPERM of a
        // user who may not set them. Here nothing can be lost, so the save must neither fail nor
        // turn to writing in place.
        static int unsupported()
        {
            errno = ENOTSUP;
            return -1;
        }
        ssize_t getxattr(const char *, const char *, void *, size_t) override
        {
            return unsupported();
        }
        ssize_t listxattr(const char *, char *, size_t) override { return unsupported(); }
        int fsetxattr(int, const char *, const void *, size_t, int) override
        {
            return unsupported();
        }
        int fremovexattr(int, const char *) override { return unsupported(); }
    } disk;
    const ino_t earlierFile = statusOf(path).st_ino;
    EXPECT_EQ(save(path), QString());
    EXPECT_EQ(contentOf(path), later);
    EXPECT_NE(statusOf(path).st_ino, earlierFile) << "replaced, as a file of one name is";
}

TEST_F(WholeFileIn, ANewFileIsMadeWhereItsNameSaysWithTheRightsThatTheUmaskLeaves)
{
    const QString here = QDir::currentPath();
    // The draft has to be made beside the file, and for a name without a folder that is the
    // current one.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // A new file starts from 0666, and the umask 027 takes away 026 of it, which leaves 0640. A
    // draft made with tighter rights has to be widened to that.
    const mode_t umaskBefore = umask(027);
    for (const bool nameless : {true, false}) {
        SCOPED_TRACE(nameless ? "nameless draft" : "named draft");
        {
            const OnceFailingDisk disk(OnceFailingDisk::None, nameless);
            EXPECT_EQ(save("bare name"_qs), QString());
        }
        EXPECT_EQ(contentOf(root.filePath("bare name"_qs)), later);
        EXPECT_EQ(statusOf(root.filePath("bare name"_qs)).st_mode & 07777, 0640u);
        // Removed, so that the second round makes a new file as well and does not take over the
        // rights of the first.
        QFile::remove(root.filePath("bare name"_qs));
    }
    // The umask and the current folder belong to the whole process and would reach the tests that
    // follow.
    umask(umaskBefore);
    QDir::setCurrent(here);
}

/// What a save does to the disk, in order, each step once however often it is repeated.
class RecordingDisk final : public embedded::FileSystemOverride
{
public:
    int open(const char *path, int flags, mode_t mode) override
    {
        const int file = FileSystem::open(path, flags, mode);
        const bool isNew = makesFile(flags);
        if (file < 0)
            return file;
        // Nameless files are ruled out first, because their flags contain O_DIRECTORY and they
        // would be taken for folders.
        if ((flags & O_TMPFILE) != O_TMPFILE && (flags & O_DIRECTORY))
            m_roles[file] = "folder";
        else if (isNew)
            m_roles[file] = (flags & O_ACCMODE) == O_RDWR ? "copy" : "draft";
        else if ((flags & O_ACCMODE) == O_RDWR)
            m_roles[file] = "file";
        return file;
    }
    ssize_t write(int file, const void *data, size_t size) override
    {
        note("write " + roleOf(file));
        return FileSystem::write(file, data, size);
    }
    int fsync(int file) override
    {
        note("sync " + roleOf(file));
        return FileSystem::fsync(file);
    }
    int ftruncate(int file, off_t size) override
    {
        note("cut " + roleOf(file));
        return FileSystem::ftruncate(file, size);
    }
    int flock(int file, int operation) override
    {
        // Letting go of a lock is not noted, only taking it.
        if (operation & LOCK_EX)
            note("lock");
        return FileSystem::flock(file, operation);
    }
    int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) override
    {
        // A nameless file is named through its handle, so the last part of the path is a number:
        // from a path that ends in "/fd/7" this takes 7 and looks up its role.
        const QByteArray handle(from);
        note("name " + roleOf(handle.mid(handle.lastIndexOf('/') + 1).toInt()));
        return FileSystem::linkat(fromFolder, from, toFolder, to, flags);
    }
    int rename(const char *from, const char *to) override
    {
        note("rename");
        return FileSystem::rename(from, to);
    }
    int unlink(const char *path) override
    {
        note("remove");
        return FileSystem::unlink(path);
    }
    int close(int file) override
    {
        // Forgotten before the close, after which the number may belong to another file.
        m_roles.erase(file);
        return FileSystem::close(file);
    }

    std::vector<std::string> steps;

private:
    std::string roleOf(int file) const
    {
        // Handles without a role, such as one opened only for reading, are called other.
        const auto role = m_roles.find(file);
        return role == m_roles.end() ? "other" : role->second;
    }
    void note(const std::string &step)
    {
        // Merges only repeats that follow each other, so the many writes of one file are one step.
        // A step that comes back later is noted again.
        if (steps.empty() || steps.back() != step)
            steps.push_back(step);
    }

    std::map<int, std::string> m_roles;
};

TEST_F(WholeFileIn, EachWayTakesItsStepsInAnOrderThatACrashCannotBreak)
{
    if (!hasNamelessFiles(folder.path()))
        GTEST_SKIP() << "the test folder's file system has no nameless files";
    using Steps = std::vector<std::string>;
    // Whole and on the disk before it takes the earlier file's place; its name too.
    const Steps replacing = {"write draft", "sync draft", "name draft",
                             "lock",        "rename",     "sync folder"};
    // The copy is whole and has its name on the disk before the file is touched; the file is
    // cut before it is synced, so that no tail of the earlier contents survives a crash.
    const Steps inPlace = {"lock",       "write copy", "sync copy", "name copy", "sync folder",
                           "write file", "cut file",   "sync file", "remove"};
    // Without a second name the draft replaces the file, with one the file is written in place, so
    // both orders are covered by the same save.
    for (const bool hasSecondName : {false, true}) {
        SCOPED_TRACE(hasSecondName ? "in place" : "replaced");
        writeFile(path, earlier);
        if (hasSecondName) {
            ASSERT_TRUE(giveSecondName());
        }
        RecordingDisk disk;
        EXPECT_EQ(save(path), QString());
        EXPECT_EQ(disk.steps, hasSecondName ? inPlace : replacing);
        EXPECT_EQ(contentOf(path), later);
    }
}

TEST_F(WholeFileIn, ContentsOfAnySizeAreWrittenInPlaceWhole)
{
    // A 32-bit process has no room for one block of 2 GiB, so size_t could not describe the
    // mapping either way.
    if (sizeof(void *) < 8)
        GTEST_SKIP() << "more than a 32-bit process can hold";
    ASSERT_TRUE(giveSecondName());
    // More than an int can count; never touched, so the system gives zero pages for free.
    constexpr qint64 Size = (qint64(1) << 31) + 5;
    // Read-only and never written, the block reads as zeros.
    void *contents =
        mmap(nullptr, std::size_t(Size), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(contents, MAP_FAILED);
    /// Counts what is written to the file itself, and lets the system keep it as a hole.
    struct : WatchingDisk
    {
        ssize_t write(int file, const void *data, size_t size) override
        {
            if (file != earlierFile)
                return FileSystem::write(file, data, size);
            // Claims to have written everything. The real file gets its length only when it is cut
            // to its new size, which is what the check of st_size sees.
            written += qint64(size);
            return ssize_t(size);
        }
        qint64 written = 0;
    } disk;
    embedded::WholeFile file(path);
    EXPECT_TRUE(file.write(static_cast<const char *>(contents), Size) && file.commit())
        << file.errorString().toStdString();
    munmap(contents, std::size_t(Size));
    // 2147483653 bytes in all, 6 more than INT_MAX. A length that passed through an int on the way
    // would give another sum.
    EXPECT_EQ(disk.written, Size);
    EXPECT_EQ(statusOf(path).st_size, Size);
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

    // A regular file stands where a folder is needed in two of the rows: no folder can be made
    // below it, neither for the work nor for the archive.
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
        // The reason is kept outside the call, which returns only a bool, so it has to be read
        // before another save can replace it.
        EXPECT_THAT(embedded::WholeFile::lastFailure().toStdString(), HasSubstr(reason));
    }
}
