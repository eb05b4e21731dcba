#pragma once

#include <map>
#include <string>

#include "engine/core/Task.h"

namespace TB::QL::Utils {

// The chapters' packs as the downloads page of the parents' area sees them: one representative
// address per chapter, whether its pack is in the cache, and deleting it. Main thread only.
class QLRemoteContentCacheUtil {
public:
    // The chapter's last main lesson (chapter 1 and below: its last lesson of any kind), by its
    // phase: the configuration asset (Phase3) or the sector the lesson plan loads first; empty
    // for a chapter without such a lesson.
    static std::string GetChapterResourcePath(int chapter);
    // Every chapter of the catalogue, in order: true when nothing of its pack is left to download.
    // A chapter whose size query fails counts as not cached, with the failure logged.
    static engine::Task<std::map<int, bool>> GetChapterCacheStates();
    // Clears the chapter's pack from the cache; the downloaded list is the downloads page's.
    static engine::Task<void> DeleteChapterCache(int chapter);
};

}  // namespace TB::QL::Utils
