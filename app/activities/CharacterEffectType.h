#pragma once

#include <cstdint>

#include "engine/text/EnumNames.h"

namespace TB::QL::SVGCharacter {

// The decoration sets of a traced stroke; a name is also the last element of its asset's path
// ("CharacterAssets/WritingEffect/General03"), so names are part of the content.
enum class CharacterEffectType : int32_t {
    General01 = 0,
    Effect2 = 1,
    Effect3 = 2,
    Effect4 = 3,
    General02 = 4,
    General03 = 5,
    General04 = 6,
    General05 = 7,
    Effect5 = 8,
    Effect6 = 9,
    OnlyNotice = 10,
    Pinyin01 = 20,
    Pinyin02 = 21,
    Pinyin03 = 22,
    Pinyin04 = 23,
    Pinyin05 = 24,
    Pinyin06 = 25,
    Pinyin07 = 26,
    None = 99,
};
ENGINE_ENUM_NAMES(CharacterEffectType, General01, Effect2, Effect3, Effect4, General02, General03, General04, General05,
                  Effect5, Effect6, OnlyNotice, Pinyin01, Pinyin02, Pinyin03, Pinyin04, Pinyin05, Pinyin06, Pinyin07, None)

}  // namespace TB::QL::SVGCharacter
