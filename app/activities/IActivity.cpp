/*
 * Turns an activity's runtime type into a readable name, either full with dots or short.
 */
#include "app/activities/IActivity.h"

#include <typeinfo>

#include "engine/diagnostics/TypeName.h"

namespace TB::QL::Core {

std::string IActivity::FullTypeName(const IActivity& activity) {
    std::string name = engine::TypeName(typeid(activity));
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A double colon becomes one dot and the extra step skips its second half: "A::B" gives
        // "A.B".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string IActivity::ShortTypeName(const IActivity& activity) { return engine::ShortTypeName(typeid(activity)); }

}  // namespace TB::QL::Core
