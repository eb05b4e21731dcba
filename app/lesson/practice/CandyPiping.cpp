/*
 * Adds the character's pronunciation to the ordinary drag start, which runs first.
 */
#include "app/lesson/practice/CandyPiping.h"

#include "app/lesson/practice/FoodMaterial.h"

namespace TB::QL::Lesson::Practise {

void CandyPiping::OnDragStart(TBCommon::TBDrag* drag) {
    Piping::OnDragStart(drag);
    FoodMaterial::PlayPronunciation(charID);
}

}  // namespace TB::QL::Lesson::Practise
