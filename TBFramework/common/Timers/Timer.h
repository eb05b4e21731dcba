#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace TB::QL::Utils {

// The process-wide table of countdown timers, counted down every frame in scaled game time. When
// the app returns from the background, the time spent away (real time) is taken off every
// running countdown, so a countdown measures time since it started. Timers can be held and
// released, and stopped early (answering the time left). Lives on a hidden object "TimerHost"
// kept across scene loads, made the first time an operation is used. Main thread only.
class Timer : public engine::Behaviour {
public:
    static constexpr const char* HostName = "TimerHost";
    // Ids are drawn from 0 to IdRange - 1, so at most this many timers exist at once.
    static constexpr int IdRange = 10000;

    struct TimeCalculator {
        float Countdown = 0.0f;  // seconds of game time left; may go negative
        std::function<void()> Callback;  // cleared once it has run
    };

    // The table, made on first use while the app is playing; null otherwise.
    static Timer* Instance();

    // Answers the new timer's id; -1 (logged) when there is no table or every id is taken.
    static int StartTimer(float time, std::function<void()> callback, bool autoStart = true);
    // Removes the timer without running its callback and answers its countdown; 0 for an
    // unknown id.
    static float StopTimer(int id);
    // A running timer is held with its countdown; any other id: nothing.
    static void PauseTimer(int id);
    // A held timer runs again; any other id: nothing.
    static void ResumeTimer(int id);

    // What the table holds, for tests and diagnostics.
    bool IsRunning(int id) const { return Find(runningTimers, id) != nullptr; }
    bool IsOnHold(int id) const { return Find(onHoldTimers, id) != nullptr; }
    std::optional<float> Countdown(int id) const;
    int Count() const { return static_cast<int>(runningTimers.size() + onHoldTimers.size()); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Place { Running, OnHold, Ended };
    // Shared with the frame's snapshot, so a timer stopped or held by a callback during the pass
    // is recognised there and left alone.
    struct Slot {
        TimeCalculator calculator;
        Place place = Place::Running;
    };
    using Table = std::vector<std::pair<int, std::shared_ptr<Slot>>>;  // in the order timers were filed

    int NewId() const;
    void End(int id, Slot& slot);
    static Slot* Find(const Table& table, int id);
    static std::shared_ptr<Slot> Take(Table& table, int id);
    static void Move(Table& from, Table& to, int id, Place place);

    Table runningTimers;
    Table onHoldTimers;
    Table tempDic;  // the snapshot of runningTimers the current pass walks; kept for its capacity
    std::vector<bool> _idInUse = std::vector<bool>(IdRange);  // ids of both tables
    std::optional<float> holdOnTime;  // real time since start-up when the app went to the background
};

}  // namespace TB::QL::Utils
