#pragma once

#include <string>

namespace TB::QL::Lesson {

// An activity that plays a list of characters given as text (their ids, as the content writes
// them), handed over by the loader that places it.
class ICharacterIDList {
public:
    virtual ~ICharacterIDList() = default;
    virtual const std::string& CharacterIDListStr() const = 0;
    virtual void SetCharacterIDListStr(std::string ids) = 0;
};

}  // namespace TB::QL::Lesson
