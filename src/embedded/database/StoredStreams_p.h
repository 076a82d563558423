#pragma once

#include <QByteArray>

#include <string>
#include <vector>

// What the library keeps in the streams of its records, as far as the host can tell that a stored
// stream reads whole. Each gives what could not be read, a phrase each to follow the field's name;
// nothing for a stream that reads whole.

namespace embedded {

/// The lines of a bar: a count, then each curve's text after its length.
std::vector<std::string> curveListFaults(const QByteArray &bytes);
/// A bar's calculation settings: a version, a face or none, four numbers.
std::vector<std::string> calcSettingsFaults(const QByteArray &bytes);
/// A section of an element.
std::vector<std::string> sectionFaults(const QByteArray &bytes);

} // namespace embedded
