#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/math/Color.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

// Copying, moving and laying out objects, for the play code of every area.
class CommonUtils {
public:
    // On the component: waits `delay` seconds of game time, then runs the action (when given);
    // it dies with the component's object.
    static engine::Coroutine DelayCall(engine::Component* component, std::function<void()> action, float delay);
    // The transform itself when includeThis, then every descendant depth first (each child in
    // order, followed at once by its own descendants).
    static void ForEachChild(engine::Transform* transform, const std::function<void(engine::Transform*)>& action,
                             bool includeThis);
    // The target's world position, world Euler angles and local scale, each when its flag is set.
    static void CopyTransform(engine::Transform* self, engine::Transform* target, bool position, bool rotation,
                              bool scale);
    // Local position and rotation zero, local scale one.
    static engine::Transform* Normalize(engine::Transform* transform);
    // A copy under the template's parent with its pose.
    static engine::GameObject* CopyGameObjec(engine::GameObject* templateObject);
    // A new copy of `original` under its parent, at its local pose and layer: built from the
    // template when one is given and registered (UI objects cannot be copied component by
    // component), else copied from the original.
    static engine::GameObject* CopyOf(engine::GameObject* original, const std::string& templatePath);
    // A copy of the template jumps (after the delay, in `duration` seconds) to the target's
    // local pose plus deltaPos under the target's parent, and then settles under the target at
    // deltaPos, upright, at scale one. The copy is answered at once.
    static engine::GameObject* DoCopyAndJumpTo(engine::GameObject* templateObject, engine::Transform* target,
                                               float duration, float delay, const engine::Vector3& deltaPos);
    // Along a Catmull-Rom curve from where it is to the target, through the midpoint moved by
    // pathOffset, in its parent's space.
    static tween::Tween DoMoveWithOffset(engine::Transform* transform, const engine::Vector3& target,
                                         const engine::Vector3& pathOffset, float duration, tween::Ease ease,
                                         bool autoRecord);
    // The colour of a renderer (anything with color() and SetColor()) to `colour` over the
    // duration; with autoRecord recorded on its object with the callback as its finish.
    template <class Renderer>
    static tween::Tween TweenColor(Renderer* renderer, const engine::Color& colour, float duration, bool autoRecord,
                                   std::function<void()> callback = {}) {
        if (!renderer) return tween::Tween();
        auto t = tween::To([renderer] { return renderer->color(); },
                           [renderer](engine::Color c) { renderer->SetColor(c); }, colour, duration)
                     .SetTarget(renderer);
        if (autoRecord) TweenerDestroyHelper::Record(renderer->gameObject(), t, std::move(callback));
        return t;
    }
    // Prepares each listener (an interaction behaviour: anything with DoInitialize); an empty
    // entry logs an error naming debugInfo.
    template <class Listeners>
    static void DoMultiInitialize(const Listeners& listeners, const std::string& debugInfo) {
        for (auto* listener : listeners) {
            if (!listener) {
                engine::Debug::LogError("FinishListener: there is a null reference on " + debugInfo);
                continue;
            }
            listener->DoInitialize();
        }
    }
    // Starts each listener's interaction (anything with StartInteract) without callback; empty
    // entries are skipped.
    template <class Listeners>
    static void DoMultiStartInteract(const Listeners& listeners) {
        for (auto* listener : listeners) {
            if (listener) listener->StartInteract(nullptr);
        }
    }
    // Splits total into parts that start at min and grow by one per part (up to max + 1); a total
    // below min gives none, max below min nothing (and an error line).
    static std::optional<std::vector<int>> getInCreasingList(int total, int min, int max);
    // Keeps `list` at exactly num components: copies of the template's object are added (under
    // its parent when copyParent, at its pose when copyTransform) and entries from num on are
    // destroyed, each after beforeDelete.
    template <class T>
    static void RefreshRendererList(int num, T* templateComponent, std::vector<T*>& list,
                                    const std::function<void(T*)>& beforeDelete, bool copyParent, bool copyTransform);
    // Shuffles the world positions (and with resetParent the parents) of the entries among them;
    // an entry that keeps a rest pose (IRestPose, a lesson's drag item) takes its new place as it.
    static void SwitchPosition(const std::vector<engine::Component*>& list, bool resetParent);
};

template <class T>
void CommonUtils::RefreshRendererList(int num, T* templateComponent, std::vector<T*>& list,
                                      const std::function<void(T*)>& beforeDelete, bool copyParent,
                                      bool copyTransform) {
    const size_t wanted = static_cast<size_t>(std::max(0, num));
    const size_t count = std::max(list.size(), wanted);
    std::vector<T*> surplus;
    for (size_t i = 0; i < count; ++i) {
        if (i >= list.size()) {
            if (!templateComponent) {
                engine::Debug::LogError("RefreshRendererList: there is no template to copy.");
                break;
            }
            auto* templateTransform = templateComponent->transform();
            engine::GameObject* copy = engine::Instantiate(templateComponent->gameObject(),
                                                           copyParent ? templateTransform->parent() : nullptr, true);
            if (copyTransform) {
                copy->transform()->SetPosition(templateTransform->position());
                copy->transform()->SetRotation(templateTransform->rotation());
                copy->transform()->SetLocalScale(templateTransform->localScale());
            }
            T* component = copy->GetComponent<T>();
            if (!component) {
                engine::Debug::LogError("RefreshRendererList: the copy of '" + templateComponent->gameObject()->name() +
                                        "' has no " + engine::TypeName(typeid(T)) + ".");
                engine::Destroy(copy);
                break;
            }
            list.push_back(component);
        } else if (i >= wanted) {
            surplus.push_back(list[i]);
        }
    }
    for (T* entry : surplus) {
        if (!entry) continue;
        if (beforeDelete) beforeDelete(entry);
        engine::Destroy(entry->gameObject());
    }
    if (list.size() > wanted) list.resize(wanted);
}

}  // namespace TB::QL::Utils
