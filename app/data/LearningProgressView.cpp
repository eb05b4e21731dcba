/*
 * Holds the one shared view; a static-state reset replaces it with an empty one, dropping its
 * query functions.
 */
#include "app/data/LearningProgressView.h"

#include "engine/core/StaticState.h"

namespace TB::QL {

LearningProgressView& LearningProgressView::Current() {
    static LearningProgressView view;
    static const engine::StaticStateReset reset("TB::QL::LearningProgressView", [] { view = LearningProgressView{}; });
    return view;
}

}  // namespace TB::QL
