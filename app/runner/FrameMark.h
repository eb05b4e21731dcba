#pragma once

#include <string>

#include "engine/core/FramePhase.h"

namespace TB::QL {

// Writes one byte to an open file descriptor once frame N has been drawn ("--frame-mark 1:3"),
// so a program that started the app can time its start to the frame a person would see without
// waiting for the process to end. Main thread only.
class FrameMark {
public:
    struct Mark {
        int frame = 0;
        int fd = -1;
    };
    // "FRAME:FD", both whole numbers, FRAME from 1; the descriptor is not checked here.
    static bool TryParse(const std::string& text, Mark& out, std::string& error);

    // Nothing happens without a mark; false, with the reason in `error`, when its descriptor is
    // not open.
    bool Start(const Mark* mark, std::string& error);
    ~FrameMark();

private:
    void Write() const;

    Mark _mark;
    engine::PhaseWorkId _work;
};

}  // namespace TB::QL
