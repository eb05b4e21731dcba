#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace engine::ui {

// Sends a UI event to the components that handle it. A handler that throws is logged and the
// others still run.
class ExecuteEvents {
public:
    // Every active, enabled component of `target` that is a `Handler` gets the event; true when
    // there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*function)(Data&)) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Handler*> handlers;
        Collect(target, handlers);
        for (Handler* handler : handlers) CatchAndLog([&] { (handler->*function)(data); });
        return !handlers.empty();
    }

    // From `root` up its hierarchy, the first object that handles the event gets it; answers
    // that object, or none.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*function)(Data&)) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute(target, data, function);
        return target;
    }

    // The first object from `root` up that handles the event, or none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandleEvent(GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (dynamic_cast<Handler*>(component) && ShouldSendTo(component)) return true;
        }
        return false;
    }

private:
    static bool ShouldSendTo(Component* component) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        return !behaviour || behaviour->isActiveAndEnabled();
    }

    template <class Handler>
    static void Collect(GameObject* target, std::vector<Handler*>& out) {
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler && ShouldSendTo(component)) out.push_back(handler);
        }
    }
};

}  // namespace engine::ui
