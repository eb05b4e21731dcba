#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace TB::Base {

// The host on which every task routine runs: a hidden object "TBBaseTaskManager" kept across
// scene loads. Main thread only.
class TBBaseTaskManager : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseTaskManager";

    // One wrapped routine and its flags. The wrapper routine keeps its state alive while it runs.
    class TBBaseTaskState : public std::enable_shared_from_this<TBBaseTaskState> {
    public:
        // True when the task was stopped through Stop, false when its routine ended.
        engine::Event<bool> Finished;

        explicit TBBaseTaskState(engine::Routine routine);
        ~TBBaseTaskState();
        TBBaseTaskState(const TBBaseTaskState&) = delete;
        TBBaseTaskState& operator=(const TBBaseTaskState&) = delete;

        bool Running() const { return running; }
        bool Paused() const { return paused; }

        // Starts the wrapper on the host; its routine's first step comes one frame later.
        void Start();
        // Pause and stop take effect at the routine's next step, after the wait it is in.
        void Stop();
        void Pause();
        void Unpause();
        // Starts the task and ends when its wrapper has ended.
        engine::Routine StartAndWait();

    private:
        // Consulted each time the wrapper's chain is about to resume: holds it while paused,
        // ends it (raising Finished(true)) once stopped.
        class Gate : public engine::detail::ResumeGate {
        public:
            explicit Gate(TBBaseTaskState& state) : _state(state) {}
            Decision OnResume() override;

        private:
            TBBaseTaskState& _state;
        };

        static engine::Routine CallWrapper(std::shared_ptr<TBBaseTaskState> self);
        bool WrapperLive() const;
        void Finish();

        engine::Routine routine;
        bool running = false;
        bool paused = false;
        bool stopped = false;
        // Lives with the state, which outlives the wrapper; cleared on the slot when it ends.
        Gate _gate{*this};
        engine::Coroutine _wrapper;
    };

    ~TBBaseTaskManager() override;

    // The host, made on first use while the app is playing; null otherwise.
    static TBBaseTaskManager* Instance();
    // A new, not yet started state for the routine; makes the host first when needed.
    static std::shared_ptr<TBBaseTaskState> CreateTask(engine::Routine routine);

protected:
    void OnDestroy() override;

private:
    static TBBaseTaskManager* instance;
};

}  // namespace TB::Base
