#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics/Debug.h"

namespace engine {
class Object;
}

namespace TB::Base {

// The framework's one logger. On at start; owners (named by their type) switch it off and on,
// and it stays on while at least one owner wants it.
class TBLogger {
public:
    static bool IsEnabled();
    static void Enable(const std::string& ownerType);
    static void Disable(const std::string& ownerType);

    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void Log(engine::LogType type, std::string_view message);
    static void Log(std::string_view tag, std::string_view message, const engine::Object* context);
    static void Log(engine::LogType type, std::string_view tag, std::string_view message);
    static void Log(engine::LogType type, std::string_view message, const engine::Object* context);
    static void Log(engine::LogType type, std::string_view tag, std::string_view message, const engine::Object* context);
    static void LogWarning(std::string_view tag, std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view tag, std::string_view message, const engine::Object* context = nullptr);
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);
    static void LogException(std::exception_ptr exception, const engine::Object* context = nullptr);

    static const std::vector<std::string>& ActiveOwnerTypes();
};

}  // namespace TB::Base
