/*
 * Turns a stroke kind into its name through a table indexed by the enum's value, so the table must
 * keep StrokeName's order.
 */
#include "app/data/SVGCharacterData.h"

#include <array>

namespace TB::QL::SVGCharacter {

const char* ToString(StrokeName name) {
    static constexpr std::array<const char*, 33> names{"None", "提", "弯钩", "斜钩", "卧钩", "竖弯", "横折折", "横折钩", "横撇", "横折弯钩", "竖折折钩", "横折提", "横折折撇", "横撇弯钩", "横折弯", "横折折折", "捺", "横", "竖", "撇", "点", "横折", "横钩", "竖折", "竖提", "竖钩", "撇点", "撇折", "竖折折", "竖弯钩", "横折折折钩", "竖折撇", "横斜钩"};
    // A negative value wraps to a huge index and also yields "None".
    const auto index = static_cast<std::size_t>(name);
    return index < names.size() ? names[index] : names[0];
}

}  // namespace TB::QL::SVGCharacter
