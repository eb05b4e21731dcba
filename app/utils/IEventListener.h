#pragma once

namespace TB::QL::Utils {

// Receives the events of an EventHelper.
template <class T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEvent(T value) = 0;
};

}  // namespace TB::QL::Utils
