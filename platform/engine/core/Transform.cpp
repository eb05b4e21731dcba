/*
 * Keeps transforms in their hierarchy and works out their world poses. Only local values are
 * stored, so world positions, rotations, scales and matrices are computed afresh by walking up the
 * parents, and the world setters convert back into the parent's space. A transform without a
 * parent is listed among its scene's roots, which the Runtime holds, so the sibling code has to
 * handle two kinds of list. Changes of pose, parent or order end in Changed, which raises the
 * shared change count and informs rect transforms.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"
#include "engine/text/Split.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

// The walk starts at this transform, so it counts as a child of itself; a null parent gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

// Every refusal comes before the first change, so a refused move leaves hierarchy and pose as they
// were.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject* go = gameObject();
    // This also catches a transform made its own parent. A loop in the parent chain would keep
    // root() and the world getters from ever finishing.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + parent->gameObject()->name() + "' the parent of '" + go->name() +
                        "': it is inside that object's own hierarchy.");
        return;
    }
    if (go->_destroying) {
        Debug::LogError("Cannot change the parent of '" + go->name() + "' while it is being destroyed.");
        return;
    }
    if (parent && parent->gameObject()->_destroying) {
        Debug::LogError("Cannot make '" + parent->gameObject()->name() + "' the parent of '" + go->name() +
                        "' while it is being destroyed; give it a parent that stays.");
        return;
    }
    // True when the move itself would switch the object on: it is active in its own right, held
    // inactive by an ancestor, and going under an active parent or to the roots.
    const bool activates = go->_activeSelf && !go->_activeInHierarchy && (!parent || parent->gameObject()->_activeInHierarchy);
    if (activates && go->_deactivating) {
        Debug::LogError("Cannot move '" + go->name() +
                        "' under an active parent while it is being deactivated (from OnDisable); move it later, "
                        "from Start, Update or a routine.");
        return;
    }
    // World values hang on the old parent chain, so they have to be read before the detach.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int sceneHandle = go->scene().handle();

    DetachFromParent();
    if (parent) {
        AttachTo(parent, -1);
    } else {
        Runtime::Current()->AddRoot(go, sceneHandle);
    }

    if (worldPositionStays) {
        // The setters convert through _parent, so they must run after the new parent is attached.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (_parent) {
            const Vector3 parentScale = _parent->lossyScale();
            // Undoes lossyScale axis by axis: a world scale of 6 under a parent scale of 2 becomes
            // a local 3. An axis the parent scales by 0 keeps the world value rather than dividing
            // by zero.
            auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
            _localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z));
        } else {
            _localScale = worldScale;
        }
    }
    // Runs once parent and pose are final, since the active state now follows from the new parent.
    go->UpdateActiveInHierarchy();
    Changed(worldPositionStays ? Change::ParentKeepWorld : Change::ParentKeepLocal);
}

// Does not take the transform out of its former list; the caller detaches first. A negative or too
// large index appends.
void Transform::AttachTo(Transform* parent, int siblingIndex) {
    _parent = parent;
    auto& siblings = parent->_children;
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(siblings.size())) {
        siblings.push_back(this);
    } else {
        siblings.insert(siblings.begin() + siblingIndex, this);
    }
}

// Leaves the transform in no list at all, so the caller must follow with AttachTo or AddRoot.
void Transform::DetachFromParent() {
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else {
        Runtime::Current()->RemoveRoot(gameObject());
    }
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const auto* scene = Runtime::Current()->FindScene(gameObject()->_sceneHandle);
    if (!scene) return 0;
    auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
    return static_cast<int>(it - scene->roots.begin());
}

// The index counts positions after the item has been taken out. In A, B, C, moving A to 1 gives B,
// A, C; moving it to 9 clamps to 2 and gives B, C, A.
void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (auto* scene = Runtime::Current()->FindScene(gameObject()->_sceneHandle)) {
        move(scene->roots, gameObject());
    }
    Changed(Change::Sibling);
}

// Both values lie past the end once the item is removed, and the clamp brings them down to the
// last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 1 << 30); }

// Goes down one level per name and takes the first child that matches, without trying later
// children of the same name. Empty parts are skipped, so "Panel//Button" equals "Panel/Button".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    for (const auto part : Split(path, "/", SplitEmpty::Skip)) {
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (!current) break;
    }
    // A path without any names never leaves this transform, and that counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    // A copy, because SetParent erases each child from _children during the loop.
    const auto children = _children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetParent(nullptr, true);
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    _localPosition = _parent ? _parent->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
    Changed(Change::Local);
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from piling up over repeated turns.
    _localRotation = (_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation).normalized();
    Changed(Change::Local);
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

// Nothing is cached: each call rebuilds the matrix of every ancestor, so the cost grows with
// depth.
Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self space applies rotation but not scale, so the distance moved in world units equals the
    // length given.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    // With the axis brought into world space, both cases can share the left multiplication below.
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

}  // namespace engine
