/*
 * Runs the loading screen as a chain step: the background loader covers the screen, the helper
 * plays the logo, then the loader uncovers and the step finishes. Each stage starts in the
 * callback of the one before, and a stage whose object is missing is skipped so that the chain
 * still goes on.
 */
#include "app/lesson/modularized/LoadingWithLogoBehaviour.h"

#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"

namespace TB::QL::Lesson::Modularized {
namespace {

LessonBackgroundLoader* LoaderOf(const engine::Ref<LessonUtilsHolder>& holder) {
    LessonUtils* utils = holder ? holder->Utils() : nullptr;
    return utils ? utils->BackgroundLoader() : nullptr;
}

}  // namespace

void LoadingWithLogoBehaviour::DoMyInteractLogic() {
    LessonBackgroundLoader* loader = LoaderOf(utilsHolder);
    // Without the lesson's cover the logo still plays, over whatever is on screen.
    if (!loader) {
        ShowLogo();
        return;
    }
    // The callback may come after this behaviour is gone, so it tests the reference before using
    // it.
    engine::Ref<LoadingWithLogoBehaviour> self(this);
    loader->TransitionIn(Common::CameraTransitionType::Fade, [self] {
        if (self) self->ShowLogo();
    });
}

void LoadingWithLogoBehaviour::ShowLogo() {
    engine::Ref<LoadingWithLogoBehaviour> self(this);
    auto done = [self] {
        if (!self) return;
        // Looked up again at the end instead of being kept from the start, as the loader may have
        // gone while the logo played.
        if (LessonBackgroundLoader* loader = LoaderOf(self->utilsHolder)) loader->TransitionOut();
        self->DoMyInteractFinish();
    };
    if (!loadingScreenHelper) {
        done();
        return;
    }
    loadingScreenHelper->ShowLogo(logoTypeToShow, std::move(done));
}

}  // namespace TB::QL::Lesson::Modularized
