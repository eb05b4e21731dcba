#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FramePhase.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/diagnostics/SourceSite.h"
#include "engine/threading/MainThreadRunner.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

struct RuntimeOptions {
    std::filesystem::path contentPath;  // holds Resources/
    std::filesystem::path dataPath;     // the persistent data folder
    bool realTimeClock = false;         // false: real time advances with the steps (tests)
};

// Owns the world and steps it. One frame (`Step`) runs the phases of FramePhase in order (see
// FramePhase.h for what each holds). An exception escaping any callback, routine step, posted
// or phase work is logged and the loop goes on. Main thread only, except Post.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current() { return _current; }

    const RuntimeOptions& options() const { return _options; }

    void Step(float deltaSeconds);
    // Steps at `fps` until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float fps = 60.0f);
    // Steps at `fps` until the predicate holds (true) or the timeout passes (false).
    bool RunUntil(const std::function<bool()>& predicate, float timeoutSeconds, float fps = 60.0f);

    // How RunLoop paces frames.
    enum class LoopClock {
        // Frames at the target frame rate (60 when unset), each stepped by the real time since the
        // last. Frames begin on absolute deadlines, each the previous one plus a frame's length, so
        // late wake-ups do not add up; a frame that ends past the next deadline is followed at once,
        // and one that ends a whole frame late starts the deadlines afresh from its end rather than
        // racing through the frames it missed.
        RealTime,
        Stepped,  // frames back to back, each stepped by `steppedDelta`
    };
    using LoopTimePoint = std::chrono::steady_clock::time_point;
    struct LoopOptions {
        LoopClock clock = LoopClock::RealTime;
        float steppedDelta = 1.0f / 60.0f;
        int maxFrames = -1;        // -1: no limit
        double maxSeconds = -1.0;  // -1: no limit; real seconds, or with Stepped the stepped time
        // Asked before each frame; true ends the loop.
        std::function<bool()> shouldStop;
        // Stepped: asked after each frame; while it holds, that frame is held to its real-time
        // length (something outside, such as a server, answers in real time).
        std::function<bool()> keepRealTimePace;
        // Stepped: asked after each frame; while it holds, the next frame waits (up to
        // `holdLimit` of real time each time), for work on other threads that a stepped run must
        // not outrun if it is to see the same frames on a busy machine as on an idle one. Once a
        // wait has reached the limit (work that never ends) the loop no longer waits.
        std::function<bool()> holdNextFrame;
        std::chrono::milliseconds holdLimit{30000};
        // Called after each frame, before the loop waits for the next one.
        std::function<void()> afterFrame;
        // The real clock the loop paces by and how it waits; empty: std::chrono::steady_clock and
        // std::this_thread::sleep_until. Tests drive their own.
        std::function<LoopTimePoint()> now;
        std::function<void(LoopTimePoint)> sleepUntil;
    };
    // The app's loop: frames until a limit, a quit request or `shouldStop`. Answers the number
    // of frames run.
    int RunLoop(const LoopOptions& options);
    // Main thread: runs `work` once the loop's first frame is drawn, as the second frame begins,
    // so start-up work that can wait (mapping a network library) does not slow the first
    // picture; at once when no loop holds a first frame. Dropped with the runtime when no second
    // frame comes.
    void AfterFirstFrame(std::function<void()> work);
    bool holdingFirstFrame() const { return _holdingFirstFrame; }

    // Thread-safe: runs the work on the main thread at the start of the next frame (through
    // the runtime's MainThreadRunner, which is MainThreadRunner::Current while it runs). A
    // failure escaping the work is logged with where it was posted.
    void Post(Closure work, SourceSite from = SourceSite::Current());

    // Adds per-frame work to a phase; it runs every frame from the next one on, after the
    // engine's own work of that phase and after work added to it earlier. Work added or
    // removed while its phase runs takes effect from the next frame.
    PhaseWorkId AddPhaseWork(FramePhase phase, std::function<void()> work);
    void RemovePhaseWork(PhaseWorkId id);
    // Fixed steps run in the frame being stepped (for tests that count them).
    int fixedStepsThisFrame() const { return _fixedStepsThisFrame; }
    // What each phase of the last frame took, in seconds of the steady clock (whatever clock
    // the frames are stepped by), for frame statistics.
    struct PhaseTimes {
        double seconds[FramePhaseCount] = {};
        double Of(FramePhase phase) const { return seconds[static_cast<int>(phase)]; }
    };
    const PhaseTimes& lastFramePhaseTimes() const { return _lastFramePhaseTimes; }
    // Notifications to every active, enabled behaviour (and the Application events).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    detail::Scheduler& scheduler() { return *_scheduler; }

    // Live objects, for tests and diagnostics.
    int gameObjectCount() const { return static_cast<int>(_objects.size()); }
    // Scene records held (loaded scenes and free slots for the next ones), for tests and
    // diagnostics: unloaded scenes give theirs back.
    int sceneRecordCount() const { return static_cast<int>(_sceneSlots.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Component;
    friend class SceneManager;
    friend class Scene;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(Object*);

    struct SceneData {
        int handle = 0;
        std::string name;
        bool isLoaded = false;
        bool unloading = false;
        std::vector<GameObject*> roots;
    };
    // A scene's handle is its slot's index and the slot's generation, which moves on when the
    // scene unloads: a handle kept past the unload is stale, even once the slot is reused.
    struct SceneSlot {
        uint32_t generation = 1;
        std::unique_ptr<SceneData> data;  // none while the slot is free
    };
    struct SceneOperation {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::function<void(Scene)> builder;  // the load's own; empty: the one registered for the name
        int unloadHandle = 0;
        AsyncOperation operation;
    };
    struct PendingDestroy {
        std::shared_ptr<detail::Anchor> anchor;
        double due;
    };

    // Held while the engine walks the tree or runs lifecycle callbacks (Awake, OnEnable,
    // OnDisable, OnDestroy, application notifications): DestroyImmediate then waits for the
    // end of the frame, so no object the walk still holds goes.
    struct TreeChange {
        explicit TreeChange(Runtime& runtime) : runtime(runtime) { ++runtime._treeChanges; }
        ~TreeChange() { --runtime._treeChanges; }
        TreeChange(const TreeChange&) = delete;
        TreeChange& operator=(const TreeChange&) = delete;
        Runtime& runtime;
    };

    // World
    GameObject* NewGameObject(std::string name, Transform* parent);
    void AddRoot(GameObject* go, int sceneHandle, int index = -1);
    void RemoveRoot(GameObject* go);
    SceneData* FindScene(int handle);
    const SceneData* FindScene(int handle) const;
    // A new loaded scene's record; null (error logged) when every handle is in use.
    SceneData* CreateScene(std::string name);
    void FreeScene(int handle);
    int TargetSceneForNewObjects() const;
    std::vector<GameObject*> AllRoots() const;

    // Behaviours
    void OnBehaviourEnabled(Behaviour* behaviour);
    void OnBehaviourDisabled(Behaviour* behaviour);
    void ForgetBehaviour(Behaviour* behaviour);
    void RunStarts();
    // Calls `Method` on every behaviour of the list; those enabled meanwhile wait for the next pass.
    template <detail::BehaviourList list, void (Behaviour::*Method)()>
    void RunBehaviours();
    void RunFixedSteps();
    void RunPhase(FramePhase phase);
    // True when the phase has nothing to run this frame: no phase work and none of its own.
    bool PhaseIsIdle(FramePhase phase) const;
    void RunPhaseWork(FramePhase phase);
    void CompactBehaviourList(int list);

    // Lifetime
    void RequestDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* component);
    void RunDestroys();

    // Scenes
    AsyncOperation QueueSceneOperation(SceneOperation operation);
    void RunSceneOperations();
    // The loaded scene's handle; 0 when no scene record was free.
    int CompleteLoad(SceneOperation& operation);
    void UnloadScene(int handle);
    void SetActiveSceneHandle(int handle);

    void RunPosted();
    template <class F>
    void Guard(F&& f);

    static Runtime* _current;

    RuntimeOptions _options;
    std::unique_ptr<detail::Scheduler> _scheduler;

    std::vector<detail::Owned<GameObject>> _objects;
    int _treeChanges = 0;
    bool _tearingDown = false;  // the destructor is letting the objects go
    std::vector<GameObject*> _childWalk;  // children being updated, a stack of snapshots
    std::vector<SceneSlot> _sceneSlots;
    std::vector<uint32_t> _freeSceneSlots;
    std::vector<int> _loadedScenes;  // handles, in load order
    SceneData _dontDestroyOnLoad;
    int _activeScene = 0;
    int _buildingScene = 0;
    bool _firstSceneLoaded = false;
    bool _beforeSceneHooksRan = false;

    // The started, enabled behaviours whose type defines Update, LateUpdate or FixedUpdate, in
    // the order they were enabled; a disabled one leaves a gap until the pass is over.
    struct UpdateList {
        std::vector<Behaviour*> items;
        bool hasGaps = false;
    };
    UpdateList _behaviourLists[detail::BehaviourListCount];
    std::vector<Behaviour*> _startQueue, _startProcessing;

    struct PhaseWork {
        uint32_t generation = 1;
        bool live = false;
        FramePhase phase = FramePhase::Update;
        std::unique_ptr<std::function<void()>> work;  // stays put while the list grows
    };
    std::vector<PhaseWork> _phaseWork;
    std::vector<uint32_t> _freePhaseWork;
    std::vector<uint32_t> _phaseOrder[FramePhaseCount];  // indexes into _phaseWork, in order added
    bool _phaseOrderDirty[FramePhaseCount] = {};
    double _fixedAccumulator = 0;
    // Set by RunLoop until its first frame is done; the work AfterFirstFrame kept meanwhile.
    bool _holdingFirstFrame = false;
    int _stepsRun = 0;
    std::vector<std::function<void()>> _afterFirstFrame;
    int _fixedStepsThisFrame = 0;
    PhaseTimes _lastFramePhaseTimes;

    std::vector<PendingDestroy> _destroys, _destroysProcessing;
    std::vector<SceneOperation> _sceneOperations;

    // The only world state other threads touch; shut down with the runtime.
    ScopedMainThreadRunner _mainThread;

    Event<Scene, LoadSceneMode> _sceneLoaded;
    Event<Scene> _sceneUnloaded;
    Event<Scene, Scene> _activeSceneChanged;
};

}  // namespace engine
