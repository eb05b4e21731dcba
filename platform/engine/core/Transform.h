#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a GameObject, and its place in the hierarchy.
class Transform : public Component {
public:
    Transform* parent() const { return _parent; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local
    // values are kept. Refused, with an error, for a parent inside this transform's own
    // subtree, for an object being destroyed or a parent being destroyed, and when the move
    // would activate the object while it is being deactivated (see GameObject).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* parent) const;
    // A descendant by path of child names ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;
    // Makes every child a root; a child that may not move stays (see SetParent).
    void DetachChildren();

    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        Changed(Change::Local);
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        _localRotation = rotation.normalized();
        Changed(Change::Local);
    }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        _localScale = scale;
        Changed(Change::Local);
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return Quaternion::Inverse(rotation()) * direction; }
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);

    // Counts every change of any transform (place, parent, order): caches of world poses (the
    // physics worlds) compare it to know that nothing moved since they last looked.
    static uint64_t changeCount() { return _changeCount; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RectTransform;

    // What a rect transform hears of (it keeps its anchored values in step, and the UI its caches).
    enum class Change : uint8_t { Local, ParentKeepWorld, ParentKeepLocal, Sibling, Active };
    void Changed(Change what) {
        ++_changeCount;
        if (_isRect) RectChanged(what);
    }
    void RectChanged(Change what);  // RectTransform.cpp

    void AttachTo(Transform* parent, int siblingIndex);
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    bool _isRect = false;

    static inline uint64_t _changeCount = 0;
};

}  // namespace engine
