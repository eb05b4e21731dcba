#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/CharacterRenderUtility.h"
#include "app/data/SVGCharacterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::SVGCharacter {

class CharacterWritingStroke;

// Shows a character as its glyph: it loads the visual's glyph data by name and draws one filled
// mask per shown stroke (all of them, or those of a custom-stroke list in list order) under
// "StrokeMaskRoot" of its display root, and for writing one traceable median per stroke under
// "StrokeMedianRoot". Masks are filled through the generation queue, one character at a time, so
// a show completes over a few frames. Each show replaces the previous one; a show overtaken by a
// later one changes nothing. The data records are shared: a stroke selection works on a copy.
// Main thread only.
class SVGCharacterCreator : public engine::Behaviour {
public:
    static constexpr const char* StrokeMaskRootName = "StrokeMaskRoot";
    static constexpr const char* StrokeMedianRootName = "StrokeMedianRoot";
    static constexpr const char* StrokeMaskTemplatePath = CharacterRenderUtility::StrokeMaskTemplatePath;
    static constexpr const char* StrokeMedianTemplatePath = CharacterRenderUtility::StrokeMedianTemplatePath;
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
    const std::vector<engine::Ref<engine::Renderer>>& StrokeMaskList() const { return _strokeMaskList; }
    const std::vector<engine::Ref<CharacterWritingStroke>>& WritingStrokeList() const { return _writingStrokeList; }
    // The data shown, after the stroke selection.
    const std::shared_ptr<const SVGCharacterData>& Data() const { return _data; }
    bool ShowVisual() const { return _showVisual; }
    engine::GameObject* StrokeMaskRoot() const;
    engine::GameObject* StrokeMedianRoot() const;

    // Runs the creation step of every creator below root (inactive ones too) that displays by
    // itself, once per creator: content made inactive is drawn before it is shown.
    static void DispatchAwake(engine::GameObject* root);

    // Shows the record with the selection; nothing when it shows them already.
    engine::Task<> Setup(std::shared_ptr<const SVGCharacterData> characterData, std::string customStrokes);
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
    // These reach the masks drawn, and the shows that follow.
    void UpdateCharacterColor(const engine::Color& color);
    void SetSortingOrder(int order);
    void ChangeCharacterMaterial(const std::shared_ptr<engine::Material>& material);
    void ChangeCharacterMaterial(const std::shared_ptr<engine::Material>& material, const engine::Color& color);
    // Tweens the masks' colour from start to end (a running colour tween is killed first).
    tween::TweenHandle StartColorTweener(const engine::Color& start, const engine::Color& end, float duration);
    // The world box around every mask; zero without masks.
    engine::Bounds GetRendererBounds() const;

    // Whether it shows that visual with that selection already.
    bool IsSameVisual(const std::string& visualName, const std::string& customStrokes) const;
    // 1-based stroke numbers separated by ",", "，" or " "; empty entries are skipped. An entry
    // that is no stroke of a glyph of `strokeCount` strokes is logged and skipped.
    static std::vector<int> ParseCustomStrokes(std::string_view customStrokes, int strokeCount,
                                               std::string_view visualName);

    ENGINE_FIELDS(_visualName, _characterColor, _writingColor, _sortingOrder, _customStrokes, _customScale, _displayType,
                  _displayRoot, _autoDisplay)

protected:
    // The creation step: with auto display, the content's visual is loaded and shown; without,
    // masks saved with the content are adopted.
    void Awake() override;
    void OnDestroy() override;

private:
    void Wake();
    engine::Task<> LoadCharacter();
    engine::Task<> ShowCharacter();
    void SelectCustomStrokes();
    void ClearDisplay();
    void AdoptSavedMasks();
    engine::Transform* DisplayRoot();
    engine::GameObject* MakeRoot(const char* name, engine::Transform* displayRoot);
    void KillColorTween();

    std::vector<engine::Ref<engine::Renderer>> _strokeMaskList;
    std::vector<engine::Ref<CharacterWritingStroke>> _writingStrokeList;
    std::shared_ptr<const SVGCharacterData> _data;
    std::string _loadedCharacter;
    bool _waked = false;
    engine::Ref<engine::GameObject> _strokeMaskRoot;
    engine::Ref<engine::GameObject> _strokeMedianRoot;
    bool _showVisual = true;
    tween::TweenHandle _colorTweener;
    std::shared_ptr<engine::Material> _targetMaterial;
    // Counts the shows begun, so that a show overtaken by a later one leaves the later one's
    // display alone when it resumes.
    int _showGeneration = 0;
};
ENGINE_ENUM_NAMES(SVGCharacterCreator::DisplayType, Simple, Writing)

}  // namespace TB::QL::SVGCharacter
