#pragma once

#include <QString>

#include <stdexcept>

namespace sample {

/// Ends the run with one line for the user.
struct Failure : std::runtime_error
{
    explicit Failure(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace sample
