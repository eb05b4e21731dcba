#include "app/activities/SVGCharacterCreator.h"

#include <charconv>
#include <utility>

#include "app/data/SVGCharacterDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::SVGCharacter {

namespace {

constexpr std::string_view FullWidthComma = "\xEF\xBC\x8C";  // "，"

}  // namespace

void SVGCharacterCreator::Awake() {
    if (_waked) return;
    _waked = true;
    if (_autoDisplay) LoadCharacter();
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
    LoadCharacter();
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
    return _customStrokes == customStrokes;
}

void SVGCharacterCreator::ToggleVisual(bool show) {
    _showVisual = show;
    if (auto* root = _strokeMaskRoot.get()) root->SetActive(show);
    if (auto* root = _strokeMedianRoot.get()) root->SetActive(show);
}

void SVGCharacterCreator::LoadCharacter() {
    if (_visualName.empty()) return;
    _loadedCharacter = _visualName;
    _data = SVGCharacterDataLoader::Load(_visualName);
    if (!_data) {
        engine::Debug::LogError("character data is empty");
        return;
    }
    ShowCharacter();
}

void SVGCharacterCreator::ShowCharacter() {
    engine::Transform* displayRoot = _displayRoot.get();
    if (!displayRoot) {
        displayRoot = transform();
        _displayRoot = displayRoot;
    }
    if (!_customStrokes.empty()) {
        const auto& source = *_data;
        auto selection = std::make_shared<SVGCharacterData>(source);
        selection->Strokes.clear();
        selection->Medians.clear();
        for (const int number : ParseCustomStrokes(_customStrokes, static_cast<int>(source.Strokes.size()), _visualName)) {
            const auto index = static_cast<std::size_t>(number - 1);
            selection->Strokes.push_back(source.Strokes[index]);
            if (index < source.Medians.size()) selection->Medians.push_back(source.Medians[index]);
        }
        _data = std::move(selection);
    }

    ClearDisplay();
    _strokeMaskRoot = MakeRoot(StrokeMaskRootName, displayRoot);
    _strokeMedianRoot = _displayType == DisplayType::Writing ? MakeRoot(StrokeMedianRootName, displayRoot) : nullptr;
    ToggleVisual(_showVisual);
}

void SVGCharacterCreator::Clear() {
    ClearDisplay();
    _data = nullptr;
    _loadedCharacter.clear();
}

SVGCharacterCreator::SetupCallback SVGCharacterCreator::ClearWhenMissing() {
    return [self = engine::Ref<SVGCharacterCreator>(this)](std::shared_ptr<const SVGCharacterData> data) {
        if (!data && self) self->Clear();
    };
}

void SVGCharacterCreator::ClearDisplay() {
    _strokeMaskRoot = nullptr;
    _strokeMedianRoot = nullptr;
    engine::Transform* displayRoot = _displayRoot.get();
    if (!displayRoot) return;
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
        std::size_t next = customStrokes.size();
        for (; end < customStrokes.size(); ++end) {
            const char c = customStrokes[end];
            if (c == ',' || c == ' ') {
                next = end + 1;
                break;
            }
            if (customStrokes.substr(end, FullWidthComma.size()) == FullWidthComma) {
                next = end + FullWidthComma.size();
                break;
            }
        }
        const std::string_view entry = customStrokes.substr(pos, end - pos);
        pos = next;
        if (entry.empty()) continue;
        int number = 0;
        const auto [last, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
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
