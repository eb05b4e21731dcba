/*
 * One interface per UI event, so that a component receives just the events whose interfaces it
 * implements. ExecuteEvents finds the receivers by dynamic_cast, with no registration needed.
 * Pointer events carry PointerEventData and selection events the plain BaseEventData.
 */
#pragma once

namespace engine::ui {

// Declarations are enough here, because the handlers take the data by reference.
struct BaseEventData;
struct PointerEventData;

// What UI components answer to. The event system sends each to the object a pointer is over
// (or up its hierarchy to the first that handles it); every active, enabled component of that
// object with the handler gets it.
class IEventSystemHandler {
public:
    // The virtual member makes the type polymorphic.
    virtual ~IEventSystemHandler() = default;
};

// The base is virtual so that a component with several handlers holds a single
// IEventSystemHandler, and a cast to it stays unambiguous.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    // Sent at the press, before any movement. Clearing useDragThreshold here lets the drag begin
    // with the first move.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    // Goes to the object under the pointer, not the dragged one, and comes before OnEndDrag.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    // Implementing this also lets an object keep its selection when it is pressed again.
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
