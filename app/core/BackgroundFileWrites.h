#pragma once

#include <functional>
#include <string>

namespace TB::QL {

// Writes of the app's own data files (the children's saves, their failed-upload lists, the
// session log) handed to a worker, so that no frame waits on the disk's syncs for them.
//
// Each write is atomic (engine::AtomicFile) and a removal is queued like a write, so nothing of
// one file ever lands before what was queued for it earlier. One write at a time, in the order
// they were queued; of the writes of one file still waiting, only the newest is made, and every
// caller of those learns the outcome of that one. Outcomes come back on the main thread: through
// the frame loop's runner once the write has ended, or at Flush, whichever comes first.
//
// Off (the default, and in tests unless they turn it on), a write is made before Queue returns
// and its outcome is delivered at once. The app turns it on for its run and off before it ends,
// which writes what is still on its way. Main thread only (but for the worker's writes).
class BackgroundFileWrites {
public:
    enum class Kind {
        Write,
        // Written, then read back: false when the file does not hold the text.
        WriteVerified,
        Remove,
    };
    struct Request {
        std::string path;
        Kind kind = Kind::Write;
        std::string text;
        // Once the text is written, the file's earlier generation is kept as its last good copy
        // (engine::AtomicFile::LastGoodPath) when it differs: the earlier write's text when one
        // of this file was written before it in this run, else `lastGood` (none when empty).
        bool keepLastGood = false;
        std::string lastGood;
    };
    struct Outcome {
        bool done = false;
        // Why it failed: names the file and the system's error.
        std::string error;
        // Why the last good copy was not kept, when it was not.
        std::string lastGoodError;
    };
    using Answer = std::function<void(const Outcome&)>;

    static void Queue(Request request, Answer answer);

    // Turning it off writes what is on its way first, as Flush.
    static void SetInBackground(bool on);
    static bool InBackground();
    // Waits until no write waits or runs, then delivers the outcomes not yet delivered; again
    // for the writes those answers queue, until none is left.
    static void Flush();
    // Writes queued and not yet answered.
    static int Unanswered();
    // The newest write of `path` queued and not yet answered (its path, kind and text), or null:
    // what the file holds once its writes are done. Valid until the next Queue or answer.
    static const Request* Queued(const std::string& path);
};

}  // namespace TB::QL
