/*
 * Parses a frame mark from text, checks that its descriptor is open and, in the render phase of
 * the chosen frame, writes one newline to it. Start copies the mark and registers the phase work;
 * the destructor takes that work out again, since it calls back into this object.
 */
#include "app/runner/FrameMark.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace TB::QL {
namespace {

// from_chars takes no leading space or plus sign, and the end check refuses trailing text: with a
// `min` of 1, "12" passes, while "12x", "0" and an empty text fail.
bool ParseWhole(std::string_view text, int min, int& out) {
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), out);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && out >= min;
}

}  // namespace

bool FrameMark::TryParse(const std::string& text, Mark& out, std::string& error) {
    const auto colon = text.find(':');
    const std::string_view view(text);
    Mark mark;
    if (colon == std::string::npos || !ParseWhole(view.substr(0, colon), 1, mark.frame) ||
        !ParseWhole(view.substr(colon + 1), 0, mark.fd)) {
        error = "a frame mark is FRAME:FD (a frame number from 1 and an open file descriptor), not '" + text + "'";
        return false;
    }
    // Copied only once both halves are valid, so a refused text leaves `out` as it was.
    out = mark;
    return true;
}

bool FrameMark::Start(const Mark* mark, std::string& error) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!mark || !runtime) return true;
    if (fcntl(mark->fd, F_GETFD) == -1) {
        error = "file descriptor " + std::to_string(mark->fd) + " is not open";
        return false;
    }
    _mark = *mark;
    // Added after the frame output's drawing, so the mark follows the picture.
    _work = runtime->AddPhaseWork(engine::FramePhase::Render, [this] {
        if (engine::Time::frameCount() == _mark.frame) Write();
    });
    return true;
}

FrameMark::~FrameMark() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _work) runtime->RemovePhaseWork(_work);
}

void FrameMark::Write() const {
    const char byte = '\n';
    ssize_t written = -1;
    // A signal can interrupt the write before the byte goes out; only that failure is tried again.
    do {
        written = ::write(_mark.fd, &byte, 1);
    } while (written == -1 && errno == EINTR);
    if (written != 1)
        std::fprintf(stderr, "quillora: cannot write the mark of frame %d to file descriptor %d: %s\n", _mark.frame,
                     _mark.fd, std::strerror(errno));
}

}  // namespace TB::QL
