#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Routes the frame's pointers (the engine's touches, see Input) to UI objects, in the UI pass.
// Each pointer is hit-tested against the UI (topmost graphic first); the object it lands on,
// or the first one up from it that handles the event, gets it:
//   press:   pointer down (else the click handler counts as pressed), enter, a potential drag;
//   move:    exit and enter as the pointer crosses objects; once it has moved the drag
//            threshold from the press, begin drag and then drag to the drag handler (the press
//            handler gets its pointer up then, and no click);
//   release: pointer up to the pressed object; a click when released over the same press
//            handler, unless a drag handler other than it took the pointer (one that drags
//            itself keeps its click and can read `dragging`); a cancelled touch never clicks;
//            then drop (after a drag), end drag, and exit.
// Each frame the selected object also gets OnUpdateSelected (an input field reads the typing
// then). The first enabled event system is the current one; only it routes. Main thread only.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* current();

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return _selected.get(); }
    // Deselects the selected object (it gets OnDeselect) and selects this one (OnSelect).
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return _selecting; }

    // Whether the pointer (a finger id) is over a UI object now. -1 asks for the mouse.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every UI object under the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The event system's record of a pointer that is down, or none.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of routing (the UI pass calls it).
    void Process();

    ~EventSystem() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& PointerData(int pointerId, bool& created);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool canceled);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);

    int _pixelDragThreshold = 10;
    Ref<GameObject> _selected;
    bool _selecting = false;
    std::map<int, PointerEventData> _pointers;
    std::vector<RaycastResult> _results;
};

}  // namespace engine::ui
