#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace engine {

// A mask for the renderers of its sorting range that are set to show only inside masks, or only
// outside them (Renderer::maskInteraction). Its shape is its sprite's pixels whose alpha is above
// alphaCutoff, centred on its object at pixelsPerUnit, or, without a sprite, the mesh of the
// MeshFilter on its object, edges anti-aliased (a stroke outline, a vector shape). The mask itself
// is never drawn. Without a custom range it masks every renderer the camera draws; with one, those
// whose drawing order (sorting layer, then order) comes after the back and not after the front.
// Masks of one range add up: a renderer set inside shows where any of them covers. Main thread
// only.
class SpriteMask : public Behaviour {
public:
    SpriteMask();
    ~SpriteMask() override;
    // Every mask that exists, in the order they were made.
    static const std::vector<SpriteMask*>& all();

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string resourceName) { _sprite = std::move(resourceName); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Non-positive values are ignored.
    void SetPixelsPerUnit(float value);
    float alphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float value);

    bool isCustomRangeActive() const { return _isCustomRangeActive; }
    void SetCustomRangeActive(bool active) { _isCustomRangeActive = active; }
    int frontSortingLayerID() const { return _frontSortingLayerID; }
    void SetFrontSortingLayerID(int id) { _frontSortingLayerID = id; }
    int frontSortingOrder() const { return _frontSortingOrder; }
    void SetFrontSortingOrder(int order) { _frontSortingOrder = order; }
    int backSortingLayerID() const { return _backSortingLayerID; }
    void SetBackSortingLayerID(int id) { _backSortingLayerID = id; }
    int backSortingOrder() const { return _backSortingOrder; }
    void SetBackSortingOrder(int order) { _backSortingOrder = order; }

    // Whether it masks what is drawn at that sorting layer (its value, SortingLayer) and order.
    bool Masks(int layerValue, int order) const;

private:
    std::string _sprite;
    float _pixelsPerUnit = 100.0f;
    float _alphaCutoff = 0.2f;
    bool _isCustomRangeActive = false;
    int _frontSortingLayerID = 0;
    int _frontSortingOrder = 0;
    int _backSortingLayerID = 0;
    int _backSortingOrder = 0;

    ENGINE_FIELDS(_sprite, _pixelsPerUnit, _alphaCutoff, _isCustomRangeActive, _frontSortingLayerID, _frontSortingOrder,
                  _backSortingLayerID, _backSortingOrder)
};

}  // namespace engine
