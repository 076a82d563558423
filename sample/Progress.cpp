/*
 * Draws a percentage on standard error, overwriting a single line, and removes it at the end.
 */
#include "sample/Progress.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace sample {
namespace {

constexpr int RefreshInterval = 200; // ms
constexpr char ClearLine[] = "\r\033[K";

} // namespace

// A total of at least 1 keeps the percentage from dividing by zero.
Progress::Progress(QString text, int total) : m_text(std::move(text)), m_total(std::max(total, 1))
{
    m_sinceLastShown.start();
}

Progress::~Progress()
{
    if (m_isShown)
        std::fputs(ClearLine, stderr);
}

void Progress::set(int done)
{
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    m_done = std::min(done, m_total);
    // The count is already stored, so advance() stays right while nothing is drawn. The timer
    // starts with the object, so a stage shorter than the interval shows nothing.
    if (!isTerminal || !m_sinceLastShown.hasExpired(RefreshInterval))
        return;
    std::fprintf(stderr, "%s%s %.0f%%", ClearLine, m_text.toUtf8().constData(),
                 100.0 * m_done / m_total);
    m_isShown = true;
    m_sinceLastShown.restart();
}

void Progress::showFor(embedded::Sinks &sinks)
{
    // The three callbacks share this one slot, which is empty between stages. An update that
    // arrives then is ignored.
    const auto open = std::make_shared<std::optional<Progress>>();
    sinks.progressShown = [open](int total, const QString &text) { open->emplace(text, total); };
    sinks.progressHidden = [open] { open->reset(); };
    sinks.progressUpdated = [open](int done) {
        if (*open)
            (*open)->set(done);
    };
}

} // namespace sample
