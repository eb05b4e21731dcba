#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "engine/core/Delegate.h"

namespace TB::QL {

// The app's deep links: the access points a link from outside may name, and the jump they
// start. A jump waits until the game has launched, is refused while the app is busy, and first
// asks every open popup and window to close: each registers a close callback while it is open.
// One access point at a time: a pending one refuses further jumps until it is taken.
// Main thread only.
class QLDeepLinker {
public:
    using Handler = engine::Delegate<void()>;

    static constexpr const char* ClassName = "QLDeepLinker";
    static constexpr const char* AccessPoint_LessonSelect = "qllessonselect";
    static constexpr const char* AccessPoint_PinyinSelect = "qlpinyinselect";
    static constexpr const char* AccessPoint_BookSelect = "qlbookselect";
    static constexpr const char* AccessPoint_WelfareCenter = "qlwelfarecenter";
    // A tester's access point: works only while test mode is on.
    static constexpr const char* AccessPoint_Test = "qltest";

    static void Jump(const std::string& accessPoint);
    // Whether a jump may start now; logs its reasons.
    static bool CanJump();
    // A lesson, a mini-game, a book, the feeding or a cards lesson is the current scene.
    static bool IsInLessonScene();

    static void AddHandler(const Handler& handler);
    // Removes one equal handler; once none is left a waiting jump goes on.
    static void RemoveHandler(const Handler& handler);
    static const std::vector<Handler>& Handlers();

    // The access point waiting to be taken, if any.
    static const std::optional<std::string>& PendingAccessPoint();
    // Real seconds since start-up at which the pending access point was asked for.
    static float RequestTime();

    // Registers the listeners below with the framework deep linker.
    static void RegisterListeners();
};

// The listeners the framework deep linker triggers: each jumps to its access point.
class BaseListener : public Base::Utilities::DeepLinker::ITBDeepLinker {
public:
    void OnAccessPointTriggered() override { QLDeepLinker::Jump(AccessPoint()); }
};

class LessonSelectListener : public BaseListener {
public:
    std::string AccessPoint() const override { return QLDeepLinker::AccessPoint_LessonSelect; }
};

class PinyinSelectListener : public BaseListener {
public:
    std::string AccessPoint() const override { return QLDeepLinker::AccessPoint_PinyinSelect; }
};

class BookSelectListener : public BaseListener {
public:
    std::string AccessPoint() const override { return QLDeepLinker::AccessPoint_BookSelect; }
};

class WelfareCenterListener : public BaseListener {
public:
    std::string AccessPoint() const override { return QLDeepLinker::AccessPoint_WelfareCenter; }
};

class TestListener : public BaseListener {
public:
    std::string AccessPoint() const override { return QLDeepLinker::AccessPoint_Test; }
    bool IsTestAccessPoint() const override { return true; }
};

}  // namespace TB::QL
