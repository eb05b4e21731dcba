#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/SVGCharacterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::SVGCharacter {

// Shows a character as its glyph: it loads the visual's glyph data by name, keeps the strokes
// and centre lines it shows (all of them, or those of a custom-stroke list in list order) and
// owns the roots under its display root that the glyph is drawn in ("StrokeMaskRoot", and
// "StrokeMedianRoot" for writing). Each show replaces the previous one. The data records are
// shared: a stroke selection works on a copy. Main thread only.
//
// In this form the strokes are kept as data and the roots hold no meshes yet; a show completes
// at once, so the set-up routines end at their first step.
class SVGCharacterCreator : public engine::Behaviour {
public:
    static constexpr const char* StrokeMaskRootName = "StrokeMaskRoot";
    static constexpr const char* StrokeMedianRootName = "StrokeMedianRoot";
    enum class DisplayType { Simple = 0, Writing = 1 };
    // Receives the data shown (none when the visual has no data).
    using SetupCallback = std::function<void(std::shared_ptr<const SVGCharacterData>)>;

    // Content settings.
    std::string _visualName;
    engine::Color _characterColor = engine::Color::black();
    engine::Color _writingColor = engine::Color::black();
    int _sortingOrder = 0;
    std::string _customStrokes;
    float _customScale = -1.0f;
    DisplayType _displayType = DisplayType::Simple;
    engine::Ref<engine::Transform> _displayRoot;
    bool _autoDisplay = true;

    const std::string& VisualName() const { return _visualName; }
    const engine::Color& CharacterColor() const { return _characterColor; }
    const engine::Color& WritingColor() const { return _writingColor; }
    int SortingOrder() const { return _sortingOrder; }
    float CustomScale() const { return _customScale; }
    bool AutoDisplay() const { return _autoDisplay; }
    // The data shown, after the stroke selection.
    const std::shared_ptr<const SVGCharacterData>& Data() const { return _data; }
    bool ShowVisual() const { return _showVisual; }
    engine::GameObject* StrokeMaskRoot() const;
    engine::GameObject* StrokeMedianRoot() const;

    // Loads the visual and shows it, then calls back with the data shown; when it already shows
    // that visual with that selection it calls back at once. Every show goes through the
    // generation queue, so `queue` changes nothing.
    engine::Routine Setup(std::string characterVisualName, std::string customStrokes, bool queue,
                          SetupCallback callback);
    // The same with a scale (kept when not above 0) and both colours; always loads again.
    engine::Routine Setup(std::string characterVisualName, float overrideScale, engine::Color characterColor,
                          engine::Color writingColor, std::string customStrokes, bool queue, SetupCallback callback);

    // Shows or hides the drawn glyph; kept for the shows that follow.
    void ToggleVisual(bool show);
    // Removes the glyph and forgets the visual: nothing is drawn until the next show.
    void Clear();
    // A set-up callback that clears this creator when the visual had no data, so that the
    // previous character's glyph is not left under a new character.
    SetupCallback ClearWhenMissing();
    // These store the value only; nothing is rebuilt.
    void SetVisualName(std::string visualName) { _visualName = std::move(visualName); }
    void ToggleAutoDisplay(bool autoDisplay) { _autoDisplay = autoDisplay; }
    void SetCustomStrokes(std::string customStrokes) { _customStrokes = std::move(customStrokes); }
    void UpdateCharacterColor(const engine::Color& color) { _characterColor = color; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Whether it shows that visual with that selection already.
    bool IsSameVisual(const std::string& visualName, const std::string& customStrokes) const;
    // 1-based stroke numbers separated by ",", "，" or " "; empty entries are skipped. An entry
    // that is no stroke of a glyph of `strokeCount` strokes is logged and skipped.
    static std::vector<int> ParseCustomStrokes(std::string_view customStrokes, int strokeCount,
                                               std::string_view visualName);

protected:
    // The creation step: with auto display, the content's visual is loaded and shown.
    void Awake() override;

private:
    void LoadCharacter();
    void ShowCharacter();
    void ClearDisplay();
    engine::GameObject* MakeRoot(const char* name, engine::Transform* displayRoot);

    std::shared_ptr<const SVGCharacterData> _data;
    std::string _loadedCharacter;
    bool _waked = false;
    engine::Ref<engine::GameObject> _strokeMaskRoot;
    engine::Ref<engine::GameObject> _strokeMedianRoot;
    bool _showVisual = true;
};

}  // namespace TB::QL::SVGCharacter
