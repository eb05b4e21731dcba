#pragma once

#include <optional>

#include "engine/text/Json.h"

namespace TB::Base {

class TBBaseCloneHelper {
public:
    // A deep copy through the record's serialised form: what is not serialised is not copied.
    template <class T>
    static T CloneByXmlSerialization(const T& source) {
        T copy{};
        engine::Json::FromJson(engine::Json::ToJson(source), copy);
        return copy;
    }
};

}  // namespace TB::Base
