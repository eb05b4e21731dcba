#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui::test {

// A world with an event system; pointers go in through Input as the runner feeds them, one frame
// per step.
class UITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = UIBuilder::EnsureEventSystem();
    }

    void Press(Vector2 at, int pointer = 0) {
        Input::InjectPointerDown(pointer, at);
        Step();
    }
    void Move(Vector2 to, int pointer = 0) {
        Input::InjectPointerMove(pointer, to);
        Step();
    }
    void Release(int pointer = 0) {
        Input::InjectPointerUp(pointer);
        Step();
    }
    void Tap(Vector2 at, int pointer = 0) {
        Press(at, pointer);
        Release(pointer);
    }

    // A root overlay canvas over the default 1920 x 1080 screen: canvas units are pixels, and
    // its centre is the screen's centre.
    UINode Canvas(const std::string& name = "Canvas") { return UIBuilder::CreateCanvas(name); }

    // A child centred on `center` (screen pixels) of this size, under a root overlay canvas.
    static UINode Place(UINode node, Vector2 center, Vector2 size) {
        node.Position(center - Vector2(960, 540)).Size(size);
        return node;
    }

    EventSystem* events = nullptr;
};

// Records the pointer events its object receives, as "name:Event".
class Probe : public UIBehaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IInitializePotentialDragHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler {
public:
    explicit Probe(std::vector<std::string>* log) : _log(log) {}

    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Add("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData& data) override { Add("Drag" + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(PointerEventData&) override { Add("Drop"); }

private:
    void Add(const std::string& event) { _log->push_back(gameObject()->name() + ":" + event); }

    std::vector<std::string>* _log;
};

}  // namespace engine::ui::test
