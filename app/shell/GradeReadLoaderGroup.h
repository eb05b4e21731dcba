#pragma once

#include "app/shell/LoaderAnimationGroup.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace TB::QL::Core {

// The loading animation into the reading books: it holds the book's cover, which the loader slides
// into place once the book scene has loaded.
class GradeReadLoaderGroup : public LoaderAnimationGroup {
public:
    engine::Ref<engine::Renderer> _bookCover;

    engine::Renderer* BookCover() const { return _bookCover.get(); }
};

}  // namespace TB::QL::Core
