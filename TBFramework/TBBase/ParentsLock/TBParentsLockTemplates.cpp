/*
 * Builds the three kinds of lock screen in code and registers them as prefabs under the names the
 * data manager defines. When a prefab is made, BuildTemplate sets up a root with its own camera
 * and canvas, then calls BuildPanel twice, once per orientation, and stores both panels in the
 * selector. BuildPanel lays out the shared frame of backdrop, card, title and close button, and
 * then adds the panel component and controls of the chosen variant. Pictures lists the same image
 * paths for decoding in advance.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"

#include <string>

#include "TBFramework/TBBase/ParentsLock/TBBaseLanguageTextSnippetParentsLock.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaEasy.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaHard.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockOrientationSelector.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockSliderListener.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockYearOfBirth.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Base {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

enum class Variant { Easy, Hard, Global };

// What differs between the orientations. Positions in BuildPanel derive from the card size and key
// size, so a change here must be checked against the lowest key row of both keypads.
struct Layout {
    const char* name;
    Vector2 card;
    float keySize;
    const char* cardPicture;
};
constexpr Layout Landscape{"Landscape", {1300.0f, 820.0f}, 130.0f, "TBParentsLock/Card"};
constexpr Layout Portrait{"Portrait", {960.0f, 1300.0f}, 150.0f, "TBParentsLock/CardPortrait"};

// The gate's pictures: a dark card that its white texts stand out on, amber keys, dark digit
// slots, a coral close disc and the slide lock's track, fill and handle.
constexpr const char* KeyPicture = "TBParentsLock/Key";
constexpr const char* DigitSlotPicture = "TBParentsLock/DigitSlot";
constexpr const char* ClosePicture = "TBParentsLock/Close";
constexpr const char* SliderTrackPicture = "TBParentsLock/SliderTrack";
constexpr const char* SliderFillPicture = "TBParentsLock/SliderFill";
constexpr const char* SliderHandlePicture = "TBParentsLock/SliderHandle";

// The same string goes to the text and to the snippet, so the wording of a title is changed in one
// place.
engine::ui::Text* AddLocalisedText(const UINode& node, const char* source, int size) {
    auto* text = node.AddText(source, size);
    auto* snippet = node.Add<TBBaseLanguageTextSnippetParentsLock>();
    snippet->SetText(source);
    return text;
}

template <class Panel, class F>
void OnClick(engine::ui::Button* button, Panel* panel, F&& action) {
    button->onClick().AddListener(engine::ui::UIEvent<>::Handler(panel, std::forward<F>(action)));
}

engine::ui::Button* AddKey(const UINode& parent, const std::string& name, const std::string& label, Vector2 at, float size) {
    UINode key = parent.Child(name).Position(at).Size({size, size});
    // The button has to be added before its Image is fetched, since nothing else here puts one on
    // this fresh node and the pointer is used unchecked.
    auto* button = key.AddButton(label, 48);
    key.Get<engine::ui::Image>()->SetSprite(KeyPicture);
    return button;
}

// The slider's parts in the gate's pictures, its handle a knob a finger can find.
void DressSlider(const UINode& slider) {
    // Works only after AddSlider has built the child objects. The paths must match their names
    // exactly, because the results of Find are used without a null check.
    engine::Transform* t = slider.gameObject()->transform();
    t->Find("Background")->GetComponent<engine::ui::Image>()->SetSprite(SliderTrackPicture);
    t->Find("Fill Area/Fill")->GetComponent<engine::ui::Image>()->SetSprite(SliderFillPicture);
    engine::Transform* handle = t->Find("Handle Slide Area/Handle");
    handle->GetComponent<engine::ui::Image>()->SetSprite(SliderHandlePicture);
    engine::RectTransform::Cast(handle)->SetSizeDelta({120.0f, 30.0f});
}

// Keys in rows of three, centred on `center`.
Vector2 GridPosition(int index, int columns, float size, Vector2 center) {
    // The step is the key size plus a 15% gap: 149.5 for a key of 130. With three columns, index 5
    // is row 1, column 2, so it lies 149.5 right of center.x and 149.5 below center.y, which is
    // the height of the first row.
    const float step = size * 1.15f;
    const int row = index / columns;
    const int column = index % columns;
    return {center.x + (static_cast<float>(column) - (columns - 1) / 2.0f) * step, center.y - static_cast<float>(row) * step};
}

// Each case of the switch must set panel, as the lines after it use the pointer unchecked. The
// component sits on the full-screen node, while the visible controls hang under the card.
TBParentsLockBase* BuildPanel(const UINode& canvas, Variant variant, const Layout& layout) {
    UINode panelNode = canvas.Child(layout.name).Stretch();
    // Built hidden: a panel first becomes active when it opens (the arithmetic panel draws its
    // first task then).
    panelNode.Active(false);
    panelNode.AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UINode body = panelNode.Child("Body").Size(layout.card);
    body.AddImage(Color::white(), layout.cardPicture);

    TBParentsLockBase* panel = nullptr;
    // Heights count from the middle of the card, so its upper edge is at 410 in landscape and 650
    // in portrait. Subtracting from top keeps the distance to that edge the same on both cards.
    const float top = layout.card.y / 2.0f;
    UINode title = body.Child("Title").Position({0.0f, top - 90.0f}).Size({layout.card.x - 200.0f, 100.0f});
    // Anchored to the card's upper right corner, so one offset fits both card sizes.
    UINode close = body.Child("CloseButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-70.0f, -70.0f}).Size({90.0f, 90.0f});
    auto* closeButton = close.AddButton("×", 48);
    close.Get<engine::ui::Image>()->SetSprite(ClosePicture);

    switch (variant) {
        case Variant::Easy: {
            auto* easy = panelNode.Add<TBParentsLockChinaEasy>();
            AddLocalisedText(title, "Slide all the way to the end to continue", 48);
            UINode sliderNode = body.Child("Slider").Position({0.0f, -40.0f}).Size({layout.card.x - 240.0f, 90.0f});
            auto* slider = sliderNode.AddSlider(0.0f, 100.0f, 0.0f);
            // The value moves in whole steps from 0 to 100.
            slider->SetWholeNumbers(true);
            DressSlider(sliderNode);
            // The listener sits on the slider's own node to receive its pointer events, and
            // forwards press and release to the panel.
            auto* listener = sliderNode.Add<TBParentsLockSliderListener>();
            listener->OnPointerDownEvent.Add(engine::Bind(easy, &TBParentsLockChinaEasy::OnPointDown));
            listener->OnPointerUpEvent.Add(engine::Bind(easy, &TBParentsLockChinaEasy::OnPointerUp));
            easy->_slider = slider;
            easy->FailedAnimationTarget = sliderNode.rectTransform();
            panel = easy;
            break;
        }
        case Variant::Hard: {
            auto* hard = panelNode.Add<TBParentsLockChinaHard>();
            AddLocalisedText(title, "Grown-ups: press the right answer", 48);
            UINode custom = body.Child("CustomTitle").Position({0.0f, top - 180.0f}).Size({layout.card.x - 200.0f, 70.0f});
            hard->_customTitleText = custom.AddText("", 36);
            // The text component exists from the start, but its node stays hidden until there is a
            // custom title to show.
            custom.Active(false);
            UINode formula = body.Child("Formula").Position({0.0f, top - 280.0f}).Size({500.0f, 110.0f});
            hard->_formulaText = formula.AddText("", 80);
            hard->FailedAnimationTarget = formula.rectTransform();
            const auto& numbers = TBParentsLockTemplates::HardKeyNumbers();
            // The first row just under the formula, so the third still lies on the landscape card.
            const Vector2 keypad{0.0f, top - 350.0f - layout.keySize / 2.0f};
            // In landscape the first row is centred at 410 - 350 - 65 = -5 and the third at -5 - 2
            // * 149.5 = -304. Its lower edge, -369, stays above the card's at -410. A tenth number
            // would start a fourth row and fall off the card.
            for (size_t i = 0; i < numbers.size(); ++i) {
                const std::string label = std::to_string(numbers[i]);
                auto* key = AddKey(body, "Key" + label, label, GridPosition(static_cast<int>(i), 3, layout.keySize, keypad), layout.keySize);
                auto* pad = key->gameObject()->AddComponent<TBParentsLockChinaHardKeyPad>();
                // The number is stored on the key itself, so the panel can tell from the pad it
                // receives which answer was pressed.
                pad->Number = numbers[i];
                pad->TargetGraphic = key->gameObject()->GetComponent<engine::ui::Image>();
                // The captured raw pointers are good for as long as the key can be clicked,
                // because key, pad and panel belong to the same object tree.
                OnClick(key, hard, [hard, pad] { hard->OnKeyPadButtonPressed(pad); });
            }
            panel = hard;
            break;
        }
        case Variant::Global: {
            auto* year = panelNode.Add<TBParentsLockYearOfBirthParentsLock>();
            AddLocalisedText(title, "Grown-ups: enter your year of birth", 48);
            UINode digits = body.Child("Digits").Position({0.0f, top - 225.0f}).Size({560.0f, 120.0f});
            auto* input = digits.Add<TBParentsLockYearOfBirthNumInput>();
            for (int i = 0; i < TBParentsLockYearOfBirthNumInput::COUNT; ++i) {
                // Slots are 140 apart, at -210, -70, 70 and 210 for indices 0 to 3. The row is
                // centred only for four slots, so changing COUNT means changing the start offset
                // and the width of the parent.
                UINode slot = digits.Child("Digit" + std::to_string(i)).Position({-210.0f + 140.0f * i, 0.0f}).Size({110.0f, 120.0f});
                slot.AddImage(Color::white(), DigitSlotPicture);
                input->_numTexts[static_cast<size_t>(i)] = slot.Child("Text").Stretch().AddText("", 72);
            }
            year->_numInput = input;
            year->FailedAnimationTarget = digits.rectTransform();
            // In landscape the keys are 104 wide and 119.6 apart, so the fourth row is centred at
            // 40 - 358.8 = -318.8 and ends near -371, above the card's edge at -410.
            const Vector2 keypad{0.0f, top - 370.0f};  // its last row still on the card
            for (int d = 0; d <= 9; ++d) {
                // 1-9 in rows of three, then 0 in the middle of the last row.
                const int slot = d == 0 ? 10 : d - 1;
                auto* key = AddKey(body, "Key" + std::to_string(d), std::to_string(d),
                                   GridPosition(slot, 3, layout.keySize * 0.8f, keypad), layout.keySize * 0.8f);
                // The digit is captured by value, because d changes with each pass while the
                // handler runs later.
                OnClick(key, year, [year, d] { year->AddNumber(d); });
            }
            // Slot 11 is row 3, column 2, just right of the 0 in slot 10. Slot 9, to the left of
            // the 0, stays empty.
            auto* del = AddKey(body, "DeleteKey", "<", GridPosition(11, 3, layout.keySize * 0.8f, keypad),
                               layout.keySize * 0.8f);
            OnClick(del, year, [year] { year->DeleteNumber(); });
            panel = year;
            break;
        }
    }
    // Only the card is the scale target; the dark backdrop is its parent and keeps covering the
    // screen.
    panel->ScaleAnimationTarget = body.gameObject()->transform();
    closeButton->onClick().AddListener(engine::Bind(panel, &TBParentsLockBase::OnCloseButtonPressed));
    return panel;
}

// Both orientations are built up front, so the selector can choose between them each time the lock
// is shown without building anything.
engine::GameObject* BuildTemplate(engine::Transform* parent, const char* name, Variant variant) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(name, parent);
    auto* camera = engine::GameObject::Create("LockCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The lock has its own camera. Clearing only depth keeps what earlier cameras have drawn, so
    // the scene stays visible behind the half-transparent backdrop.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(90.0f);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, {1920.0f, 1080.0f}, 0.5f);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    auto* selector = root->AddComponent<TBParentsLockOrientationSelector>();
    // Both panels share one canvas and are built inactive, so neither shows until it is activated.
    selector->_landscapeParentsLock = BuildPanel(canvas, variant, Landscape);
    selector->_portraitParentsLock = BuildPanel(canvas, variant, Portrait);
    return root;
}

}  // namespace

// The order is the keypad order, three to a row. A task can be answered only if a key shows its
// result: 7x8 gives 56, which is here, but 7x7 gives 49, which is not. Keep this list and the
// formula table in step. The numbers must also differ, as they name the keys.
const std::vector<int>& TBParentsLockTemplates::HardKeyNumbers() {
    static const std::vector<int> numbers{12, 18, 24, 28, 36, 42, 48, 56, 63};
    return numbers;
}

// Holds one orientation's card and the pictures of all variants. A picture newly used in
// BuildPanel has to be added here by hand, or it is left out of the decoding ahead.
std::vector<std::string> TBParentsLockTemplates::Pictures(bool landscape) {
    return {(landscape ? Landscape : Portrait).cardPicture, KeyPicture,        DigitSlotPicture,   ClosePicture,
            SliderTrackPicture,                              SliderFillPicture, SliderHandlePicture};
}

// Nothing is built at this point: each lambda builds its template when it is called with a parent.
// Registration has to come before the first load by these names.
void TBParentsLockTemplates::Register() {
    engine::Resources::RegisterPrefab(TBParentsLockDataManager::ChinaParentsLockEasyName, [](engine::Transform* parent) {
        return BuildTemplate(parent, TBParentsLockDataManager::ChinaParentsLockEasyName, Variant::Easy);
    });
    engine::Resources::RegisterPrefab(TBParentsLockDataManager::ChinaParentsLockHardName, [](engine::Transform* parent) {
        return BuildTemplate(parent, TBParentsLockDataManager::ChinaParentsLockHardName, Variant::Hard);
    });
    engine::Resources::RegisterPrefab(TBParentsLockDataManager::GlobalParentsLockName, [](engine::Transform* parent) {
        return BuildTemplate(parent, TBParentsLockDataManager::GlobalParentsLockName, Variant::Global);
    });
}

}  // namespace TB::Base
