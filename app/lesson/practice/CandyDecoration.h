#pragma once

#include "app/lesson/practice/Decoration.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson::Practise {

class DecoratedCandy;

// A candy decoration labelled with its character, dragged onto a decorated candy: as a cake
// decoration, on the candies only. Its glyph comes from the character's visual, looked up by its
// id like every other piece's (the content has no visual under the character's text). Main thread
// only.
class CandyDecoration : public Decoration {
public:
    enum class eDecorationType { Biscuit = 0, Chocolate = 1, ColorChip = 2, Icing = 3, Raisins = 4 };
    static constexpr int TypeCount = 5;
    static constexpr const char* Layer = "DecoratedCandy";

    eDecorationType DecorationType() const { return static_cast<eDecorationType>(Info().type); }
    // The decorated candy under a world point, or none.
    static DecoratedCandy* CandyAt(const engine::Vector3& world);

protected:
    DecoratedCake* TargetAt(const engine::Vector3& world) const override;
    const char* LogName() const override { return "CandyDecoration"; }
    const char* TargetNoun() const override { return "candy"; }

private:
    ENGINE_DERIVED_FIELDS(Decoration)
};

ENGINE_ENUM_NAMES(CandyDecoration::eDecorationType, Biscuit, Chocolate, ColorChip, Icing, Raisins)

}  // namespace TB::QL::Lesson::Practise
