#pragma once

#include "app/lesson/practice/DecoratedCake.h"

namespace TB::QL::Lesson::Practise {

// A candy of the candy decorating game: as a decorated cake, without a jam face.
class DecoratedCandy : public DecoratedCake {
public:
    static constexpr const char* Layer = "DecoratedCandy";

    void SetCakeColor(const engine::AssetRef& /*picture*/) override {}

private:
    ENGINE_DERIVED_FIELDS(DecoratedCake)
};

}  // namespace TB::QL::Lesson::Practise
