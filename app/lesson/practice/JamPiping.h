#pragma once

#include "app/lesson/practice/Piping.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson::Practise {

enum class eJamColor { Default = 0, Green = 1, Blue = 2, Yellow = 3, Red = 4, Pink = 5 };
ENGINE_ENUM_NAMES(eJamColor, Default, Green, Blue, Yellow, Red, Pink)

// A piping bag of jam, labelled with its character's glyph, that fills a cake with its colour.
class JamPiping : public Piping {
public:
    JamPiping() { textType = eTextType::Character; }

    eJamColor jamColor = eJamColor::Default;

    eJamColor GetJamColor() const { return jamColor; }

private:
    ENGINE_DERIVED_FIELDS(Piping, jamColor)
};

}  // namespace TB::QL::Lesson::Practise
