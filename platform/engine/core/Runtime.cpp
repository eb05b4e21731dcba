/*
 * Drives a world of GameObjects one frame at a time: it owns the objects, scenes, behaviour lists
 * and routine scheduler, and Step runs the phases in order over them. Destroys, scene operations
 * and first-time Start calls are queued and carried out in their own phase, so callbacks can
 * request them at any point in a frame. Lists that callbacks may change are swapped out, copied or
 * walked to a fixed count first, with null marking a removed entry until the pass is over.
 * RunLoop, RunFor and RunUntil only decide how often Step is called and with what delta.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/DebugCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Slack in seconds when RunDestroys compares times, so a sum of frame deltas that rounds slightly
// short does not cost an extra frame. An object due at 1.5 already goes at 1.499995.
constexpr double DueTolerance = 1e-5;
constexpr const char* DontDestroyOnLoadSceneName = "DontDestroyOnLoad";
// Negative, so it cannot collide with a slot handle, which is positive; FindScene answers it
// before it decodes any bits.
constexpr int DontDestroyOnLoadHandle = -1;

// Scene handles: the slot index plus one in the low bits, the slot's generation above them, so
// a handle is never 0 and stays a positive int.
constexpr int SceneIndexBits = 10;
// 1023 with 10 index bits: the low bits hold index + 1, so slots 0 to 1022 fit and a low part of 0
// stays invalid. Generations stay below 2^21, which keeps the sign bit clear.
constexpr uint32_t SceneIndexLimit = (1u << SceneIndexBits) - 1;
constexpr uint32_t SceneGenerationLimit = 1u << (31 - SceneIndexBits);

// Slot 2 in generation 3 gives 3 * 1024 + 3 = 3075. FindScene reverses it: 3075 & 1023 is 3, less
// one is slot 2, and 3075 >> 10 is generation 3.
int SceneHandle(uint32_t index, uint32_t generation) {
    return static_cast<int>((generation << SceneIndexBits) | (index + 1));
}

// Roots made while their scene unloads (by OnDestroy) go with it, in further passes; a scene
// that keeps making them is left after this many.
constexpr int MaxUnloadPasses = 8;
}  // namespace

// The runtime created last. An older one that is destroyed later must leave this pointer and the
// active scheduler alone, hence the comparisons in the destructor.
Runtime* Runtime::_current = nullptr;

// The scheduler is published before anything else is set up, since waits and Coroutine handles
// reach it through detail::activeScheduler. The first scene is written straight into _activeScene,
// so no activeSceneChanged event is raised for it.
Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _scheduler(std::make_unique<detail::Scheduler>()) {
    if (_current) Debug::LogError("A second Runtime was created while one is running; the newer one takes over.");
    _current = this;
    detail::activeScheduler = _scheduler.get();
    Time::Reset(_options.realTimeClock);
    if (!_options.dataPath.empty()) Application::SetPersistentDataPath(_options.dataPath.string());
    Application::SetIsPlaying(true);
    _dontDestroyOnLoad.handle = DontDestroyOnLoadHandle;
    _dontDestroyOnLoad.name = DontDestroyOnLoadSceneName;
    _dontDestroyOnLoad.isLoaded = true;
    // Objects made before the first scene load live in an untitled scene, as in an editor.
    _activeScene = CreateScene("Untitled")->handle;
}

Runtime::~Runtime() {
    // Routines first, so no frame outlives the objects it points at. A fresh scheduler stays
    // while the objects go, for destructors that still stop routines.
    auto routines = std::exchange(_scheduler, std::make_unique<detail::Scheduler>());
    // Published before the old scheduler goes, so a destructor run by routines.reset() that
    // reaches for the active scheduler finds the fresh one.
    if (_current == this) detail::activeScheduler = _scheduler.get();
    routines.reset();
    // The lists and the start queue hold plain pointers to behaviours, so they are emptied before
    // the objects behind them are freed.
    for (auto& list : _behaviourLists) list.items.clear();
    _startQueue.clear();
    // From here DestroyNow refuses work: it would swap and pop entries of _objects while the loop
    // below pops them too.
    _tearingDown = true;
    while (!_objects.empty()) _objects.pop_back();
    // Cleared before the scheduler is freed, so Coroutine::IsRunning answers false from here on
    // instead of asking a scheduler that is gone.
    if (_current == this) detail::activeScheduler = nullptr;
    _scheduler.reset();
    detail::TrimObjectPools();
    Application::SetIsPlaying(false);
    if (_current == this) _current = nullptr;
}

// User callbacks go through here so that one that throws is logged and the rest of the frame or
// teardown still runs.
template <class F>
void Runtime::Guard(F&& f) {
    CatchAndLog(std::forward<F>(f));
}

// --- World -----------------------------------------------------------------------------------

GameObject* Runtime::NewGameObject(std::string name, Transform* parent) {
    // The scene only matters for a root; a child is found through its parent and stands in no
    // scene's root list.
    int sceneHandle = TargetSceneForNewObjects();
    // DestroyGameObjectNow has collected its subtree before the callbacks run. A child attached
    // now would be missing from that list and outlive its parent, so it becomes a root in the
    // parent's scene.
    if (parent && parent->gameObject()->_destroying) {
        Debug::LogError("GameObject '" + name + "' can't be made a child of '" + parent->gameObject()->name() +
                        "' while that is being destroyed; it was made a root object instead. Give it a parent "
                        "that stays.");
        sceneHandle = parent->gameObject()->scene().handle();
        parent = nullptr;
    }
    auto go = detail::MakePooled<GameObject>();
    GameObject* raw = go.get();
    raw->SetName(std::move(name));
    auto transform = detail::MakePooled<Transform>();
    transform->EngineState().gameObject = raw;
    // Set by hand because the Transform is put in place directly. OnDestroy is only sent to
    // components that have this flag.
    transform->EngineState().awoken = true;
    raw->_transform = transform.get();
    raw->_components.emplace_back(transform.release());
    // The object's own position in _objects, taken before the push. DestroyGameObjectNow uses it
    // to remove the entry without a search and must keep it right for the entry it moves.
    raw->_registryIndex = _objects.size();
    _objects.push_back(std::move(go));
    if (parent) {
        raw->_transform->AttachTo(parent, -1);
        raw->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        AddRoot(raw, sceneHandle);
        raw->_activeInHierarchy = true;
    }
    return raw;
}

// While a scene's builder runs, new objects go to that scene, although CompleteLoad makes it the
// active one only after the builder has returned.
int Runtime::TargetSceneForNewObjects() const { return _buildingScene != 0 ? _buildingScene : _activeScene; }

// Null for 0, for other negative handles, for a slot that does not exist and for a scene already
// freed, so a stale handle held by a caller is harmless to look up.
Runtime::SceneData* Runtime::FindScene(int handle) {
    if (handle == DontDestroyOnLoadHandle) return &_dontDestroyOnLoad;
    if (handle <= 0) return nullptr;
    // A low part of 0 wraps to the largest uint32_t here, and the size check below turns it away.
    // Handle 1024 is such a case.
    const uint32_t index = (static_cast<uint32_t>(handle) & SceneIndexLimit) - 1;
    const uint32_t generation = static_cast<uint32_t>(handle) >> SceneIndexBits;
    if (index >= _sceneSlots.size()) return nullptr;
    auto& slot = _sceneSlots[index];
    // FreeScene raises the generation, so a handle to the slot's former scene no longer matches
    // once the slot is reused.
    return slot.generation == generation ? slot.data.get() : nullptr;
}

const Runtime::SceneData* Runtime::FindScene(int handle) const {
    return const_cast<Runtime*>(this)->FindScene(handle);
}

// An unknown or unloaded scene falls back to the active one. A scene in the middle of unloading
// still counts as loaded, so roots made by its OnDestroy calls join it and UnloadScene picks them
// up in a further pass.
void Runtime::AddRoot(GameObject* go, int sceneHandle, int index) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene || !scene->isLoaded) scene = FindScene(_activeScene);
    if (!scene) scene = &_dontDestroyOnLoad;  // no scene at all: keep the object reachable
    go->_sceneHandle = scene->handle;
    auto& roots = scene->roots;
    // A negative index, or one past the end, appends; an index equal to the size goes through
    // insert with the same result.
    if (index < 0 || index > static_cast<int>(roots.size())) {
        roots.push_back(go);
    } else {
        roots.insert(roots.begin() + index, go);
    }
}

void Runtime::RemoveRoot(GameObject* go) {
    if (SceneData* scene = FindScene(go->_sceneHandle)) std::erase(scene->roots, go);
    // 0 names no scene, so a second call finds no list and changes nothing.
    go->_sceneHandle = 0;
}

// Null when all 1023 slots are in use, so a caller that may hit the limit has to check. SceneData
// sits behind a unique_ptr, and pointers to it stay valid when the slot table grows.
Runtime::SceneData* Runtime::CreateScene(std::string name) {
    uint32_t index;
    if (!_freeSceneSlots.empty()) {
        index = _freeSceneSlots.back();
        _freeSceneSlots.pop_back();
    } else if (_sceneSlots.size() < SceneIndexLimit) {
        index = static_cast<uint32_t>(_sceneSlots.size());
        _sceneSlots.emplace_back();
    } else {
        Debug::LogError("Scene '" + name + "' can't be loaded: " + std::to_string(SceneIndexLimit) +
                        " scenes are loaded already; unload some first.");
        return nullptr;
    }
    auto& slot = _sceneSlots[index];
    slot.data = std::make_unique<SceneData>();
    slot.data->handle = SceneHandle(index, slot.generation);
    slot.data->name = std::move(name);
    slot.data->isLoaded = true;
    _loadedScenes.push_back(slot.data->handle);
    return slot.data.get();
}

// Ends the life of every SceneData pointer and handle for this scene. The DontDestroyOnLoad scene
// has no slot and is left alone.
void Runtime::FreeScene(int handle) {
    if (!FindScene(handle) || handle == DontDestroyOnLoadHandle) return;
    std::erase(_loadedScenes, handle);
    const uint32_t index = (static_cast<uint32_t>(handle) & SceneIndexLimit) - 1;
    auto& slot = _sceneSlots[index];
    slot.data.reset();
    // Wraps to 1 rather than to the limit, which would shift into the sign bit of the handle:
    // after generation 2097151 comes 1.
    if (++slot.generation == SceneGenerationLimit) slot.generation = 1;
    _freeSceneSlots.push_back(index);
}

// Scenes in the order they were loaded, with the DontDestroyOnLoad roots last.
std::vector<GameObject*> Runtime::AllRoots() const {
    std::vector<GameObject*> roots;
    for (const int handle : _loadedScenes) {
        // Not checked for null: a handle is taken out of _loadedScenes before its slot is emptied.
        const SceneData* scene = FindScene(handle);
        if (scene->isLoaded) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    }
    roots.insert(roots.end(), _dontDestroyOnLoad.roots.begin(), _dontDestroyOnLoad.roots.end());
    return roots;
}

// --- Behaviours ------------------------------------------------------------------------------

void Runtime::OnBehaviourEnabled(Behaviour* behaviour) {
    // A behaviour that has not started joins no update list yet. RunStarts calls this method again
    // once started is set, and that second call does the joining.
    if (!behaviour->EngineState().started) {
        // Disabled and enabled again before its Start, a behaviour keeps the place it already has
        // in the queue.
        if (!behaviour->EngineState().inStartQueue) {
            behaviour->EngineState().inStartQueue = true;
            behaviour->EngineState().startInProcessing = false;
            behaviour->StartSlot() = static_cast<int32_t>(_startQueue.size());
            _startQueue.push_back(behaviour);
        }
        return;
    }
    for (int list = 0; list < detail::BehaviourListCount; ++list) {
        // One bit per list: a mask of 5 (binary 101) means lists 0 and 2. An index of 0 or more
        // means it is already in that list, so enabling twice adds no second entry.
        if (!(behaviour->EngineState().lists & (1u << list)) || behaviour->ListIndex(list) >= 0) continue;
        auto& items = _behaviourLists[list].items;
        behaviour->ListIndex(list) = static_cast<int32_t>(items.size());
        items.push_back(behaviour);
    }
}

void Runtime::OnBehaviourDisabled(Behaviour* behaviour) {
    if (!behaviour->EngineState().started) return;  // in no list yet; the first slot is its start slot
    for (int list = 0; list < detail::BehaviourListCount; ++list) {
        int32_t& index = behaviour->ListIndex(list);
        if (index < 0) continue;
        // The entry becomes null instead of being erased, because RunBehaviours may be walking
        // this list right now and the other behaviours' stored indices must stay right.
        // CompactBehaviourList closes the gap later.
        _behaviourLists[list].items[static_cast<size_t>(index)] = nullptr;
        _behaviourLists[list].hasGaps = true;
        index = -1;
    }
}

// Has to run before a behaviour is freed: it removes the plain pointers that the update lists and
// both start queues may hold.
void Runtime::ForgetBehaviour(Behaviour* behaviour) {
    OnBehaviourDisabled(behaviour);
    if (behaviour->EngineState().inStartQueue) {
        // A world that is never stepped (a tool, a benchmark) keeps queueing: no scan of the queue.
        auto& queue = behaviour->EngineState().startInProcessing ? _startProcessing : _startQueue;
        // A slot of -1 turns into a huge size_t and fails the bounds check. The entry is also
        // compared with the behaviour, so another one's place is not wiped.
        const auto slot = static_cast<size_t>(behaviour->StartSlot());
        if (slot < queue.size() && queue[slot] == behaviour) queue[slot] = nullptr;
        behaviour->EngineState().inStartQueue = false;
        behaviour->StartSlot() = -1;
    }
}

void Runtime::RunStarts() {
    // Behaviours enabled by a Start call go into the now empty _startQueue and get their own Start
    // in the next frame.
    _startProcessing.swap(_startQueue);
    for (Behaviour* behaviour : _startProcessing)
        if (behaviour) behaviour->EngineState().startInProcessing = true;
    for (size_t i = 0; i < _startProcessing.size(); ++i) {
        Behaviour* behaviour = _startProcessing[i];
        if (!behaviour) continue;
        behaviour->EngineState().inStartQueue = false;
        // Checked before the slot is reset: a started behaviour uses the same storage for its
        // first list index, and writing -1 would lose its place in that list.
        if (behaviour->EngineState().started) continue;
        behaviour->StartSlot() = -1;
        if (!behaviour->EngineState().enabledState) continue;  // re-queued when enabled again
        // Set before the call below, which would otherwise queue the behaviour again instead of
        // adding it to its lists. Joining now also means its first Update comes in the same frame
        // as Start, and a Start that throws is not repeated.
        behaviour->EngineState().started = true;
        OnBehaviourEnabled(behaviour);
        Guard([behaviour] { behaviour->Start(); });
    }
    _startProcessing.clear();
}

template <detail::BehaviourList list, void (Behaviour::*Method)()>
void Runtime::RunBehaviours() {
    auto& behaviours = _behaviourLists[static_cast<int>(list)];
    // Behaviours enabled during this pass are appended and wait for the next one.
    const size_t count = behaviours.items.size();
    // Indexed, not iterated: a method that enables other behaviours can make the vector
    // reallocate.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours.items[i];
        // Null when it was disabled or destroyed, possibly by a behaviour earlier in this same
        // pass.
        if (!behaviour) continue;
        try {
            (behaviour->*Method)();
        } catch (...) {
            // Caught per behaviour, so one that throws does not cost the ones after it their turn.
            Debug::LogException(std::current_exception());
        }
    }
    // Only after the loop, since closing gaps moves entries that the loop has yet to reach.
    if (behaviours.hasGaps) CompactBehaviourList(static_cast<int>(list));
}

// Keeps the order of the remaining behaviours and rewrites their stored indices. [A, null, B]
// becomes [A, B], and B's index goes from 2 to 1.
void Runtime::CompactBehaviourList(int list) {
    auto& items = _behaviourLists[list].items;
    size_t write = 0;
    for (size_t read = 0; read < items.size(); ++read) {
        Behaviour* behaviour = items[read];
        if (!behaviour) continue;
        behaviour->ListIndex(list) = static_cast<int32_t>(write);
        items[write++] = behaviour;
    }
    items.resize(write);
    _behaviourLists[list].hasGaps = false;
}

// --- Lifetime --------------------------------------------------------------------------------

void Runtime::RequestDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    // An object with a delay is not marked yet: it lives on as usual until it is due.
    if (delaySeconds <= 0) object->EngineState().destroyRequested = true;
    // Queued by anchor, not by pointer, because the object may be destroyed some other way before
    // its time; RunDestroys then finds the anchor's object null and skips it. A negative delay
    // counts as 0.
    _destroys.push_back({object->GetAnchor(), Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void Runtime::RunDestroys() {
    // Destroys requested by an OnDestroy during this pass land in the emptied _destroys and wait
    // for the next frame, as do the entries that are not due yet.
    _destroysProcessing.swap(_destroys);
    const double now = Time::timeAsDouble();
    for (auto& pending : _destroysProcessing) {
        if (!pending.anchor->object) continue;
        if (pending.due > now + DueTolerance) {
            _destroys.push_back(std::move(pending));
            continue;
        }
        DestroyNow(pending.anchor->object);
    }
    _destroysProcessing.clear();
}

// Dispatches on the actual type; an object that is neither a GameObject nor a Component is left as
// it is.
void Runtime::DestroyNow(Object* object) {
    // The registry is being emptied: a destroy now would move its entries under the loop.
    ENGINE_DCHECK(!_tearingDown, "'" + object->name() +
                                     "' was destroyed from a destructor while the world is torn down; destroy it "
                                     "from OnDestroy instead");
    if (_tearingDown) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(component);
    }
}

void Runtime::DestroyGameObjectNow(GameObject* go) {
    // The whole subtree is marked below, so an OnDestroy that destroys its own object, a child or
    // the top again ends here.
    if (go->_destroying) return;
    const TreeChange change(*this);
    std::vector<GameObject*> subtree;
    go->VisitDepthFirst(true, [&subtree](const GameObject* g) {
        subtree.push_back(const_cast<GameObject*>(g));
        return true;
    });
    // Every object is marked before the first callback, so NewGameObject already turns down each
    // of them as a parent.
    for (GameObject* g : subtree) {
        g->_destroying = true;
        g->EngineState().destroyRequested = true;
    }
    if (go->_activeInHierarchy) go->Deactivate();
    // All callbacks run before anything is freed, so an OnDestroy can still reach the other
    // objects of its subtree.
    for (GameObject* g : subtree) {
        // The size is read again each round, because a callback may add components to the object.
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* component = g->_components[i].get();
            component->StopAllCoroutines();
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) ForgetBehaviour(behaviour);
            // A component that did not get its Awake gets no OnDestroy either.
            if (component->EngineState().awoken) Guard([component] { component->OnDestroy(); });
        }
    }
    // Only the top needs detaching; everything below it is freed with it.
    go->_transform->DetachFromParent();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        const size_t index = g->_registryIndex;
        ENGINE_DCHECK(index < _objects.size() && _objects[index].get() == g,
                      "Runtime: '" + g->name() + "' is not where the object registry says it is");
        // The last entry fills the hole, so removal does not depend on the size of the world. With
        // five objects and index 1, entry 4 moves to 1 and its _registryIndex is updated to match.
        auto owned = std::move(_objects[index]);
        if (index + 1 != _objects.size()) {
            _objects[index] = std::move(_objects.back());
            _objects[index]->_registryIndex = index;
        }
        _objects.pop_back();
        // Freed only once the registry is consistent again, so code run by the destructor does not
        // meet a half-moved entry.
        owned.reset();
    }
}

void Runtime::DestroyComponentNow(Component* component) {
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Can't destroy the Transform of '" + component->gameObject()->name() +
                        "'; destroy the GameObject instead.");
        // RequestDestroy may have marked it already; the mark is taken back because the Transform
        // stays.
        component->EngineState().destroyRequested = false;
        return;
    }
    GameObject* go = component->gameObject();
    const TreeChange change(*this);
    component->StopAllCoroutines();
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (behaviour->EngineState().enabledState) {
            // Cleared before OnDisable, so the callback sees the behaviour as disabled already.
            behaviour->EngineState().enabledState = false;
            OnBehaviourDisabled(behaviour);
            Guard([behaviour] { behaviour->OnDisable(); });
        }
        // Takes it out of the start queue, and out of the update lists once more in case OnDisable
        // enabled it again.
        ForgetBehaviour(behaviour);
    }
    if (component->EngineState().awoken) Guard([component] { component->OnDestroy(); });
    // Comes last, because the callbacks above still need the component in place on its GameObject.
    go->RemoveComponent(component);
}

// Queues the object for the Destroy phase; without a current runtime nothing happens.
void Destroy(Object* object, float delaySeconds) {
    if (auto* runtime = Runtime::Current()) runtime->RequestDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    auto* runtime = Runtime::Current();
    if (!object || !runtime) return;
    // Callbacks are running over part of the tree, and their callers still hold pointers into it.
    // The destroy is queued with no delay instead of being done here.
    if (runtime->_treeChanges > 0) {
        const auto* component = dynamic_cast<const Component*>(object);
        const std::string& name = component && component->gameObject() ? component->gameObject()->name() : object->name();
        Debug::LogWarning("DestroyImmediate of '" + name +
                          "' inside Awake, OnEnable, OnDisable or OnDestroy waits for the end of the frame; use "
                          "Destroy there.");
        runtime->RequestDestroy(object, 0);
        return;
    }
    runtime->DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
    auto* runtime = Runtime::Current();
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (!runtime || !go) return;
    // Only roots stand in a scene's list, so a child cannot be moved to another scene by itself.
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects ('" + go->name() + "').");
        return;
    }
    if (go->scene().handle() == DontDestroyOnLoadHandle) return;
    // Removal comes first because it finds the old list through the object's scene handle and then
    // zeroes it. After AddRoot it would undo the move.
    runtime->RemoveRoot(go);
    runtime->AddRoot(go, DontDestroyOnLoadHandle);
}

// --- Frames ----------------------------------------------------------------------------------

const char* ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::SceneLoads: return "SceneLoads";
        case FramePhase::MainThread: return "MainThread";
        case FramePhase::Input: return "Input";
        case FramePhase::FixedUpdate: return "FixedUpdate";
        case FramePhase::Update: return "Update";
        case FramePhase::Routines: return "Routines";
        case FramePhase::LateUpdate: return "LateUpdate";
        case FramePhase::UI: return "UI";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Audio: return "Audio";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Destroy: return "Destroy";
        case FramePhase::Render: return "Render";
    }
    return "Unknown";
}

void Runtime::Step(float deltaSeconds) {
    // Held work runs at the start of the second step, by which time RunLoop has called afterFrame
    // for the first.
    if (_holdingFirstFrame && _stepsRun > 0) {
        // Dropped before the work runs, so work that calls AfterFirstFrame itself is carried out
        // at once instead of being held with no later release.
        _holdingFirstFrame = false;
        auto held = std::move(_afterFirstFrame);
        _afterFirstFrame.clear();
        for (auto& work : held) Guard(work);
    }
    ++_stepsRun;
    // Time moves before any phase runs, so all phases of a frame see the same new time.
    Time::Advance(deltaSeconds);
    _scheduler->BeginFrame();
    auto phaseStart = std::chrono::steady_clock::now();
    for (int phase = 0; phase < FramePhaseCount; ++phase) {
        // A phase with nothing to run reads no clock: its few nanoseconds count in the next one.
        if (PhaseIsIdle(static_cast<FramePhase>(phase))) {
            _lastFramePhaseTimes.seconds[phase] = 0;
            continue;
        }
        RunPhase(static_cast<FramePhase>(phase));
        const auto phaseEnd = std::chrono::steady_clock::now();
        _lastFramePhaseTimes.seconds[phase] = std::chrono::duration<double>(phaseEnd - phaseStart).count();
        phaseStart = phaseEnd;
    }
}

// Must agree with RunPhase: a phase that gains built-in work there but is still reported idle here
// would be skipped. Removed phase work still counts until it is cleaned up, so its phase runs once
// more and drops it.
bool Runtime::PhaseIsIdle(FramePhase phase) const {
    if (!_phaseOrder[static_cast<int>(phase)].empty()) return false;
    switch (phase) {
        case FramePhase::SceneLoads: return _sceneOperations.empty();
        case FramePhase::LateUpdate: return _behaviourLists[static_cast<int>(detail::BehaviourList::LateUpdate)].items.empty();
        case FramePhase::Destroy: return _destroys.empty();
        case FramePhase::Input:
        case FramePhase::UI:
        case FramePhase::Tweens:
        case FramePhase::Audio:
        case FramePhase::Render: return true;  // phase work only
        // MainThread, FixedUpdate, Update, Routines and EndOfFrame run in every frame.
        default: return false;
    }
}

// Built-in work comes first, then the work modules added for the phase, in the order it was added.
void Runtime::RunPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::SceneLoads: RunSceneOperations(); break;
        case FramePhase::MainThread: RunPosted(); break;
        case FramePhase::FixedUpdate: RunFixedSteps(); return;  // module work runs inside each step
        case FramePhase::Update:
            // Starts come first, so a behaviour's Start has run before its first Update.
            RunStarts();
            RunBehaviours<detail::BehaviourList::Update, &Behaviour::Update>();
            break;
        case FramePhase::Routines:
            _scheduler->RunFrameWaits();
            _scheduler->RunTimedWaits(Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble());
            break;
        case FramePhase::LateUpdate: RunBehaviours<detail::BehaviourList::LateUpdate, &Behaviour::LateUpdate>(); break;
        case FramePhase::EndOfFrame: _scheduler->RunEndOfFrameWaits(); break;
        case FramePhase::Destroy: RunDestroys(); break;
        default: break;
    }
    RunPhaseWork(phase);
}

void Runtime::RunFixedSteps() {
    // Fixed steps consume scaled time in whole steps; what is left waits for the next frame, so
    // the number of steps per second holds whatever the frame rate.
    constexpr double Tolerance = 1e-6;
    _fixedStepsThisFrame = 0;
    const double step = Time::fixedDeltaTime();
    // Capped so that one long frame cannot set off a long run of catch-up steps. With a step of
    // 0.02 and a maximum delta of 0.1, the accumulator stops at 0.12, which is six steps.
    _fixedAccumulator = std::min(_fixedAccumulator + Time::deltaTime(), static_cast<double>(Time::maximumDeltaTime()) + step);
    // The tolerance lets a sum that rounding left just short of a step count as whole. It can
    // leave a tiny negative rest, which is set to 0 after the loop. A frame of 0.05 with a step of
    // 0.02 runs two steps and keeps 0.01.
    while (_fixedAccumulator + Tolerance >= step) {
        _fixedAccumulator -= step;
        ++_fixedStepsThisFrame;
        Time::_inFixedTimeStep = true;
        RunBehaviours<detail::BehaviourList::FixedUpdate, &Behaviour::FixedUpdate>();
        RunPhaseWork(FramePhase::FixedUpdate);
        // Advanced after the work, so FixedUpdate sees the time at which its step begins. The flag
        // around it is sure to be reset, as both calls catch what their callbacks throw.
        Time::_fixedTime += step;
        Time::_inFixedTimeStep = false;
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;
}

PhaseWorkId Runtime::AddPhaseWork(FramePhase phase, std::function<void()> work) {
    uint32_t index;
    // Slots are reused, so the returned id carries the slot's generation and an old id cannot
    // remove the work that took its place.
    if (!_freePhaseWork.empty()) {
        index = _freePhaseWork.back();
        _freePhaseWork.pop_back();
    } else {
        index = static_cast<uint32_t>(_phaseWork.size());
        _phaseWork.emplace_back();
    }
    auto& entry = _phaseWork[index];
    entry.live = true;
    entry.phase = phase;
    entry.work = std::make_unique<std::function<void()>>(std::move(work));
    _phaseOrder[static_cast<int>(phase)].push_back(index);
    return {index, entry.generation};
}

void Runtime::RemovePhaseWork(PhaseWorkId id) {
    if (id.index >= _phaseWork.size()) return;
    auto& entry = _phaseWork[id.index];
    // Removing twice, or with an id whose slot has been given to other work, does nothing.
    if (!entry.live || entry.generation != id.generation) return;
    entry.live = false;
    // The closure may be running right now: it goes when its phase has finished.
    _phaseOrderDirty[static_cast<int>(entry.phase)] = true;
}

void Runtime::RunPhaseWork(FramePhase phase) {
    auto& order = _phaseOrder[static_cast<int>(phase)];
    // Work added to this phase while it runs is appended behind the count and first runs the next
    // time round.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = order[i];
        if (!_phaseWork[index].live) continue;
        // Through the pointer: the work may add phase work, which can move the entries.
        std::function<void()>* work = _phaseWork[index].work.get();
        Guard(*work);
    }
    bool& dirty = _phaseOrderDirty[static_cast<int>(phase)];
    if (!dirty) return;
    dirty = false;
    // Slots become free only here, after the loop, so no closure is destroyed while it runs and no
    // slot is handed out while the order list still names it.
    std::erase_if(order, [this](uint32_t index) {
        auto& entry = _phaseWork[index];
        if (entry.live) return false;
        entry.work.reset();
        if (++entry.generation == 0) entry.generation = 1;
        _freePhaseWork.push_back(index);
        return true;
    });
}

void Runtime::RunFor(float seconds, float fps) {
    const float delta = 1.0f / fps;
    // Rounded to the nearest whole frame: 0.5 seconds at 60 fps gives 30 steps, 0.01 gives one and
    // 0.005 gives none.
    const int frames = static_cast<int>(seconds * fps + 0.5f);
    for (int i = 0; i < frames; ++i) Step(delta);
}

// The predicate is asked before each step and once more after the last. One second at 60 fps
// allows 60 steps and 61 checks, and a timeout of 0 still checks once.
bool Runtime::RunUntil(const std::function<bool()>& predicate, float timeoutSeconds, float fps) {
    const float delta = 1.0f / fps;
    const int frames = static_cast<int>(timeoutSeconds * fps + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (predicate()) return true;
        Step(delta);
    }
    return predicate();
}

void Runtime::AfterFirstFrame(std::function<void()> work) {
    if (_holdingFirstFrame) {
        _afterFirstFrame.push_back(std::move(work));
    } else {
        // Runs inside the caller, so an exception from it reaches the caller; held work is guarded
        // by Step instead.
        work();
    }
}

int Runtime::RunLoop(const LoopOptions& loop) {
    using Clock = std::chrono::steady_clock;
    // The hooks replace clock and sleep together, so a caller can run the pacing against a time of
    // its own.
    const auto now = [&loop] { return loop.now ? loop.now() : Clock::now(); };
    const auto sleepUntil = [&loop](LoopTimePoint until) {
        if (loop.sleepUntil) {
            loop.sleepUntil(until);
        } else {
            std::this_thread::sleep_until(until);
        }
    };
    // Only a loop that starts a fresh runtime holds work back; after any earlier step the first
    // frame is already past.
    if (_stepsRun == 0) _holdingFirstFrame = true;
    const bool stepped = loop.clock == LoopClock::Stepped;
    const auto start = now();
    auto last = start;
    auto deadline = start;  // when the next real-time frame is due
    int frames = 0;
    float steppedSeconds = 0;
    std::chrono::milliseconds held{0};
    bool holding = true;
    while (true) {
        // A negative limit means none; 0 ends the loop before its first frame.
        if (loop.maxFrames >= 0 && frames >= loop.maxFrames) break;
        if (loop.maxSeconds >= 0) {
            // Stepped loops count simulated seconds, real-time loops count what the clock says.
            const double seconds = stepped ? steppedSeconds : std::chrono::duration<double>(now() - start).count();
            if (seconds >= loop.maxSeconds) break;
        }
        if (Application::IsQuitRequested()) break;
        if (loop.shouldStop && loop.shouldStop()) break;

        const auto frameStart = now();
        if (stepped) {
            Step(loop.steppedDelta);
            ++frames;
            // Multiplied out from the frame count instead of summed, so rounding errors do not
            // pile up over a long run.
            steppedSeconds = static_cast<float>(frames) * loop.steppedDelta;
            if (loop.afterFrame) loop.afterFrame();
            held = std::chrono::milliseconds{0};
            while (holding && loop.holdNextFrame && loop.holdNextFrame()) {
                if (held >= loop.holdLimit) {
                    // The limit applies to one frame's hold, but reaching it once turns holding
                    // off for the rest of the run.
                    holding = false;
                    break;
                }
                const auto from = now();
                sleepUntil(from + std::chrono::milliseconds(1));
                // At least a millisecond a round, so a clock that does not move still ends the hold.
                held += std::max(std::chrono::duration_cast<std::chrono::milliseconds>(now() - from), std::chrono::milliseconds(1));
            }
            // In the clock's own ticks: a time point of float seconds has too few digits to
            // keep the deadline.
            if (loop.keepRealTimePace && loop.keepRealTimePace())
                sleepUntil(frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(loop.steppedDelta)));
            continue;
        }
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // The first frame has no earlier one to measure from and gets the nominal length, such as
        // 1/60.
        const float delta = frames == 0 ? 1.0f / static_cast<float>(fps)
                                        : std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        Step(delta);
        ++frames;
        if (loop.afterFrame) loop.afterFrame();
        // The pace is kept for the frame that follows: after the last one the run just ends.
        const bool lastFrame = (loop.maxFrames >= 0 && frames >= loop.maxFrames) || Application::IsQuitRequested();
        // Back to the top, where the same condition ends the loop without a last sleep.
        if (lastFrame) continue;
        // Counted on from the previous deadline, not from now, so a slight overrun is made up by a
        // shorter wait.
        deadline += frameLength;
        const auto frameEnd = now();
        // With 10 ms frames and a deadline at 10, a frame ending at 14 skips its sleep and the
        // next one still aims for 20. One ending at 20 or later moves the deadline to its own end.
        if (frameEnd >= deadline + frameLength) {
            deadline = frameEnd;  // a whole frame lost: start afresh rather than race to catch up
        } else if (frameEnd < deadline) {
            sleepUntil(deadline);
        }
    }
    return frames;
}

void Runtime::Post(Closure work, SourceSite from) { _mainThread->Post(std::move(work), from); }

// Called in the MainThread phase, so posted work waits for the next time that phase runs.
void Runtime::RunPosted() { _mainThread->RunPending(); }

void Runtime::SendApplicationPause(bool paused) {
    // Set before the callbacks, so a behaviour that asks Application gets the new state.
    Application::SetIsPaused(paused);
    // Makes a DestroyImmediate from a callback wait, so the behaviours collected for the loop are
    // not freed under it.
    const TreeChange change(*this);
    // The enabled state is read just before each call, so a behaviour that an earlier callback
    // disabled is passed over.
    for (auto* behaviour : GameObject::FindObjectsOfType<Behaviour>())
        if (behaviour->EngineState().enabledState) Guard([behaviour, paused] { behaviour->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    Application::SetIsFocused(focused);
    const TreeChange change(*this);
    // Listeners come before the behaviours are collected, so a behaviour that a listener creates
    // is included.
    Guard([focused] { Application::focusChanged().Invoke(focused); });
    for (auto* behaviour : GameObject::FindObjectsOfType<Behaviour>())
        if (behaviour->EngineState().enabledState) Guard([behaviour, focused] { behaviour->OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    const TreeChange change(*this);
    Guard([] { Application::quitting().Invoke(); });
    for (auto* behaviour : GameObject::FindObjectsOfType<Behaviour>())
        if (behaviour->EngineState().enabledState) Guard([behaviour] { behaviour->OnApplicationQuit(); });
}

// --- Scenes ----------------------------------------------------------------------------------

AsyncOperation Runtime::QueueSceneOperation(SceneOperation operation) {
    // The queued operation and the caller's copy share this state, which is how the caller sees
    // progress and completion.
    operation.operation = AsyncOperation(std::make_shared<AsyncOperation::State>());
    auto result = operation.operation;
    _sceneOperations.push_back(std::move(operation));
    return result;
}

void Runtime::RunSceneOperations() {
    if (_sceneOperations.empty()) return;
    // Taken out first, so scene operations requested by builders or callbacks during this pass
    // collect in the empty queue and wait for the next frame.
    auto pending = std::move(_sceneOperations);
    _sceneOperations.clear();
    size_t done = 0;
    for (; done < pending.size(); ++done) {
        auto& op = pending[done];
        // Only loads can be held back; an unload goes through as soon as its turn comes.
        if (op.load && !op.operation.allowSceneActivation()) {
            // Loaded but held back: later operations wait behind it.
            op.operation.SetProgress(0.9f);
            break;
        }
        if (op.load) {
            CompleteLoad(op);
        } else {
            UnloadScene(op.unloadHandle);
            op.operation.Finish();
        }
    }
    // Whatever is left keeps its place ahead of new requests. With A done, B held, C behind it and
    // D requested during A, the queue becomes B, C, D.
    std::vector<SceneOperation> rest(std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(done)),
                                     std::make_move_iterator(pending.end()));
    for (auto& op : _sceneOperations) rest.push_back(std::move(op));
    _sceneOperations = std::move(rest);
}

int Runtime::CompleteLoad(SceneOperation& op) {
    if (!_beforeSceneHooksRan) {
        // Marked before the hooks run, so they are not run a second time by a load that happens
        // inside one.
        _beforeSceneHooksRan = true;
        RuntimeInitializer::Run(RuntimeInitializeLoadType::BeforeSceneLoad);
    }
    auto builder = op.builder ? std::move(op.builder) : detail::FindSceneBuilder(op.name);
    if (op.mode == LoadSceneMode::Single) {
        // A copy, because UnloadScene removes each handle from _loadedScenes as it goes. The old
        // scenes go before the new one is created, so their slots are free again for it.
        const auto loaded = _loadedScenes;
        for (int handle : loaded) UnloadScene(handle);
    }
    SceneData* scene = CreateScene(op.name);
    if (!scene) {
        // Finished even though no scene was made, so whoever waits on the operation does not wait
        // for good.
        op.operation.Finish();
        return 0;
    }
    const int handle = scene->handle;

    // Saved and put back rather than zeroed, so a load completed within another scene's builder
    // leaves the outer target in place.
    const int previousBuilding = _buildingScene;
    _buildingScene = handle;
    // A builder that throws is logged, and the scene stays loaded with what was made up to then.
    if (builder) Guard([&] { builder(Scene(handle)); });
    _buildingScene = previousBuilding;

    // An additive scene becomes active only when there is no active scene.
    if (op.mode == LoadSceneMode::Single || _activeScene == 0) SetActiveSceneHandle(handle);
    const Scene loadedScene(handle);
    const LoadSceneMode mode = op.mode;
    // Listeners hear of the scene before its operation finishes and before the AfterSceneLoad
    // hooks, which run for the first load only.
    Guard([&] { _sceneLoaded.Invoke(loadedScene, mode); });
    op.operation.Finish();
    if (!_firstSceneLoaded) {
        _firstSceneLoaded = true;
        RuntimeInitializer::Run(RuntimeInitializeLoadType::AfterSceneLoad);
    }
    return handle;
}

void Runtime::UnloadScene(int handle) {
    SceneData* scene = FindScene(handle);
    // The unloading flag stops an OnDestroy that unloads its own scene from starting a second
    // round.
    if (!scene || !scene->isLoaded || scene->unloading || handle == DontDestroyOnLoadHandle) return;
    scene->unloading = true;
    for (int pass = 0; !scene->roots.empty(); ++pass) {
        if (pass == 1) {
            Debug::LogWarning("GameObjects were made in scene '" + scene->name +
                              "' while it unloaded (from OnDestroy?); they go with it.");
        }
        if (pass == MaxUnloadPasses) {
            Debug::LogError("Scene '" + scene->name + "' kept making GameObjects while it unloaded; " +
                            std::to_string(scene->roots.size()) + " are left out of every scene.");
            // A handle of 0 belongs to no scene, so these objects no longer point at a slot that
            // is about to be reused.
            for (GameObject* root : scene->roots) root->_sceneHandle = 0;
            scene->roots.clear();
            break;
        }
        // A copy, since destroying a root edits the scene's own list.
        const auto roots = scene->roots;
        // A root an earlier one's OnDestroy moved elsewhere is no longer this scene's to destroy.
        for (GameObject* root : roots)
            if (root->_sceneHandle == handle && !root->transform()->parent()) DestroyGameObjectNow(root);
    }
    scene->isLoaded = false;
    std::erase(_loadedScenes, handle);
    if (_activeScene == handle) {
        _activeScene = 0;  // quietly: the next loaded scene (or the new one) becomes active
        // The scene that has been loaded longest takes over. _activeScene is already 0, so
        // listeners get an empty previous scene instead of the one being unloaded.
        if (!_loadedScenes.empty()) SetActiveSceneHandle(_loadedScenes.front());
    }
    const Scene unloaded(handle);
    Guard([&] { _sceneUnloaded.Invoke(unloaded); });
    // Last, after the event, so listeners could still look the handle up. From here it no longer
    // matches and scene points at freed memory.
    FreeScene(handle);
}

void Runtime::SetActiveSceneHandle(int handle) {
    if (_activeScene == handle) return;
    const Scene previous(_activeScene);
    // Changed before the event, so a listener that asks for the active scene gets the new one.
    // Setting the same scene again raises no event.
    _activeScene = handle;
    const Scene next(handle);
    Guard([&] { _activeSceneChanged.Invoke(previous, next); });
}

}  // namespace engine
