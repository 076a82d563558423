#include "embedded/view/Svg.h"

#include "host/view/Meshing.h"
#include "tests/support/Matchers.h"

#include <QXmlStreamReader>

using namespace testing;

namespace {

using Element = std::map<QString, QString>;

/// Each element's attributes, with its name under "<" and its text under ">".
std::vector<Element> parse(const QByteArray &svg)
{
    std::vector<Element> elements;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        Element &element = elements.emplace_back(Element{{"<"_qs, xml.name().toString()}});
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            element[attribute.name().toString()] = attribute.value().toString();
        if (xml.name() == "text"_qs)
            element[">"_qs] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

auto Has(const char *name, const char *value)
{
    return Contains(Pair(QString::fromUtf8(name), QString::fromUtf8(value)));
}

const znt::CStateSet *stateOf(int color, int lineWidth = 0)
{
    HDWStateSet state;
    state.setColor(color, 100);
    state.setLineWidth(lineWidth);
    return HDWStateSetManager::getViewStateSet(state, true);
}

std::unique_ptr<znt::CVisualNode> lines(const znt::VertexArray &vertices, int color, int priority)
{
    auto renderable = std::make_unique<znt::CMultiIndexRenderable>(false);
    renderable->SetPrimitiveType(znt::CRenderable::Lines);
    renderable->SetVertexArray(vertices, true);
    renderable->SetStateSet(stateOf(color, 4));
    renderable->SetPriority(priority);
    auto node = std::make_unique<znt::CVisualNode>();
    node->AddRenderable(std::move(renderable));
    return node;
}

TEST(Svg, FramesLinesWithNorthUpAndPaintsTheLowestPriorityLast)
{
    const auto front =
        lines({{0, 0}, {800, 0}, {800, 0}, {800, 600}, {0, 600}, {5, 600}}, 0x0000FF, 1);
    const auto back = lines({{0, 0}, {NAN, 0}, {1, 1}, {2.5, 2}}, 0x3ACBFA, 2);

    EXPECT_THAT(
        parse(embedded::toSvg({front.get(), nullptr, back.get()}, {}, 430)),
        ElementsAre(
            AllOf(Has("viewBox", "-30 -630 860 660"), Has("width", "430"), Has("height", "330")),
            Has("<", "rect"), AllOf(Has("d", "M1 -1L2.5 -2"), Has("stroke", "#facb3a")),
            AllOf(Has("d", "M0 0L800 0L800 -600M0 -600L5 -600"), Has("stroke", "#ff0000"),
                  Has("stroke-width", "8"), Has("fill", "none"))));
    EXPECT_THAT(parse(embedded::toSvg({})), ElementsAre(Has("viewBox", "-1 -1 2 2"), _));
}

TEST(Svg, AnInsetEnlargesThePlanButNotItsLineWidths)
{
    const auto diagonal = lines({{0, 0}, {800, 600}}, 0x0000FF, 0);
    const embedded::Inset inset{{{0, 0}, {50, 50}}, {{500, 100}, {700, 300}}};

    EXPECT_THAT(parse(embedded::toSvg({diagonal.get()}, inset, 430)),
                ElementsAre(_, _, Has("stroke-width", "8"), _,
                            AllOf(Has("viewBox", "0 -50 50 50"), Has("x", "500"), Has("y", "-300"),
                                  Has("width", "200")),
                            Has("stroke-width", "2"), _, _));
}

TEST(Svg, KeepsEveryCharacterOfATextAndAnchorsItAsAligned)
{
    znt::CText3DNode node;
    node.SetContent(L"<锁 & \"%1\">  ]]>");
    node.SetStateSet(stateOf(0x00FF00));
    node.SetPosition({100, 200, 0});
    node.SetTextType(znt::CText3DNode::ModelText);
    node.SetCharSize(8);

    const std::tuple<int, const char *, const char *> alignments[] = {
        {-1, "start", "-200"}, {0, "start", "-200"}, {1, "middle", "-200"}, {3, "start", "-196"},
        {4, "middle", "-196"}, {5, "end", "-196"},   {7, "middle", "-192"}};
    for (const auto &[alignment, anchor, y] : alignments) {
        node.SetAnchorAlignment(znt::EnAnchorAlignment(alignment));
        EXPECT_THAT(parse(embedded::toSvg({&node})).back(),
                    AllOf(Has(">", "<锁 & \"%1\">  ]]>"), Has("x", "100"), Has("y", y),
                          Has("text-anchor", anchor), Has("font-size", "10"),
                          Has("fill", "#00ff00")));
    }
}

TEST(Meshing, CutsAnArcAsFinelyAsEitherToleranceAsksFor)
{
    const znt::CArc2d quarter({0, 0}, 1000, 0, znt::Pi / 2);
    const auto lineCount = [&quarter](double distance, double angle) {
        znt::VertexArray vertices;
        znt::CMeshParameter(distance, angle, znt::CMeshParameter::AbsoluteEpsilon)
            .Curve2dToLines(quarter, vertices, 7);
        EXPECT_LT((vertices.back() - znt::CVec3f{0, 1000, 7}).Length(), 1e-3);
        return vertices.size() / 2;
    };
    EXPECT_EQ(lineCount(50, 0.35), 5U);
    EXPECT_EQ(lineCount(1, 0.35), 18U);
}

} // namespace
