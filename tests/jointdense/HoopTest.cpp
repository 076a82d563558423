/*
 * Lets a test write a column's hoops as short text, run the densifying and restoring code on them
 * and read the result back in the same notation. addEntity parses the text into ranges within a
 * group of the fixture's cluster, addLap puts in lapped main bars, and densify and restore change
 * that cluster in place. The format, the formula and the zones have to be set before such a run.
 */
#include "tests/jointdense/HoopTest.h"

#include "host/calc/KRSColumnCalcSettingService.h"
#include "host/calc/KRSStraightBarLineEntity.h"
#include "host/calc/PVLProjSettingFacade.h"
#include "jointdense/KRSCalcJointDenseBarAnalyzer.h"
#include "jointdense/KRSCleanJointDenseRestorer.h"

namespace {

// The index of a letter is the numeric value of its Position: the parser casts the index, and
// textOf casts back. A new order of the enumeration needs the same order here.
const QString Letters = "UNHLJBFI"_qs;

// Needs a letter and two bounds at least, as these are read without a check. "J[1400 1900] 1400L
// 1500" becomes the words J, 1400, 1900, 1400L and 1500.
std::unique_ptr<KRSColumnEdoHoopRange> rangeOf(QString text, const KRSHoopBarLineItem::Path &path)
{
    QStringList words = text.replace(QRegExp("[][]"_qs), " "_qs).simplified().split(u' ');
    auto range = std::make_unique<KRSColumnEdoHoopRange>(
        znt::CIntervald{words[1].toDouble(), words[2].toDouble()});
    range->setPosition(Position(Letters.indexOf(words[0])));
    // A foundation range gets 100 even if its hoops are loose, so tests can tell a spacing taken
    // from it from one taken from a zone.
    range->setSpacing(range->position() == Position::Loose ? 200 : 100);
    for (const QString &word : words.mid(3)) {
        // A final digit gives -1: the whole word is the height, and the hoop takes the range's
        // position. 1400L loses its last character and becomes a loose hoop at 1400.
        const int own = Letters.indexOf(word.back());
        range->addLineItem(std::make_unique<KRSColumnHoopBarLineItem>(
            path, word.chopped(own < 0 ? 0 : 1).toDouble(),
            own < 0 ? range->position() : Position(own)));
    }
    return range;
}

} // namespace

HoopTest::HoopTest()
{
    project.calcSettings().setDefault(CalcSettingId::JointDenseEnabled, "1"_qs);
    setFormula("100"_qs);
    setFormat("C8@100/200"_qs);
}

void HoopTest::setFormat(const QString &format)
{
    // The whole layout goes along with the format, so zones changed in the member beforehand reach
    // the cluster too.
    layout.format = format;
    auto data = std::make_shared<KRSColumnClusterCalcData>();
    data->setHoopLayout(layout);
    cluster.setCalcData(data);
}

void HoopTest::setFormula(const QString &formula)
{
    project.calcSettings().setDefault(CalcSettingId::JointDenseSpacing, formula);
}

void HoopTest::clear()
{
    while (cluster.getCount() > 0)
        cluster.removeGroup(cluster.getGroup(0));
}

void HoopTest::addLap(double low, double high, double diameter, krs::EnPNQJointType type)
{
    NXBBarLineGroup *group = addGroup(BarPosType::MainBar, diameter);
    // For a lap from 300 to 1100 the bar runs from 300 to 3100, and the splice gets 800 as its
    // length and as its position.
    const znt::Curve3dList lines{
        znt::makeRef<znt::CLine3d>(znt::CVec3d{0, 0, low}, znt::CVec3d{0, 0, high + 2000})};
    auto bar = std::make_unique<KRSColumnStraightBarLineEntity>(
        group, lines, std::vector<KRSBarLabelInfo>(), true);
    KRSBreakPtInfo &splice = bar->vBreakPts().emplace_back();
    splice.setJointType(type);
    splice.setJointLength(int(high - low));
    splice.setPosition(int(high - low));
    group->addEntity(std::move(bar));
}

KRSColumnBarLineGroup *HoopTest::addGroup(int posType, double diameter, const QString &ids)
{
    auto group = std::make_unique<KRSColumnBarLineGroup>(
        NXBBarLevelDiamInfo().mapDiameterToID(diameter), &cluster);
    group->setBarPosType(posType);
    group->setBarLevel(TNXBBarLevel::C);
    group->setSBEBarIds(ids);
    return static_cast<KRSColumnBarLineGroup *>(cluster.addGroup(std::move(group)));
}

Entity *HoopTest::addEntity(NXBBarLineGroup *group, const QString &hoops, double x)
{
    const auto path = std::make_shared<std::vector<znt::CVec2d>>(
        std::vector<znt::CVec2d>{{x, 0}, {x + 400, 0}, {x + 400, 300}, {x, 300}, {x, 0}});
    auto entity = std::make_unique<Entity>(group);
    entity->setBSideLength(400);
    entity->setHSideLength(300);
    for (const QString &range : hoops.split(u'|'))
        entity->addHoopRange(rangeOf(range, path));
    return static_cast<Entity *>(group->addEntity(std::move(entity)));
}

Entity *HoopTest::addHoops(int posType, const QString &hoops, double diameter)
{
    return addEntity(addGroup(posType, diameter), hoops);
}

void HoopTest::densify(PVLSBEAppService *editor)
{
    KRSCalcJointDenseBarAnalyzer(&project, &cluster, editor).analyse();
}

void HoopTest::restore()
{
    KRSCleanJointDenseRestorer(&project, &cluster).restore();
}

QString HoopTest::textOf(const NXBCustomBarLineEntity *entity)
{
    const auto &hoops = dynamic_cast<const Entity &>(*entity);
    QStringList ranges;
    for (int i = 0; i < hoops.getHoopRangeCount(); ++i) {
        const auto &range = dynamic_cast<const KRSColumnEdoHoopRange &>(*hoops.getHoopRange(i));
        QString text = Letters[int(range.position())]
                       + "[%1 %2]"_qs.arg(range.getRange().min).arg(range.getRange().max);
        for (int j = 0; j < range.getLineItemCount(); ++j) {
            const auto &hoop =
                dynamic_cast<const KRSColumnHoopBarLineItem &>(*range.getLineItem(j));
            text += u' ' + QString::number(hoop.height(), 'g', 8);
            if (hoop.position() != range.position())
                text += Letters[int(hoop.position())];
            // A hoop whose height was changed without its drawn line fails here, even if the text
            // is as expected.
            EXPECT_DOUBLE_EQ(hoop.line3d().back().z, hoop.height());
        }
        ranges << text;
    }
    return ranges.join(" | "_qs);
}

QStringList HoopTest::allHoops() const
{
    QStringList lines;
    for (int i = 0; i < cluster.getCount(); ++i) {
        const NXBBarLineGroup &group = *cluster.getGroup(i);
        // Main bar groups give no line. The others keep the cluster's order, so an expected list
        // also fixes where a new group goes.
        for (int j = 0; group.isHoop() && j < group.getCount(); ++j) {
            lines << "%1/%2 %3"_qs.arg(group.getBarPosType())
                         .arg(group.getRealDiameter())
                         .arg(textOf(group.getEntity(j)));
        }
    }
    return lines;
}
