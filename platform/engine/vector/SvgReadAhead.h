#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/SvgDocument.h"

namespace engine {
class WorkerPool;
}

namespace engine::vector {

// SVG documents read and filled on the worker pool ahead of the frame that shows them: a
// screen about to build many pictures (a lesson's sector behind its cover) queues their
// documents, and while the batch lives, a picture of one of them (SvgPicture as it wakes) takes
// the finished result instead of reading the document on the main thread. Taking gives what
// SvgDocument::Load gives for the same text, settings and name: a document still being read is
// waited for; one whose reading has not started, or that cannot be read, is left to the caller
// to read now, as without the batch, so its errors are the same. A document read serves every
// picture of it (copies of a board's card too) until the batch goes.
// Threads: Queue, IsDone, Take and the destructor on the main thread; the reading on the pool.
class SvgReadAhead {
public:
    SvgReadAhead();
    explicit SvgReadAhead(WorkerPool& pool);
    // Documents not yet read are dropped unread; those being read end on their worker.
    ~SvgReadAhead();
    SvgReadAhead(const SvgReadAhead&) = delete;
    SvgReadAhead& operator=(const SvgReadAhead&) = delete;

    void Queue(std::string document, const SvgImportSettings& settings = {});
    // Documents queued (each queuing counts, the same document twice too).
    int queued() const { return _queued; }
    // True once no document of the batch is waiting or being read.
    bool IsDone() const;

    // The picture of `document` named `name`, when a living batch has read it; else none.
    static std::shared_ptr<VectorGraphic> Take(std::string_view document, const SvgImportSettings& settings,
                                               const std::string& name);

    struct Entry;

private:
    WorkerPool& _pool;
    std::vector<std::shared_ptr<Entry>> _entries;
    int _queued = 0;
};

}  // namespace engine::vector
