/*
 * Names the held type by using the variant's index in a table.
 */
#include "android/AndroidValue.h"

#include <iterator>

namespace android {

const char* AndroidValueTypeName(const AndroidValue& value) {
    static constexpr const char* names[] = {"null", "boolean", "int", "long", "float", "double", "String", "String[]"};
    // Checks the count only; the order must be kept by hand.
    static_assert(std::size(names) == std::variant_size_v<AndroidValue>);
    return names[value.index()];
}

}  // namespace android
