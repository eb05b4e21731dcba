#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/math/Vector2.h"

namespace TB::QL::Utils {

// A rolling window of the last few values of a measurement and their mean, to smooth jittery
// per-frame values. Floats and 2-vectors are supported; any other type logs an error and such
// an object answers zero. The window is a ring sized once: appending allocates nothing.
template <class T>
class DataStatistics {
public:
    // The store of one value type, in slot order Setup, Append, Clear, Average.
    template <class V>
    class IDataStatistics {
    public:
        virtual ~IDataStatistics() = default;
        virtual void Setup(int length) = 0;
        virtual void Append(V value) = 0;
        virtual void Clear() = 0;
        virtual V Average() const = 0;
    };

    // At most queueLength values, the newest last; the mean sums them from the oldest.
    template <class V>
    class Window : public IDataStatistics<V> {
    public:
        void Setup(int length) override {
            if (length < 1) {
                engine::Debug::LogError("DataStatistics: a window of " + std::to_string(length) +
                                        " values is too short; it holds 1.");
                length = 1;
            }
            queueLength = length;
            values.assign(static_cast<size_t>(length), V{});
            Clear();
        }
        void Append(V value) override {
            if (count == queueLength) {
                oldest = (oldest + 1) % queueLength;
                --count;
            }
            values[static_cast<size_t>((oldest + count) % queueLength)] = value;
            ++count;
        }
        void Clear() override {
            oldest = 0;
            count = 0;
        }
        // Not a number for an empty window.
        V Average() const override {
            V sum{};
            for (int i = 0; i < count; ++i) sum = sum + values[static_cast<size_t>((oldest + i) % queueLength)];
            return sum / static_cast<float>(count);
        }

    private:
        std::vector<V> values;
        int queueLength = 1;
        int oldest = 0;
        int count = 0;
    };
    using FloatStatistics = Window<float>;
    using Vector2Statistics = Window<engine::Vector2>;

    explicit DataStatistics(int length) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, engine::Vector2>) {
            iData = std::make_unique<Window<T>>();
            iData->Setup(length);
        } else {
            engine::Debug::LogError("DataStatistics: recently " + engine::TypeName(typeid(T)) + " is not supported.");
        }
    }

    void Append(T value) {
        if (iData) iData->Append(value);
    }
    void Clear() {
        if (iData) iData->Clear();
    }
    T Average() const { return iData ? iData->Average() : T{}; }

private:
    std::unique_ptr<IDataStatistics<T>> iData;
};

}  // namespace TB::QL::Utils
