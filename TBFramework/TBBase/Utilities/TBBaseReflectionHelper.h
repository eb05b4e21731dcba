#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/StaticState.h"

namespace TB::Base {

// The implementation registry: for each framework interface, the implementations of this
// build in registry order, each with the code unit it belongs to. The optional resource
// "TBAssemblyData" names the units to search, in order; without it only the framework's own
// unit is searched.
class TBBaseReflectionHelper {
public:
    static constexpr const char* FrameworkUnit = "TBFramework";
    static constexpr const char* LogTag = "TBBaseReflectionHelper";

    template <class Interface>
    struct Implementation {
        std::string className;
        std::string unit;
        std::function<std::unique_ptr<Interface>()> create;
    };

    template <class Interface, class Impl>
    static void Register(std::string className, std::string unit = FrameworkUnit) {
        KnownUnits().insert(unit);
        Registry<Interface>().push_back(
            {std::move(className), std::move(unit), [] { return std::unique_ptr<Interface>(std::make_unique<Impl>()); }});
    }

    template <class Interface>
    static std::vector<std::string> GetInterfaceImplementers() {
        std::vector<std::string> names;
        for (const auto* implementation : Implementers<Interface>()) names.push_back(implementation->className);
        return names;
    }

    // One new instance of every implementation, in order.
    template <class Interface>
    static std::vector<std::unique_ptr<Interface>> CreateInstance() {
        std::vector<std::unique_ptr<Interface>> instances;
        for (const auto* implementation : Implementers<Interface>()) instances.push_back(implementation->create());
        return instances;
    }

    template <class Interface>
    struct NamedInstance {
        std::string className;
        std::unique_ptr<Interface> instance;
    };
    // CreateInstance with each instance's class name, for callers that log their choice.
    template <class Interface>
    static std::vector<NamedInstance<Interface>> CreateNamedInstances() {
        std::vector<NamedInstance<Interface>> instances;
        for (const auto* implementation : Implementers<Interface>())
            instances.push_back({implementation->className, implementation->create()});
        return instances;
    }

private:
    template <class Interface>
    static std::vector<Implementation<Interface>>& Registry() {
        static std::vector<Implementation<Interface>> registry;
        static const engine::StaticStateReset reset(std::string("TBBaseReflectionHelper/") + typeid(Interface).name(),
                                           [] { registry.clear(); });
        return registry;
    }

    template <class Interface>
    static std::vector<const Implementation<Interface>*> Implementers() {
        std::vector<const Implementation<Interface>*> found;
        const auto& registry = Registry<Interface>();
        auto appendUnit = [&](const std::string& unit) {
            for (const auto& implementation : registry)
                if (implementation.unit == unit) found.push_back(&implementation);
        };
        std::vector<std::string> units;
        if (!TryGetRuntimeAssemblies(units)) {
            appendUnit(FrameworkUnit);
            return found;
        }
        for (const auto& unit : units) {
            if (!KnownUnits().count(unit)) {
                ReportUnknownUnit(unit);
                appendUnit(FrameworkUnit);
                return found;
            }
            appendUnit(unit);
        }
        return found;
    }

    // Loads "TBAssemblyData" once it exists; answers false while it is not loaded.
    static bool TryGetRuntimeAssemblies(std::vector<std::string>& units);
    static void ReportUnknownUnit(const std::string& unit);
    static std::set<std::string>& KnownUnits();
};

}  // namespace TB::Base
