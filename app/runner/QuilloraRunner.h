#pragma once

namespace TB::QL {

// The process entry of the app: reads the command line, starts the engine on the content and
// data folders, loads the first scene and runs frames until a limit, a quit request or a signal.
class QuilloraRunner {
public:
    // Answers the process exit code: 0 after a clean run, non-zero (with a message on stderr)
    // for a bad option or an unusable content or data folder.
    static int Main(int argc, const char* const* argv);
};

}  // namespace TB::QL
