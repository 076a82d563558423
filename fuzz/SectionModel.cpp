/*
 * Reads arbitrary bytes as a section and follows it through storing, rereading, loading from a
 * project and placing a column.
 */
#include "Fuzz.h"

#include "embedded/model/Project.h"

/// A section that is read can be stored, reads back the same, and makes a column.
void tryInput(const QByteArray &input)
{
    using embedded::Section;
    const std::optional<Section> read =
        Section::fromStream(znt::makeRef<znt::CStream>(input).get());
    if (!read)
        return;
    // The reference for both later comparisons, as the input may differ from what is stored for
    // it.
    const QByteArray stored = read->toStream()->bytes();
    const std::optional<Section> again =
        Section::fromStream(znt::makeRef<znt::CStream>(stored).get());
    expect(again && again->toStream()->bytes() == stored);

    embedded::Project project;
    embedded::Floor *floor = project.addFloor();
    embedded::Element *element = project.addColumnElement(QStringLiteral("KZ"), *read);
    expect(element && project.sections().load(element->id())->toStream()->bytes() == stored);
    // A section without an outline may be read, but no column is expected of it.
    if (!read->outline.empty())
        expect(project.addColumn(*floor, {0, 0}, *element));
}
