#pragma once

namespace TB::QL::Core {

// What a piece of modal UI forbids while it is registered with InputBlocker.
class IInputBlocker {
public:
    virtual ~IInputBlocker() = default;
    virtual bool BlockTap() const = 0;
    virtual bool BlockSwap() const = 0;
};

}  // namespace TB::QL::Core
