/*
 * Turns scene nodes into one SVG document held in memory. toSvg first extracts the figures and
 * fits the frame to them, because the size of a pixel in model units follows from the frame and
 * scales line widths, rims and pixel-sized texts. The figures are then written in order, and once
 * more inside a nested svg element when there is an inset. The writer streams, so the order of
 * calls is the order of painting, and an element's attributes have to be set before its content.
 */
#include "embedded/view/Svg.h"

#include "embedded/view/Figures.h"

#include <QScopedValueRollback>
#include <QXmlStreamWriter>

namespace embedded {
namespace {

using Lines = znt::CPrimitiveRenderable;
using Text = znt::CText3DNode::Text;
using znt::CVec2d;

constexpr int GroundColor = 0x1F1814;
constexpr double MarginShare = 0.03;
/// A character size is the height of a capital, a font size that of the type's body.
constexpr double FontSizePerCharSize = 1.25;
/// A rim keeps a text legible where it crosses lines.
constexpr double RimPerCharSize = 0.3;
// Caps the share above: a text 10 pixels high gets a rim of 3, and from about 13.3 pixels on the
// rim stays at 4.
constexpr double WidestRim = 4; // pixels

constexpr int InsetFrameColor = 0x9C8B7D;
constexpr double InsetFrameWidth = 2; // pixels
constexpr double InsetFrameDash = 8;  // pixels

QString number(double value)
{
    constexpr double Steps = 100;
    // Keeps two decimals. -0.004 becomes -0.4 steps and rounds to negative zero, which adding 0.0
    // turns into plain zero.
    return QString::number(std::round(value * Steps) / Steps + 0.0, 'g', 12); // never "-0"
}

QString colorName(int color)
{
    // Red is in the lowest byte, the reverse of the order in SVG: 0x1F1814 gives #14181f.
    return QString::asprintf("#%02x%02x%02x", color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

/// A text too dim to stand out from the ground gets a light rim.
int rimColorFor(int color)
{
    constexpr int BrightEnough = 0xA0;
    constexpr int LightRim = 0xE8E0DC;
    const int brightest = std::max({color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF});
    return brightest < BrightEnough ? LightRim : GroundColor;
}

CVec2d inPlan(const znt::CVec3f &vertex)
{
    return {vertex.x, vertex.y};
}

CVec2d sizeOf(const znt::CBox2d &box)
{
    return box.max - box.min;
}

/// Where in a text its position is, in halves of its width and height from the bottom left.
std::div_t anchorOf(const Text &text)
{
    // The quotient counts half heights and the remainder half widths: 5 gives 1 and 2, the middle
    // of the right edge. Negative alignments count as 0, the bottom left.
    return std::div(std::max(0, int(text.alignment)), 3);
}

/// A generous guess, since the fonts are those of whoever looks at the picture.
double widthOf(const Text &text)
{
    constexpr wchar_t FirstWide = 0x2E80;
    double bodies = 0;
    // Four Latin letters of character size 100 count 2.8 bodies, so 350 units.
    for (const wchar_t character : text.content)
        bodies += character >= FirstWide ? 1 : 0.7;
    return bodies * FontSizePerCharSize * text.charSize;
}

void include(znt::CBox2d &box, const Lines &lines)
{
    for (const znt::VertexArray &polyline : lines.Polylines()) {
        for (const znt::CVec3f &vertex : polyline)
            box.Include(inPlan(vertex));
    }
}

void include(znt::CBox2d &box, const Text &text)
{
    box.Include(inPlan(text.position));
    // Other texts are sized in pixels, and how large a pixel is depends on the frame that is being
    // worked out here. Only their position can count.
    if (text.type != znt::CText3DNode::ModelText)
        return;
    const CVec2d along = inPlan(text.direction).Unit();
    const CVec2d width = along * widthOf(text);
    const CVec2d height = CVec2d{-along.y, along.x} * text.charSize;
    const std::div_t anchor = anchorOf(text);
    // Steps back from the anchor to the bottom left corner. With a remainder of 2 and a quotient
    // of 1 that is the whole width and half the height.
    const CVec2d corner = inPlan(text.position) - (width * anchor.rem + height * anchor.quot) / 2;
    for (const CVec2d &offset : {CVec2d(), width, height, width + height})
        box.Include(corner + offset);
}

/// Never without an area.
znt::CBox2d frameOf(const std::vector<Figure> &figures)
{
    znt::CBox2d box;
    for (const Figure &figure : figures)
        std::visit([&box](const auto *content) { include(box, *content); }, figure.content);
    if (figures.empty())
        box.Include({});
    // The margin is 3% of the diagonal, so 150 for a box of 3000 by 4000. The minimum of 1 gives
    // even a single point a frame with an area, which the divisions by the pixel size need.
    return box.Grown(std::max(1.0, sizeOf(box).Length() * MarginShare));
}

/// The picture's units are the model's, with y turned downwards.
class SvgWriter
{
public:
    SvgWriter(QByteArray &output, const znt::CBox2d &frame, int pixels);

    void write(const std::vector<Figure> &figures);
    void writeInset(const Inset &inset, const std::vector<Figure> &figures);
    void finish() { m_xml.writeEndDocument(); }

private:
    void write(const Lines &lines, const HDWStateSet &state);
    void write(const Text &text, const HDWStateSet &state);
    void writeGround(const znt::CBox2d &box);
    void writeFrame(const znt::CBox2d &box);

    void setPlace(const znt::CBox2d &box);
    void setViewBox(const znt::CBox2d &box);
    void set(const char *attribute, const QString &value);
    void set(const char *attribute, double value) { set(attribute, number(value)); }
    void setOpacity(const char *attribute, const HDWStateSet &state);

    // Writes straight into the byte array given to the constructor, which therefore has to outlive
    // the writer.
    QXmlStreamWriter m_xml;
    double m_pixel; // mm
};

SvgWriter::SvgWriter(QByteArray &output, const znt::CBox2d &frame, int pixels) : m_xml(&output)
{
    const CVec2d size = sizeOf(frame);
    // A frame of 3200 by 1600 with 1600 pixels makes a pixel 2 mm, and the picture 1600 by 800
    // pixels.
    m_pixel = std::max(size.x, size.y) / std::max(1, pixels);

    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(0);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    set("width", std::max(1.0, std::round(size.x / m_pixel)));
    set("height", std::max(1.0, std::round(size.y / m_pixel)));
    setViewBox(frame);
    set("preserveAspectRatio", QStringLiteral("xMidYMid slice"));
    set("font-family", QStringLiteral("'Noto Sans CJK SC', 'Microsoft YaHei', sans-serif"));
    set("stroke-linecap", QStringLiteral("round"));
    set("stroke-linejoin", QStringLiteral("round"));
    set("paint-order", QStringLiteral("stroke"));
    set("xml:space", QStringLiteral("preserve"));
    // Comes after the root's attributes, since a child element closes the start tag, and before
    // the figures, since later elements cover earlier ones.
    writeGround(frame);
}

void SvgWriter::write(const std::vector<Figure> &figures)
{
    for (const Figure &figure : figures)
        std::visit([&](const auto *content) { write(*content, figure.state); }, figure.content);
}

void SvgWriter::writeInset(const Inset &inset, const std::vector<Figure> &figures)
{
    // Covers whatever the main picture has drawn at this place.
    writeGround(inset.place);
    m_xml.writeStartElement(QStringLiteral("svg"));
    setPlace(inset.place);
    setViewBox(inset.detail);
    {
        // Lines are as many pixels wide as in the rest of the picture.
        const double reduction = sizeOf(inset.detail).x / sizeOf(inset.place).x;
        // A detail 500 wide in a place 2000 wide gives 0.25. The nested view box enlarges four
        // times, so a quarter of the pixel size comes out as one pixel again. The place must have
        // a width.
        const QScopedValueRollback finer(m_pixel, m_pixel * reduction);
        // Writes the complete figures again; the nested svg element clips them to its own area.
        write(figures);
    }
    // Back in the outer coordinates and with the outer pixel size, so both frames get the same
    // line width and lie on top.
    m_xml.writeEndElement();
    writeFrame(inset.detail);
    writeFrame(inset.place);
}

void SvgWriter::write(const Lines &lines, const HDWStateSet &state)
{
    QString path;
    for (const znt::VertexArray &polyline : lines.Polylines()) {
        for (const znt::CVec3f &vertex : polyline) {
            // Comparing addresses, not values, finds the first vertex, so a closed outline that
            // returns to its start does not begin a new subpath there. Polylines thus share one
            // path element.
            path += QLatin1Char(&vertex == &polyline.front() ? 'M' : 'L');
            path += number(vertex.x) + QLatin1Char(' ') + number(-vertex.y);
        }
    }

    // What is filled keeps a firm edge, however faint it is.
    const bool isFilled = state.fillStyle() == HDWStateSet::Solid;
    m_xml.writeEmptyElement(QStringLiteral("path"));
    set("d", path);
    set("fill", isFilled ? colorName(state.color()) : QStringLiteral("none"));
    setOpacity(isFilled ? "fill-opacity" : "opacity", state);
    set("stroke", colorName(state.color()));
    set("stroke-width", state.lineWidth() * m_pixel);
}

void SvgWriter::write(const Text &text, const HDWStateSet &state)
{
    static constexpr const char *HorizontalAnchors[] = {"start", "middle", "end"};
    // From here on the height is in model units for both kinds of text.
    const double height = text.charSize * (text.type == znt::CText3DNode::ModelText ? 1 : m_pixel);
    const std::div_t anchor = anchorOf(text);

    m_xml.writeStartElement(QStringLiteral("text"));
    set("x", text.position.x);
    // Not every program knows the other baselines, so the text is lowered by hand.
    set("y", -text.position.y + height * anchor.quot / 2);
    // The angle is negated because y points downwards: a text that runs upwards is turned by -90
    // degrees. The centre is the text's position, not the lowered baseline, so the anchor stays on
    // that position. A zero direction gives angle 0 and no transform.
    if (const double angle = std::atan2(text.direction.y, text.direction.x); angle != 0) {
        set("transform", QStringLiteral("rotate(%1 %2 %3)")
                             .arg(number(-angle * 180 / znt::Pi), number(text.position.x),
                                  number(-text.position.y)));
    }
    set("text-anchor", QLatin1String(HorizontalAnchors[anchor.rem]));
    set("font-size", height * FontSizePerCharSize);
    set("fill", colorName(state.color()));
    setOpacity("opacity", state);
    set("stroke", colorName(rimColorFor(state.color())));
    set("stroke-width", std::min(height * RimPerCharSize, WidestRim * m_pixel));
    // Has to follow the attributes, as it closes the start tag. Characters such as < and & are
    // escaped by the writer.
    m_xml.writeCharacters(QString::fromStdWString(text.content));
    m_xml.writeEndElement();
}

void SvgWriter::writeGround(const znt::CBox2d &box)
{
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    setPlace(box);
    set("fill", colorName(GroundColor));
}

void SvgWriter::writeFrame(const znt::CBox2d &box)
{
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    setPlace(box);
    set("fill", QStringLiteral("none"));
    set("stroke", colorName(InsetFrameColor));
    set("stroke-width", InsetFrameWidth * m_pixel);
    set("stroke-dasharray", InsetFrameDash * m_pixel);
}

void SvgWriter::setPlace(const znt::CBox2d &box)
{
    set("x", box.min.x);
    set("y", -box.max.y);
    set("width", sizeOf(box).x);
    set("height", sizeOf(box).y);
}

void SvgWriter::setViewBox(const znt::CBox2d &box)
{
    set("viewBox", QStringLiteral("%1 %2 %3 %4")
                       .arg(number(box.min.x), number(-box.max.y), number(sizeOf(box).x),
                            number(sizeOf(box).y)));
}

void SvgWriter::set(const char *attribute, const QString &value)
{
    m_xml.writeAttribute(QLatin1String(attribute), value);
}

void SvgWriter::setOpacity(const char *attribute, const HDWStateSet &state)
{
    // Opacity is in percent, so 35 is written as 0.35. From 100 on the attribute is left out, as
    // SVG's default is opaque.
    if (state.opacity() < 100)
        set(attribute, state.opacity() / 100.0);
}

} // namespace

QByteArray toSvg(const std::vector<const znt::CSceneNode *> &nodes,
                 const std::optional<Inset> &inset, int pixels)
{
    const std::vector<Figure> figures = figuresOf(nodes);
    QByteArray svg;
    // The frame is fitted to the figures alone; an inset does not widen it.
    SvgWriter writer(svg, frameOf(figures), pixels);
    writer.write(figures);
    if (inset)
        writer.writeInset(*inset, figures);
    writer.finish();
    return svg;
}

} // namespace embedded
