/*
 * Turns a visual's name or data record into stroke renderers below a display root. Wake and the
 * Setup overloads lead, directly or through LoadCharacter, to ShowCharacter, which picks the
 * strokes, clears the old display, awaits the masks and adds the medians for writing. Other calls
 * can run during that await, so _showGeneration tells a resuming show whether it is still the
 * current one. The colour, material and sorting setters change the masks present and store their
 * value, which ShowCharacter applies to masks finished later.
 */
#include "app/activities/SVGCharacterCreator.h"

#include <charconv>
#include <optional>
#include <utility>

#include "app/activities/CharacterWritingStroke.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"

namespace TB::QL::SVGCharacter {

namespace {

// Takes three bytes in UTF-8, so the parser has to compare a substring and skip three bytes, where
// the other separators need a single char.
constexpr std::string_view FullWidthComma = "\xEF\xBC\x8C";  // "，"

// A copy of a built-in template under the root, on the root's layer; none (logged) when the
// template is not registered.
engine::GameObject* TemplateCopy(const char* path, engine::GameObject& root) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* copy = prefab ? prefab->Instantiate(root.transform()) : nullptr;
    if (!copy) {
        engine::Debug::LogError(std::string("SVGCharacterCreator: the template \"") + path + "\" cannot be made");
        return nullptr;
    }
    copy->SetLayer(root.layer());
    return copy;
}

// The object and every parent up to (not including) the root are switched on.
bool ActiveBelow(const engine::GameObject* object, const engine::GameObject* root) {
    // The walk also ends at an object without a parent, so one outside root is judged by its whole
    // chain.
    for (; object && object != root; object = object->transform()->parent() ? object->transform()->parent()->gameObject() : nullptr)
        if (!object->activeSelf()) return false;
    return true;
}

void VisitCreators(engine::Transform* node, std::vector<SVGCharacterCreator*>& found) {
    for (auto* creator : node->gameObject()->GetComponents<SVGCharacterCreator>()) found.push_back(creator);
    for (int i = 0; i < node->childCount(); ++i) VisitCreators(node->GetChild(i), found);
}

}  // namespace

void SVGCharacterCreator::Awake() { Wake(); }

void SVGCharacterCreator::OnDestroy() { KillColorTween(); }

void SVGCharacterCreator::Wake() {
    // Both DispatchAwake and the engine's Awake can arrive here; the flag lets only the first one
    // act.
    if (_waked) return;
    _waked = true;
    if (_autoDisplay) {
        // Not awaited: a failure ends the task and is logged with it.
        LoadCharacter();
        return;
    }
    AdoptSavedMasks();
}

void SVGCharacterCreator::DispatchAwake(engine::GameObject* root) {
    if (!root) return;
    // Collected before any of them wakes, because waking can add and destroy children of the nodes
    // being walked.
    std::vector<SVGCharacterCreator*> creators;
    VisitCreators(root->transform(), creators);
    for (auto* creator : creators)
        if (creator->_autoDisplay) creator->Wake();
}

void SVGCharacterCreator::AdoptSavedMasks() {
    engine::Transform* displayRoot = DisplayRoot();
    for (int i = 0; i < displayRoot->childCount(); ++i) {
        engine::GameObject* child = displayRoot->GetChild(i)->gameObject();
        if (child->name() != StrokeMaskRootName) continue;
        // Only the first child of this name is adopted. _loadedCharacter stays empty, so a later
        // Setup does not take the saved masks for its own visual and draws afresh.
        _strokeMaskRoot = child;
        _strokeMaskList.clear();
        // By their own switches: during activation the objects below are not active yet.
        for (auto* renderer : child->GetComponentsInChildren<engine::Renderer>(true)) {
            if (!ActiveBelow(renderer->gameObject(), child)) continue;
            renderer->material()->SetColor(_characterColor);
            _strokeMaskList.emplace_back(renderer);
        }
        return;
    }
}

engine::Task<> SVGCharacterCreator::Setup(std::shared_ptr<const SVGCharacterData> characterData, std::string customStrokes) {
    if (!characterData || IsSameVisual(characterData->Character, customStrokes)) co_return;
    // Switched off so that an Awake coming after this call does not load the content's own visual
    // over the one asked for.
    _autoDisplay = false;
    _visualName = characterData->Character;
    // Set before the show is awaited, so a repeated call during the generation counts as the same
    // visual and starts no second show.
    _loadedCharacter = characterData->Character;
    _customStrokes = std::move(customStrokes);
    _data = std::move(characterData);
    auto showing = ShowCharacter();
    co_await showing;
}

engine::Routine SVGCharacterCreator::Setup(std::string characterVisualName, std::string customStrokes, bool /*queue*/,
                                           SetupCallback callback) {
    if (IsSameVisual(characterVisualName, customStrokes)) {
        if (callback) callback(_data);
        co_return;
    }
    _autoDisplay = false;
    _visualName = std::move(characterVisualName);
    _customStrokes = std::move(customStrokes);
    auto loading = LoadCharacter();
    co_await loading;
    if (callback) callback(_data);
}

engine::Routine SVGCharacterCreator::Setup(std::string characterVisualName, float overrideScale,
                                           engine::Color characterColor, engine::Color writingColor,
                                           std::string customStrokes, bool queue, SetupCallback callback) {
    if (overrideScale > 0.0f) _customScale = overrideScale;
    _characterColor = characterColor;
    _writingColor = writingColor;
    _loadedCharacter.clear();  // the colours and scale need a fresh show
    auto setup = Setup(std::move(characterVisualName), std::move(customStrokes), queue, std::move(callback));
    co_await setup;
}

engine::GameObject* SVGCharacterCreator::StrokeMaskRoot() const { return _strokeMaskRoot.get(); }
engine::GameObject* SVGCharacterCreator::StrokeMedianRoot() const { return _strokeMedianRoot.get(); }

bool SVGCharacterCreator::IsSameVisual(const std::string& visualName, const std::string& customStrokes) const {
    if (_loadedCharacter.empty() || _loadedCharacter != visualName) return false;
    // The lists are compared as text: "1,2" and "1 2" pick the same strokes but count as different
    // and cause a new show.
    return _customStrokes == customStrokes;
}

void SVGCharacterCreator::ToggleVisual(bool show) {
    _showVisual = show;
    if (auto* root = _strokeMaskRoot.get()) root->SetActive(show);
    if (auto* root = _strokeMedianRoot.get()) root->SetActive(show);
}

void SVGCharacterCreator::UpdateCharacterColor(const engine::Color& color) {
    for (const auto& mask : _strokeMaskList)
        if (mask) mask->material()->SetColor(color);
    _characterColor = color;
}

void SVGCharacterCreator::SetSortingOrder(int order) {
    for (const auto& mask : _strokeMaskList)
        if (mask) mask->SetSortingOrder(order);
    _sortingOrder = order;
}

void SVGCharacterCreator::ChangeCharacterMaterial(const std::shared_ptr<engine::Material>& material) {
    ChangeCharacterMaterial(material, _characterColor);
}

void SVGCharacterCreator::ChangeCharacterMaterial(const std::shared_ptr<engine::Material>& material,
                                                  const engine::Color& color) {
    for (const auto& mask : _strokeMaskList) {
        if (!mask) continue;
        mask->SetSharedMaterial(material);
        // Coloured after the swap; done earlier, the colour would go to the material being
        // replaced.
        mask->material()->SetColor(color);
    }
    _targetMaterial = material;
    _characterColor = color;
}

tween::TweenHandle SVGCharacterCreator::StartColorTweener(const engine::Color& start, const engine::Color& end,
                                                          float duration) {
    KillColorTween();
    // The tween's getter reads _characterColor, so the start colour has to be in place before the
    // tween is made.
    UpdateCharacterColor(start);
    // The tween can outlive this object, so its functions hold a reference they can test and not a
    // bare this.
    engine::Ref<SVGCharacterCreator> self(this);
    _colorTweener = tween::To([self] { return self ? self->_characterColor : engine::Color::black(); },
                              [self](engine::Color value) {
                                  if (self) self->UpdateCharacterColor(value);
                              },
                              end, duration)
                        .SetTarget(this);
    return _colorTweener;
}

engine::Bounds SVGCharacterCreator::GetRendererBounds() const {
    // Empty until the first mask, so the box does not start from the origin: masks over x 5 to 6
    // and 8 to 9 give 5 to 9, not 0 to 9. The two opposite corners of a box are enough to take all
    // of it in.
    std::optional<engine::Bounds> bounds;
    for (const auto& mask : _strokeMaskList) {
        if (!mask) continue;
        const engine::Bounds box = mask->bounds();
        if (!bounds) {
            bounds = box;
        } else {
            bounds->Encapsulate(box.min());
            bounds->Encapsulate(box.max());
        }
    }
    return bounds.value_or(engine::Bounds(engine::Vector3::zero(), engine::Vector3::zero()));
}

void SVGCharacterCreator::KillColorTween() {
    if (_colorTweener.IsPlaying()) _colorTweener.Kill();
    _colorTweener = {};
}

engine::Task<> SVGCharacterCreator::LoadCharacter() {
    if (_visualName.empty()) co_return;
    // Stored before the load and kept when it fails, so asking again for the same visual and
    // strokes calls back at once with no data. Clear empties it and allows a new try.
    _loadedCharacter = _visualName;
    _data = SVGCharacterDataLoader::Load(_visualName);
    // Returns before the display is touched: the previous glyph stays drawn unless the caller
    // passes the ClearWhenMissing callback.
    if (!_data) {
        engine::Debug::LogError("character data is empty");
        co_return;
    }
    auto showing = ShowCharacter();
    co_await showing;
}

engine::Task<> SVGCharacterCreator::ShowCharacter() {
    const engine::Ref<SVGCharacterCreator> self(this);
    // If one show takes 1 and another takes 2 while the first is waiting, the first resumes with 1
    // against 2 and leaves without touching the display.
    const int generation = ++_showGeneration;
    engine::Transform* displayRoot = DisplayRoot();
    // Has to come before the generation, which draws the strokes that _data then holds.
    SelectCustomStrokes();

    // A running tween would go on changing the colour; the new masks start from the value it had
    // reached.
    KillColorTween();
    _strokeMaskList.clear();
    _writingStrokeList.clear();
    // Has to run before MakeRoot: it destroys children by name and would take the new roots too.
    ClearDisplay();

    engine::GameObject* maskRoot = MakeRoot(StrokeMaskRootName, displayRoot);
    // Hidden while the masks fill over several frames, so no half-drawn glyph is seen;
    // ToggleVisual below applies the wanted state.
    maskRoot->SetActive(false);
    _strokeMaskRoot = maskRoot;
    engine::GameObject* maskTemplate = TemplateCopy(StrokeMaskTemplatePath, *maskRoot);
    if (!maskTemplate) co_return;
    auto generating =
        CharacterRenderUtility::GenerateCharacterMasksInQueue(_data, maskTemplate, _customScale, _characterColor);
    std::optional<CharacterRenderUtility::MaskList> masks = co_await generating;
    // Destroyed, or overtaken by a later show whose display stays.
    if (!self || generation != _showGeneration) co_return;
    // Cancelled between scenes: the root stays hidden.
    if (!masks) co_return;

    // The list was empty during the wait, so setters called meanwhile could only store their
    // values. The lines below bring the order, material and colour up to date.
    _strokeMaskList = std::move(*masks);
    if (_displayType == DisplayType::Simple) SetSortingOrder(_sortingOrder);
    if (!_strokeMaskList.empty() && _strokeMaskList.front()) {
        engine::Renderer* first = _strokeMaskList.front().get();
        // Compared by name, not by pointer; a material of the same name is left in place.
        if (_targetMaterial && first->material()->name() != _targetMaterial->name())
            ChangeCharacterMaterial(_targetMaterial);
        first->material();
        _targetMaterial = first->sharedMaterial();
        // The generation was given the colour of the moment it began, so a change made during the
        // wait is caught up here.
        if (first->material()->color() != _characterColor) UpdateCharacterColor(_characterColor);
    }
    // Called before the medians exist so that a Simple display, which returns next, is shown as
    // well; the later call covers the median root.
    ToggleVisual(_showVisual);

    if (_displayType != DisplayType::Writing) co_return;
    engine::GameObject* medianRoot = MakeRoot(StrokeMedianRootName, displayRoot);
    _strokeMedianRoot = medianRoot;
    engine::GameObject* medianTemplate = TemplateCopy(StrokeMedianTemplatePath, *medianRoot);
    // Without the template the writing list stays empty: the masks still show and the loop below
    // has nothing to do.
    if (medianTemplate) {
        _writingStrokeList =
            CharacterRenderUtility::GenerateCharacterMedians(*_data, *medianTemplate, _customScale, _writingColor);
    }
    ToggleVisual(_showVisual);
    for (std::size_t i = 0; i < _writingStrokeList.size(); ++i) {
        // Strokes and masks are paired by index; a stroke beyond the last mask is initialised with
        // null.
        engine::Renderer* mask = i < _strokeMaskList.size() ? _strokeMaskList[i].get() : nullptr;
        if (_writingStrokeList[i]) _writingStrokeList[i]->Initialize(mask, _characterColor);
    }
}

void SVGCharacterCreator::SelectCustomStrokes() {
    if (_customStrokes.empty() || !_data) return;
    const auto& source = *_data;
    auto selection = std::make_shared<SVGCharacterData>(source);
    selection->Strokes.clear();
    selection->Medians.clear();
    // The list's order and repeats are kept: "3,1" gives the strokes at index 2 and 0, and "2,2"
    // gives one stroke twice. The parser lets through only 1 to the stroke count, so index stays
    // in range.
    for (const int number : ParseCustomStrokes(_customStrokes, static_cast<int>(source.Strokes.size()), _visualName)) {
        const auto index = static_cast<std::size_t>(number - 1);
        selection->Strokes.push_back(source.Strokes[index]);
        // A record may hold fewer medians than strokes; the test keeps the read inside the list.
        if (index < source.Medians.size()) selection->Medians.push_back(source.Medians[index]);
    }
    // The numbers refer to the full record, so this may run only once per loaded record: after
    // picking "3" from 5 strokes one stroke is left, and a second run would reject 3.
    _data = std::move(selection);
}

void SVGCharacterCreator::Clear() {
    // Makes a show still waiting for its masks give up when it resumes; otherwise it would put the
    // glyph back.
    ++_showGeneration;
    KillColorTween();
    _strokeMaskList.clear();
    _writingStrokeList.clear();
    ClearDisplay();
    _data = nullptr;
    _loadedCharacter.clear();
}

SVGCharacterCreator::SetupCallback SVGCharacterCreator::ClearWhenMissing() {
    // The callback may run after this object is gone, hence the tested reference.
    return [self = engine::Ref<SVGCharacterCreator>(this)](std::shared_ptr<const SVGCharacterData> data) {
        if (!data && self) self->Clear();
    };
}

engine::Transform* SVGCharacterCreator::DisplayRoot() {
    // An unset display root becomes this object's own transform and is remembered, so later shows
    // and ClearDisplay work below the same node.
    if (!_displayRoot) _displayRoot = transform();
    return _displayRoot.get();
}

void SVGCharacterCreator::ClearDisplay() {
    _strokeMaskRoot = nullptr;
    _strokeMedianRoot = nullptr;
    engine::Transform* displayRoot = _displayRoot.get();
    if (!displayRoot) return;
    // Counts down so that a child leaving the list cannot shift those still to be visited.
    // Matching by name also removes roots saved with the content, while other children stay.
    for (int i = displayRoot->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = displayRoot->GetChild(i)->gameObject();
        if (child->name() == StrokeMaskRootName || child->name() == StrokeMedianRootName) engine::Destroy(child);
    }
}

engine::GameObject* SVGCharacterCreator::MakeRoot(const char* name, engine::Transform* displayRoot) {
    auto* root = engine::GameObject::Create(name, displayRoot);
    root->transform()->SetLocalPosition(engine::Vector3::zero());
    root->SetLayer(displayRoot->gameObject()->layer());
    return root;
}

std::vector<int> SVGCharacterCreator::ParseCustomStrokes(std::string_view customStrokes, int strokeCount,
                                                         std::string_view visualName) {
    std::vector<int> numbers;
    std::size_t pos = 0;
    while (pos < customStrokes.size()) {
        std::size_t end = pos;
        // Stays at the end when no separator follows, so the last entry also ends the outer loop.
        std::size_t next = customStrokes.size();
        for (; end < customStrokes.size(); ++end) {
            const char c = customStrokes[end];
            if (c == ',' || c == ' ') {
                next = end + 1;
                break;
            }
            // Near the end of the text substr returns fewer bytes, which simply do not match.
            if (customStrokes.substr(end, FullWidthComma.size()) == FullWidthComma) {
                next = end + FullWidthComma.size();
                break;
            }
        }
        const std::string_view entry = customStrokes.substr(pos, end - pos);
        pos = next;
        // In "1, 3" the comma ends "1" and the space then ends an empty entry, which is dropped
        // here without a log; the result is {1, 3}.
        if (entry.empty()) continue;
        int number = 0;
        const auto [last, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
        // The whole entry has to be a number: "3a" stops early, a value too large for int sets the
        // error, and "+1" fails because from_chars accepts no plus sign. "0" is parsed but lies
        // below the first stroke.
        if (error != std::errc() || last != entry.data() + entry.size() || number < 1 || number > strokeCount) {
            engine::Debug::LogError("SVGCharacterCreator: \"" + std::string(entry) + "\" is no stroke of " +
                                    std::string(visualName) + " (1 to " + std::to_string(strokeCount) + ")");
            continue;
        }
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace TB::QL::SVGCharacter
