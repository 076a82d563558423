/*
 * Checks what becomes of a column's calculated bars once they are stored, cached and exported. The
 * shared fixture calculates one column, and the tests then read its cluster from the project's
 * store, through the cache singleton, or out of the OBJ, JSON and ZIP files. A cluster fetched
 * with clusterOf is an independent copy, whereas the cache hands out a pointer that it owns until
 * the entry is dropped. The archive is packed from the two exported files, so both exports have to
 * run before it.
 */
#include "tests/support/BuildingTest.h"

#include "embedded/platform/WholeFile.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "sample/Detailing.h"
#include "straightbar/calc/KRSBar3dCacheManager.h"
#include "straightbar/calc/KRSBarLine3dExporter.h"
#include "straightbar/calc/KRSColumnStraightBarAnalyzer.h"
#include "tests/support/Clusters.h"
#include "tests/support/Files.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace testing;

namespace {

/// A column with one bar from 0 to 2950, with a bend of 300 at its top.
class CalculatedColumn : public BuildingTest
{
protected:
    CalculatedColumn()
    {
        Section section = barsAt({{-150, 0}});
        section.pointBars[0].bizType = NXBSBEPointBarEO::SideBar;
        column = project.addColumn(floor(1), {}, *project.addColumnElement("柱\"1"_qs, section));
        // Set before shaping and calculating, because the leg of 300 in the exported results comes
        // from this bend.
        onlyBarOf(column)->setHasTopBend(true);
        sample::shapeBars(project, *column, {});
        analyzer.calculate(column, false);
    }

    DrawObj *column;
    KRSColumnStraightBarAnalyzer analyzer{&project, false};
};

using ClusterStore = CalculatedColumn;

TEST_F(ClusterStore, GivesBackAnEqualAndIndependentCopy)
{
    const auto edited = clusterOf(column);
    NXBBarLineGroup *group = edited->getGroup(0);
    // The new entity gets id 2, and removing the first one does not renumber it, so the stored
    // copy is asked for id 2 below.
    group->addEntity(createEntityObject(NXBCustomBarLineEntity::StraightBarEntity, group));
    group->remove(group->getEntity(0));
    group->setRemark("edited"_qs);
    const QStringList saved = stateOf(*edited);
    EXPECT_NE(stateOf(*clusterOf(column)), saved);

    // Cleared here so that only the redraw caused by the save is counted.
    redrawn.clear();
    project.clusterStore()->saveCluster(edited.get(), true);
    // These changes come after the save and must not reach the stored cluster, which has to keep
    // its outline and its group.
    edited->getCalcData()->setWorldPoly(nullptr);
    edited->removeGroup(group);

    const auto copy = clusterOf(column);
    EXPECT_EQ(stateOf(*copy), saved);
    EXPECT_TRUE(copy->getCalcData()->getWorldPoly());
    EXPECT_EQ(copy->getGroup(0)->getOwnerCluster(), copy.get());
    EXPECT_EQ(copy->getGroup(0)->getEntityByID(2)->getOwnerGroup(), copy->getGroup(0));
    EXPECT_THAT(redrawn, ElementsAre(column));
}

TEST_F(ClusterStore, ResultsLeaveTheModelAndComeBackWithTheirColumn)
{
    const QStringList before = stateOf(*clusterOf(column));
    // Removing the column takes its cluster and its bars out of reach together, and a single undo
    // restores both. The column pointer stays usable for lookups in between.
    project.remove(*column);
    EXPECT_EQ(clusterOf(column), nullptr);
    EXPECT_EQ(project.bars(column, true), nullptr);

    project.undo();
    EXPECT_EQ(stateOf(*clusterOf(column)), before);
    EXPECT_EQ(project.bars(column, false)->count(), 1);
}

class ClusterCache : public CalculatedColumn
{
protected:
    using Cache = KRSBar3dCacheManager;
    // Runs before the base destructor, so the singleton is gone while the project it was created
    // with still exists. It must also cope with there being no instance, as in the test that only
    // uses findEntity.
    ~ClusterCache() override { Cache::freeInstance(); }
};

TEST_F(ClusterCache, LoadsAClusterOnceAndDeletesWhatItReplacesOrDrops)
{
    EXPECT_EQ(analyzer.getCluster(column), nullptr);
    Cache::createInstance(&project);
    // A second creation must leave the first instance in place: the lookups below still find the
    // column in the project.
    Cache::createInstance(nullptr);
    Cache &cache = *Cache::instance();
    EXPECT_EQ(cache.getCluster(4711), nullptr);

    // The column moves before its cluster is first loaded, so the world outline has to be centred
    // on 1000, not on 0.
    project.move(*column, {1000, 0, 0});
    NXBBarLineCluster *cluster = cache.getCluster(column->id());
    EXPECT_EQ(analyzer.getCluster(column), cluster);
    EXPECT_THAT(cluster->getCalcData()->getWorldPoly()->Box().Center(), IsAt(1000, 0));

    // Freeing the instance has to be the last way, because the cache reference dangles afterwards.
    const std::function<void()> ways[] = {[&] {
                                              cache.initCache({nullptr, column});
                                          },
                                          [&] { cache.clearCache(); }, Cache::freeInstance};
    for (const auto &drop : ways) {
        // The weak pointer watches the data without keeping them alive, so it expires exactly when
        // the cluster's last owner lets go. Each pass loads the cluster afresh after the previous
        // drop.
        const std::weak_ptr data = cache.getCluster(column->id())->getCalcData();
        // The temporary copy returns the same cluster, and its destruction must not delete the
        // data, as the next check shows.
        EXPECT_EQ(Cache(cache).getCluster(column->id()), cache.getCluster(column->id()));
        EXPECT_FALSE(data.expired());
        drop();
        EXPECT_TRUE(data.expired());
    }
    EXPECT_EQ(Cache::instance(), nullptr);
}

TEST_F(ClusterCache, FindsOnlyStraightEntities)
{
    const auto cluster = clusterOf(column);
    NXBBarLineGroup *group = cluster->getGroupByID(1);
    group->addEntity(createEntityObject(NXBCustomBarLineEntity::HoopEntity, group));

    EXPECT_EQ(Cache::findEntity(cluster.get(), 1, 1), group->getEntity(0));
    // Id 2 in group 1 is the hoop just added and is refused for its kind; entity 3 and group 2 do
    // not exist.
    for (const auto &[groupId, entityId] : {std::pair(1, 2), {1, 3}, {2, 1}})
        EXPECT_EQ(Cache::findEntity(cluster.get(), groupId, entityId), nullptr);
    EXPECT_EQ(Cache::findEntity(nullptr, 1, 1), nullptr);
}

class Export : public CalculatedColumn
{
protected:
    // Needs the unzip program on the search path. A failed run is reported as a test failure, but
    // the output read so far is still returned.
    static QByteArray unzip(const QStringList &arguments)
    {
        QProcess process;
        process.start("unzip"_qs, arguments);
        EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0);
        return process.readAllStandardOutput();
    }

    QStringList entriesOf(const QString &name) const
    {
        return QDir(root.filePath(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The order of these members matters: the paths are built from root, and the exporter from the
    // paths. The base class has already set column by then.
    const QTemporaryDir root;
    const QString json = root.filePath("一层 柱/z bars.json"_qs);
    const QString obj = root.filePath("一层 柱/钢筋.obj"_qs);
    const QString zip = root.filePath("一层 柱/料单 1.zip"_qs);
    // The null entry and the column that was never calculated must add nothing to the output.
    KRSBarLine3dExporter exporter{
        &project, {column, nullptr, addColumn(floor(2), eightBars())}, json, obj};
};

TEST_F(Export, WritesTheCalculatedGroupsIntoNewFolders)
{
    ASSERT_TRUE(exporter.exportBarLine3d());
    // The bar rises from 0 to 2950 at x = -150, and the bend of 300 takes it to x = 150. Negative
    // indices in an OBJ line count back from the latest vertex, so -3 -2 -1 joins these three.
    EXPECT_THAT(contentOf(obj).toStdString(),
                EndsWith("\no member" + std::to_string(column->id())
                         + "_group1\n"
                           "v -150 0 0\nv -150 0 2950\nv 150 0 2950\nl -3 -2 -1\n"));

    ASSERT_TRUE(exporter.exportJXW());
    // The cutting length is the plain sum of the legs, 2950 + 300 = 3250. Parsing and rewriting
    // both texts makes the comparison independent of spacing and key order.
    const QString expected = R"({"members": [{"id": "%1", "name": "柱\"1", "groups": [
        {"grade": "C", "diameter": 25, "count": 1, "cuttingLength": 3250, "picture": %2,
         "parameters": "L1=2950;L2=300", "remark": ""}]}]})"_qs.arg(column->id())
                                 .arg(clusterOf(column)->getGroup(0)->getBarPicID());
    EXPECT_EQ(QJsonDocument::fromJson(contentOf(json)).toJson().toStdString(),
              QJsonDocument::fromJson(expected.toUtf8()).toJson().toStdString());
}

TEST_F(Export, PacksBothFilesUnderTheirPlainNames)
{
    ASSERT_TRUE(exporter.exportBarLine3d() && exporter.exportJXW());
    // The second pass also overwrites the archive of the first, using a work folder that does not
    // exist yet.
    for (const QString &workFolder : {QString(), root.filePath("work"_qs)}) {
        ASSERT_TRUE(exporter.saveAsZipFile(zip, workFolder));
        EXPECT_EQ(unzip({"-p"_qs, zip}), contentOf(json) + contentOf(obj));
        EXPECT_THAT(unzip({"-Z1"_qs, zip}).toStdString(),
                    AllOf(StartsWith("z bars.json\n"), Not(HasSubstr("/"))));
        // Searches the archive's raw bytes, so the result does not depend on how unzip prints the
        // name.
        EXPECT_TRUE(contentOf(zip).contains("钢筋.obj"));
    }
    // Holds whether the work folder is left empty or removed, as a missing folder also lists
    // nothing.
    EXPECT_THAT(entriesOf("work"_qs), IsEmpty());
}

TEST_F(Export, FailsWhereNoFolderCanBeMadeAndSaysWhich)
{
    ASSERT_TRUE(exporter.exportBarLine3d() && exporter.exportJXW());
    // The JSON path is a regular file by now, so no folder can be created at or below it.
    KRSBarLine3dExporter blocked(&project, {column}, json + "/a"_qs, json + "/b"_qs);

    const std::function<bool()> exports[] = {
        [&] { return blocked.exportJXW(); },
        [&] { return blocked.exportBarLine3d(); },
        [&] { return exporter.saveAsZipFile(json + "/c"_qs, {}); },
        [&] { return exporter.saveAsZipFile(zip, json + "/d"_qs); },
    };
    for (const auto &run : exports) {
        // The last failure is shared state; clearing it keeps an earlier message from satisfying
        // the next check.
        embedded::WholeFile::noteFailure({});
        EXPECT_FALSE(run());
        EXPECT_THAT(embedded::WholeFile::lastFailure().toStdString(),
                    AllOf(HasSubstr(QDir::toNativeSeparators(json).toStdString()),
                          HasSubstr("the folder cannot be made")));
    }
}

TEST_F(Export, MakesNoArchiveWhileAFileIsMissing)
{
    ASSERT_TRUE(exporter.exportJXW());
    EXPECT_FALSE(exporter.saveAsZipFile(zip, {}));
    // Only the JSON file is there, so neither an archive nor a partial one was left behind.
    EXPECT_THAT(entriesOf("一层 柱"_qs), SizeIs(1));
}

TEST_F(Export, AFullDiskKeepsTheEarlierFileAndLeavesNoOther)
{
    // The order matters, since the archive packs the files the first two writers produce. The
    // lambdas reach the exporter through this, so they use the new one assigned for each column.
    // The archive's work folder is the output folder itself, where leftovers would show up in the
    // listing.
    const std::pair<QString, std::function<bool()>> writers[] = {
        {json, [this] { return exporter.exportJXW(); }},
        {obj, [this] { return exporter.exportBarLine3d(); }},
        {zip, [this] { return exporter.saveAsZipFile(zip, root.filePath("一层 柱"_qs)); }},
    };
    // The text of the large column is too long for a file's buffer, and so fails at another point.
    DrawObj *large = addColumn(floor(1), Section::rectangular(9000, 9000, 100, 25), {20000, 0});
    sample::calculateColumn(project, *large, {});

    for (DrawObj *exported : {column, large}) {
        exporter = KRSBarLine3dExporter(&project, {exported}, json, obj);
        for (const auto &[path, write] : writers) {
            ASSERT_TRUE(write());
            const QByteArray earlier = contentOf(path);
            const QStringList entries = entriesOf("一层 柱"_qs);
            // The file needs all its bytes, so no room, half the room and one byte too few must
            // each make the write fail.
            for (const int room : {0, earlier.size() / 2, earlier.size() - 1}) {
                SCOPED_TRACE(Message() << path.toStdString() << ", " << room << " bytes");
                bool succeeded = true;
                {
                    // The inner block ends the shortage before the checks read the files.
                    const FullDisk full{rlim_t(room)};
                    succeeded = write();
                }
                EXPECT_FALSE(succeeded);
                EXPECT_TRUE(contentOf(path) == earlier);
                EXPECT_EQ(entriesOf("一层 柱"_qs), entries);
            }
        }
    }
}

} // namespace
