#pragma once

namespace TB::QL::CharacterLibrary {

// The library's filter tabs, in tab order.
enum class Filter { All = 0, Unlearned = 1, Learned = 2, Mastered = 3, Warning = 4, Important = 5 };

}  // namespace TB::QL::CharacterLibrary
