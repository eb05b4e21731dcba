#pragma once

namespace TB::Base {

// Parts of the parental lock that are set up once before use.
class ITBParentsLockInitializable {
public:
    virtual ~ITBParentsLockInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace TB::Base
