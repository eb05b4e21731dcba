#include "TBFramework/TBBase/Build/IPlatform.h"

#include <array>
#include <utility>

namespace TB::Base::Runtime::Platforms {
namespace {

using Factory = std::shared_ptr<const IPlatform> (*)();

#define TB_BASE_PLATFORM_FACTORY(name) \
    std::pair<std::string_view, Factory>{name::ClassName, []() -> std::shared_ptr<const IPlatform> { return std::make_shared<const name>(); }},
constexpr std::array Factories = {TB_BASE_PLATFORM_MARKERS(TB_BASE_PLATFORM_FACTORY)};
#undef TB_BASE_PLATFORM_FACTORY

#define TB_BASE_PLATFORM_NAME(name) name::ClassName,
constexpr std::array Names = {TB_BASE_PLATFORM_MARKERS(TB_BASE_PLATFORM_NAME)};
#undef TB_BASE_PLATFORM_NAME

}  // namespace

std::shared_ptr<const IPlatform> IPlatform::Create(std::string_view className) {
    for (const auto& [name, factory] : Factories) {
        if (name == className) return factory();
    }
    return nullptr;
}

std::span<const std::string_view> IPlatform::ClassNames() { return Names; }

}  // namespace TB::Base::Runtime::Platforms
