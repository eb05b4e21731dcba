/*
 * Stateless helpers that copy, place, tween and shuffle scene objects, plus one that splits a
 * number into growing parts. The copying helpers instantiate first and then set parent and pose,
 * in an order that depends on whether world or local values are carried over. Tweens that are
 * recorded go through TweenerDestroyHelper against the object they move.
 */
#include "app/utils/CommonUtils.h"

#include "TBFramework/TBBase/Tasks/TBBaseInvokeHelper.h"
#include "app/utils/IRestPose.h"
#include "app/utils/MathTools.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace TB::QL::Utils {

using engine::Transform;
using engine::Vector3;

engine::Coroutine CommonUtils::DelayCall(engine::Component* component, std::function<void()> action, float delay) {
    if (!component) return {};
    return component->StartCoroutine(TB::Base::TBBaseInvokeHelper::DelayRun(
        [action = std::move(action)] {
            if (action) action();
        },
        delay));
}

void CommonUtils::ForEachChild(Transform* transform, const std::function<void(Transform*)>& action, bool includeThis) {
    if (!transform) return;
    if (includeThis) action(transform);
    // Children are visited with includeThis set, so leaving out the root leaves out nothing below
    // it. The action runs on a node before its child count is read, so children it adds there are
    // visited too.
    for (int i = 0; i < transform->childCount(); ++i) ForEachChild(transform->GetChild(i), action, true);
}

void CommonUtils::CopyTransform(Transform* self, Transform* target, bool position, bool rotation, bool scale) {
    if (!self || !target) return;
    if (position) self->SetPosition(target->position());
    if (rotation) self->SetEulerAngles(target->eulerAngles());
    // Position and rotation are world values but scale is local, so the two objects look the same
    // size only when their parents' scales match.
    if (scale) self->SetLocalScale(target->localScale());
}

Transform* CommonUtils::Normalize(Transform* transform) {
    if (!transform) return nullptr;
    transform->SetLocalPosition(Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalScale(Vector3::one());
    return transform;
}

engine::GameObject* CommonUtils::CopyGameObjec(engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    engine::GameObject* copy = engine::Instantiate(templateObject);
    // The parent is set before the pose is copied, so the local scale is applied under the same
    // parent as the template's.
    copy->transform()->SetParent(templateObject->transform()->parent(), true);
    CopyTransform(copy->transform(), templateObject->transform(), true, true, true);
    return copy;
}

engine::GameObject* CommonUtils::CopyOf(engine::GameObject* original, const std::string& templatePath) {
    if (!original) return nullptr;
    Transform* parent = original->transform()->parent();
    const engine::Prefab* prefab = templatePath.empty() ? nullptr : engine::Resources::LoadPrefab(templatePath);
    // An empty path and a template that fails to load both end here, with a plain copy of the
    // original.
    if (!prefab) return engine::Instantiate(original, parent);
    engine::GameObject* copy = prefab->Instantiate(parent);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(original->transform()->localPosition());
    copy->transform()->SetLocalRotation(original->transform()->localRotation());
    copy->transform()->SetLocalScale(original->transform()->localScale());
    copy->SetLayer(original->layer());
    return copy;
}

engine::GameObject* CommonUtils::DoCopyAndJumpTo(engine::GameObject* templateObject, Transform* target, float duration,
                                                 float delay, const Vector3& deltaPos) {
    if (!templateObject || !target) return nullptr;
    engine::GameObject* copy = engine::Instantiate(templateObject);
    Transform* t = copy->transform();
    CopyTransform(t, templateObject->transform(), true, true, true);
    // Keeps the world pose just copied, so the jump starts at the template's place while the
    // tweens run in the space of the target's parent.
    t->SetParent(target->parent(), true);
    const Vector3 to = target->localPosition() + deltaPos;
    // When the last of the five is done, the copy settles under the target.
    auto left = std::make_shared<int>(5);
    // The tweens can outlast either object, so the callback holds references it can test instead
    // of raw pointers.
    engine::Ref<Transform> copyRef(t);
    engine::Ref<Transform> targetRef(target);
    auto finished = [left, copyRef, targetRef, deltaPos] {
        if (--*left > 0 || !copyRef || !targetRef) return;
        copyRef->SetParent(targetRef.get(), true);
        copyRef->SetLocalPosition(deltaPos);
        copyRef->SetLocalRotation(engine::Quaternion::identity());
        copyRef->SetLocalScale(Vector3::one());
    };
    // Each axis has its own tween so that only the height gets the OutBack overshoot. The number
    // of entries must match the counter above: with fewer the copy would never settle, with more
    // it would settle before the last one ended.
    const tween::Tween tweens[] = {
        tween::LocalMoveX(t, to.x, duration),
        tween::LocalMoveZ(t, to.z, duration),
        tween::LocalMoveY(t, to.y, duration).SetEase(tween::Ease::OutBack),
        tween::Rotate(t, target->eulerAngles(), duration),
        tween::Scale(t, target->localScale(), duration),
    };
    for (const auto& jump : tweens) TweenerDestroyHelper::Record(copy, jump.SetDelay(delay), finished);
    return copy;
}

tween::Tween CommonUtils::DoMoveWithOffset(Transform* transform, const Vector3& target, const Vector3& pathOffset,
                                           float duration, tween::Ease ease, bool autoRecord) {
    if (!transform) return tween::Tween();
    const Vector3 from = transform->position();
    // From (0,0,0) to (4,0,0) with offset (0,2,0), the curve passes through (2,2,0).
    const Vector3 middle = (from + target) * 0.5f + pathOffset;
    const Transform* parent = transform->parent();
    // The points are converted once, at the call, so the path moves along with the parent if that
    // moves during the tween.
    auto local = [parent](const Vector3& p) { return parent ? parent->InverseTransformPoint(p) : p; };
    const Vector3 points[] = {local(from), local(middle), local(target)};
    auto move = tween::LocalPath(transform, points, duration, tween::PathType::CatmullRom, 10).SetEase(ease);
    if (autoRecord) TweenerDestroyHelper::Record(transform->gameObject(), move);
    return move;
}

namespace {

// Puts the value before the first entry equal to it, or at the end when there is none.
void InsertBeforeEqual(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    list.insert(it, value);
}

}  // namespace

std::optional<std::vector<int>> CommonUtils::getInCreasingList(int total, int min, int max) {
    if (max < min) {
        engine::Debug::LogError("Input not correct, total=" + std::to_string(total) + ", min=" + std::to_string(min) +
                                ", max=" + std::to_string(max));
        return std::nullopt;
    }
    std::vector<int> parts;
    // A total below one gives an empty list; only a bad range gives no list at all.
    if (total < 1) return parts;
    int left = total;
    int next = min;
    while (true) {
        if (left == next) {
            parts.push_back(next);
            break;
        }
        if (left < next) {
            // What is left is below min only in the first round, since later rounds take a part
            // only if at least min remains. For total 12, min 1, max 3 the parts 1, 2, 3, 4 leave
            // 2, which goes in beside its equal: 1, 2, 2, 3, 4.
            if (left >= min) InsertBeforeEqual(parts, left);
            break;
        }
        // Taking next would leave a rest smaller than min, so the remainder is split differently.
        // With total 6, min 2, max 5, after the first 2 there is 4 left and next is 3; 4 becomes 2
        // and 2, giving 2, 2, 2. When it cannot hold two parts of min, it stays whole: total 5
        // with min 3 gives just 5.
        if (left - next < min) {
            if (left - min >= min) {
                InsertBeforeEqual(parts, left - min);
                InsertBeforeEqual(parts, min);
            } else {
                parts.push_back(left);
            }
            break;
        }
        parts.push_back(next);
        const int taken = next;
        // Growth stops at max + 1, and that size then repeats while enough is left.
        if (next <= max) ++next;
        left -= taken;
        if (left < 1) break;
    }
    return parts;
}

void CommonUtils::SwitchPosition(const std::vector<engine::Component*>& list, bool resetParent) {
    if (list.empty()) return;
    const auto order = MathTools::Shuffle(static_cast<int>(list.size()));
    std::vector<Vector3> positions;
    std::vector<Transform*> parents;
    // All places are read before anything moves; otherwise later entries would pick up positions
    // that were already changed.
    for (const auto* entry : list) {
        positions.push_back(entry ? entry->transform()->position() : Vector3::zero());
        parents.push_back(entry ? entry->transform()->parent() : nullptr);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        Transform* t = list[i]->transform();
        const auto from = static_cast<size_t>(order[i]);
        if (resetParent) t->SetParent(parents[from], true);
        // Set after the parent, as a world position, so the entry lands on the chosen spot under
        // either parent. With order 2, 0, 1 the first entry takes the third one's place.
        t->SetPosition(positions[from]);
        if (auto* item = list[i]->GetComponent<IRestPose>()) item->ResetOriginPos();
    }
}

}  // namespace TB::QL::Utils
