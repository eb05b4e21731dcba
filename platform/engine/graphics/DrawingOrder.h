#pragma once

#include <string>

namespace engine {

// Where something is drawn among the rest: its sorting layer, then its order in that layer
// (higher is drawn later, in front). Renderers and sorting groups have one.
class DrawingOrder {
public:
    int sortingLayerID() const { return _sortingLayerID; }
    void SetSortingLayerID(int id) { _sortingLayerID = id; }
    // "" for a layer that does not exist; an unknown name sets "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return _sortingOrder; }
    // Clamped to [-32768, 32767], the range a drawing order has.
    void SetSortingOrder(int order);

protected:
    void CopyDrawingOrderTo(DrawingOrder& copy) const {
        copy._sortingLayerID = _sortingLayerID;
        copy._sortingOrder = _sortingOrder;
    }

private:
    int _sortingLayerID = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
