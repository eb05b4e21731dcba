#pragma once

#include "app/lesson/practice/Piping.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson::Practise {

// A piping bag of candy syrup, labelled with its character's glyph, that fills a candy pot with
// its colour; picked up, it says its character.
class CandyPiping : public Piping {
public:
    enum class eCandyColor { Green = 0, Orange = 1, Purple = 2, Blue = 3, Red = 4 };

    eCandyColor candyColor = eCandyColor::Green;

    eCandyColor GetCandyColor() const { return candyColor; }
    void OnDragStart(TBCommon::TBDrag* drag) override;

private:
    ENGINE_DERIVED_FIELDS(Piping, candyColor)
};

ENGINE_ENUM_NAMES(CandyPiping::eCandyColor, Green, Orange, Purple, Blue, Red)

}  // namespace TB::QL::Lesson::Practise
