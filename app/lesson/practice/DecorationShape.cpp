/*
 * Remembers the shape type and shows the picture at that index; a type outside the list is stored
 * but leaves the picture as it was.
 */
#include "app/lesson/practice/DecorationShape.h"

#include "app/lesson/practice/PracticePictures.h"

namespace TB::QL::Lesson::Practise {

void DecorationShape::InitDecoration(int type) {
    shapeType = type;
    if (type >= 0 && type < static_cast<int>(decorationShapes.size()))
        ShowPicture(decorationRender.get(), decorationShapes[static_cast<std::size_t>(type)]);
}

}  // namespace TB::QL::Lesson::Practise
