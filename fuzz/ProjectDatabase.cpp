#include "Fuzz.h"

#include "embedded/platform/FileSystem.h"
#include "host/database/HDWDBRecord.h"
#include "sample/Building.h"
#include "sample/Detailing.h"
#include "sample/Plugin.h"
#include "straightbar/connect/KRSColumnStraightBarAutoMarkOperation.h"
#include "straightbar/connect/KRSColumnStraightBarConnectOperation.h"
#include "straightbar/store/KRSColumnStraightBarManager.h"
#include "tests/support/Files.h"
#include "tests/support/ProjectFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

#include <unistd.h>

#include <cstring>

// An input changes bytes of a sound project file: each four bytes give an offset (three bytes)
// and a new value, and one to three bytes left over cut the file short. The file is opened as it
// is, and again with the checksum that a writer would have given it, so that what lies behind the
// checksum is tried too.

namespace {

using Store = KRSColumnStraightBarManager;

/// Whether a file survives a crash is no question here, and syncs would take most of the time.
struct NoSyncs final : embedded::FileSystemOverride
{
    int fsync(int) override { return 0; }
};

QString pathFor(const char *name)
{
    return QDir::temp().filePath(
        QStringLiteral("fuzz-%1-%2.sqlite").arg(QLatin1String(name)).arg(getpid()));
}

/// Two floors of one column, connected, marked and shaped: every field and stream has a value.
QByteArray soundFile()
{
    embedded::Project project;
    const sample::Plugin plugin(project);
    const sample::Building building(project, {2, 1, 1});
    {
        const embedded::Edit edit = project.edit();
        QVector<IKRSColumnStraightBar *> bars;
        for (const IHDWElementDrawObj *column : building.columns())
            bars += Store::instance()->findByOwnerId(column->id());
        KRSColumnStraightBarConnectOperation::autoConnectStraightBar(
            {bars.begin(), bars.end()}, sample::LinkRadius, false, true, false);
        KRSColumnStraightBarAutoMarkOperation::autoMark(sample::LinkRadius, building.columns());
    }
    for (IHDWElementDrawObj *column : building.columns())
        sample::shapeBars(project, *column, sample::detailingOf(*column));
    const QString path = pathFor("sound");
    expect(bool(project.saveDatabase(path)));
    const QByteArray content = contentOf(path);
    QFile::remove(path);
    return content;
}

QByteArray damaged(QByteArray file, const QByteArray &input)
{
    constexpr int EditSize = 4;
    const int edits = input.size() / EditSize;
    for (int i = 0; i < edits; ++i) {
        const auto *edit = reinterpret_cast<const uchar *>(input.constData()) + i * EditSize;
        file[int(qFromLittleEndian<quint32>(edit) % 0x1000000 % uint(file.size()))] = char(edit[3]);
    }
    if (const int left = input.size() % EditSize; left > 0 && !file.isEmpty()) {
        quint32 length = 0;
        std::memcpy(&length, input.constData() + edits * EditSize, std::size_t(left));
        file.truncate(int(qFromLittleEndian(length) % uint(file.size())));
    }
    return file;
}

std::vector<qint64> idsIn(embedded::Project &project)
{
    std::vector<qint64> ids;
    for (const wchar_t *name : {L"ColumnStraightBar", L"SBEBarModel"}) {
        znt::CDBTable *table = project.database()->GetTable(name);
        znt::CFileAddressList addresses;
        table->GetAllRecords(addresses);
        for (const znt::FileAddress address : addresses)
            ids.push_back(HDWDBRecord(table, address).getInt64(L"ID", -1));
    }
    return ids;
}

/// The library's own reading of the streams of the bars.
void readBars(embedded::Project &project, const std::vector<qint64> &ids)
{
    Store &store = *Store::instance();
    store.resetService(&project);
    for (const qint64 id : ids) {
        if (IKRSColumnStraightBar *bar = store.find(id)) {
            bar->mainLine3d();
            bar->leftBendLine3d();
            bar->rightBendLine3d();
            bar->calcParams();
        }
    }
    store.resetService(nullptr);
}

/// A file that opens saves to one that opens to the same, with the same faults named, and nothing
/// new takes an id in use.
void tryFile(const QByteArray &file)
{
    static const QString path = pathFor("input");
    static const QString saved = pathFor("saved");
    const auto removeFiles = qScopeGuard([] {
        QFile::remove(path);
        QFile::remove(saved);
    });
    expect(writeFile(path, file));
    embedded::Project project;
    const embedded::Outcome opened = project.openDatabase(path);
    if (!opened)
        return;

    const std::vector<qint64> ids = idsIn(project);
    readBars(project, ids);
    expect(bool(project.saveDatabase(saved)));
    const QByteArray first = contentOf(saved);
    embedded::Project again;
    const embedded::Outcome reopened = again.openDatabase(saved);
    expect(bool(reopened) && bool(again.saveDatabase(saved)));
    expect(contentOf(saved) == first);
    // The bytes that could not be read are kept, so the saved file names the same faults.
    expect(reopened.unread.size() == opened.unread.size());

    const qint64 newId = project.addFloor()->id();
    expect(std::find(ids.begin(), ids.end(), newId) == ids.end());
}

} // namespace

void tryInput(const QByteArray &input)
{
    static const NoSyncs noSyncs;
    static const QByteArray sound = soundFile();
    const QByteArray file = damaged(sound, input);
    tryFile(file);
    if (const QByteArray sealed = resealed(file); sealed != file)
        tryFile(sealed);
}
