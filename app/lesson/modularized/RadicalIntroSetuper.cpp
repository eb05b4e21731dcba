/*
 * Pools the common intros with those made for the given radical count and draws one index from
 * that pool, so neither kind takes precedence.
 */
#include "app/lesson/modularized/RadicalIntroSetuper.h"

#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

Core::Activity* RadicalIntroSetuper::Setup(int radicalCount) {
    std::vector<Core::Activity*> candidates;
    for (const auto& intro : _intros)
        if (intro.IsCommonIntro || intro.RadicalCount == radicalCount) candidates.push_back(intro.CutsceneActivity);
    if (candidates.empty()) {
        engine::Debug::LogError("RadicalIntroSetuper: no intro for " + std::to_string(radicalCount) + " radicals");
        return nullptr;
    }
    // The empty pool has returned above, so the range holds at least one index.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace TB::QL::Lesson::Modularized
