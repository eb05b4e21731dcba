#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/math/Vector2.h"

namespace TB::QL {

// Taps buttons (toggles and text fields too) in a headless run, in order ("--ui-click AgreeButton,FirstStepPanel/AgreeButton"):
// each name is the button's object name, or the end of its path in the scene ("Panel/Button").
// A button is tapped through pointer input, like a finger, once it has been on screen and
// interactable for a moment (as a person would wait for a panel to open). A name that never
// shows holds up the names after it; the runner names those left at the end of the run.
// "link:<text>" taps the link with that text (or address) on the page of the open web view.
class HeadlessUiClicker {
public:
    static constexpr double DwellSeconds = 0.75;

    explicit HeadlessUiClicker(std::vector<std::string> names);
    ~HeadlessUiClicker();
    HeadlessUiClicker(const HeadlessUiClicker&) = delete;
    HeadlessUiClicker& operator=(const HeadlessUiClicker&) = delete;

    int ClicksLeft() const { return static_cast<int>(_names.size()); }
    // The names not tapped yet, the next first.
    std::vector<std::string> NamesLeft() const { return {_names.begin(), _names.end()}; }

private:
    void Poll();
    // Puts the finger down at the point for the first name, which is done.
    void Press(engine::Vector2 point, const std::string& what);
    void PollLink();

    std::deque<std::string> _names;
    engine::PhaseWorkId _work;
    bool _pressed = false;
    engine::Vector2 _pressedAt;
    int _seenButton = 0;  // instance id of the button waited on
    int _scrolledTo = 0;  // the button a scroll list was last scrolled to
    double _seenSince = 0.0;
};

}  // namespace TB::QL
