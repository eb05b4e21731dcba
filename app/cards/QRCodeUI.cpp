/*
 * Builds the scanning screen's widgets in code, turns typed tester input into a character, and
 * fits the preview to the camera frame. Place creates the preview and the clip area as children of
 * one masked area, and GetCameraClipPercent relies on that shared parent to compare them. The
 * fractions come from the current sizes, so they must be taken again after ScalePreviewImage or
 * ResizeRenderer has changed the preview. The scanner's DoInitializeLogic has to run before
 * ResizeRenderer, which does nothing until the target's transform is known.
 */
#include "app/cards/QRCodeUI.h"

#include <utility>

#include "app/cards/QRCodeScanBase.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;
using Axis = engine::RectTransform::Axis;

}  // namespace

// --- QA tool ---

void QATool::Setup(std::function<void(const Character&)> callback) {
    gameObject()->SetActive(true);
    _buttonCallback = std::move(callback);
    if (!button) return;
    // Setup may run again; without this, one tap would call CheckInput once for each earlier
    // Setup.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(engine::Bind(this, &QATool::CheckInput));
}

void QATool::CheckInput() {
    const std::string text = input ? input->text() : std::string();
    const Character* character = nullptr;
    // Characters take precedence over digits: "12大" looks up the run "大" and ignores 12. A run
    // that is not in the dictionary does not fall back to the number either.
    if (const auto runs = RegularExpressionHelper::GetChineseArray(text); !runs.empty()) {
        character = CharacterDictionary::FindCharacter(runs.front(), false);
    } else if (const auto numbers = RegularExpressionHelper::GetIntArray(text); !numbers.empty()) {
        CharacterDictionary::GetCharacter(numbers.front(), character);
    }
    if (!character) {
        engine::Debug::LogError("invalid character " + text + ".");
        return;
    }
    if (_buttonCallback) _buttonCallback(*character);
}

// --- screen ---

QRCodeUI* QRCodeUI::Place(const UINode& parent, float previewWidth, float previewHeight, float clipSize) {
    auto* ui = parent.Add<QRCodeUI>();
    // The preview grows past its area to fit the frame (and twice over for the front camera).
    UINode area = parent.Child("PreviewArea").Size({previewWidth, previewHeight});
    area.AddImage(Color(0.12f, 0.12f, 0.14f, 1.0f))->SetRaycastTarget(false);
    // Cuts off whatever part of the preview grows beyond the area's own size.
    area.Add<engine::ui::RectMask2D>();
    ui->previewImage = area.Child("Preview").Size({previewWidth, previewHeight}).Add<engine::ui::RawImage>();
    ui->previewImage->SetRaycastTarget(false);
    // Alpha 0 hides the preview at first. Assigning the camera texture does not change this
    // colour, so showing the preview is a separate step.
    ui->previewImage->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    UINode clip = area.Child("ClipArea").Size({clipSize, clipSize});
    // Fully transparent: this image serves for its rectangle, which GetCameraClipPercent measures,
    // while the bars below make it visible.
    ui->_clipArea = clip.AddImage(Color(1.0f, 1.0f, 1.0f, 0.0f));
    ui->_clipArea->SetRaycastTarget(false);
    // Its frame: four bars along its edges.
    constexpr float Bar = 8.0f;
    // Each bar is centred on its edge and one bar width longer than the side, which closes the
    // corners. With clipSize 400 the top bar spans x from -204 to 204, and the left bar covers x
    // from -204 to -196.
    const float half = clipSize / 2.0f;
    const struct {
        const char* name;
        Vector2 at;
        Vector2 size;
    } edges[] = {{"Top", {0.0f, half}, {clipSize + Bar, Bar}},
                 {"Bottom", {0.0f, -half}, {clipSize + Bar, Bar}},
                 {"Left", {-half, 0.0f}, {Bar, clipSize + Bar}},
                 {"Right", {half, 0.0f}, {Bar, clipSize + Bar}}};
    for (const auto& edge : edges)
        clip.Child(edge.name).Position(edge.at).Size(edge.size).AddImage(Color(1.0f, 0.8f, 0.35f, 1.0f))->SetRaycastTarget(false);

    // Testers type a character along the preview's foot and "scan" it.
    UINode qa = parent.Child("QATool").Position({0.0f, -previewHeight / 2.0f + 60.0f}).Size({previewWidth - 40.0f, 90.0f});
    ui->qaTool = qa.Add<QATool>();
    UINode field = qa.Child("QAInput").Position({-110.0f, 0.0f}).Size({previewWidth - 300.0f, 80.0f});
    ui->qaTool->input = field.AddInputField("输入汉字或编号", 40);
    ui->qaTool->input->textComponent()->SetColor(Color(0.16f, 0.16f, 0.2f, 1.0f));
    // The field ends at previewWidth / 2 - 260 and the button begins at previewWidth / 2 - 230, so
    // the gap stays 30 at any width. For 900 the field spans -410 to 190 and the button 220 to
    // 420.
    UINode scan = qa.Child("QAButton").Position({previewWidth / 2.0f - 130.0f, 0.0f}).Size({200.0f, 80.0f});
    ui->qaTool->button = scan.AddButton("扫描", 40);
    scan.Get<engine::ui::Image>()->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    scan.Get<engine::ui::Image>()->SetColor(Color(1.0f, 0.8f, 0.35f, 1.0f));
    Common::Popup::QLPopupTemplates::ButtonLabel(ui->qaTool->button)->SetColor(Color(0.16f, 0.16f, 0.2f, 1.0f));
    // Stays hidden until SetupQATool reaches QATool::Setup, which activates the object.
    qa.Active(false);
    return ui;
}

void QRCodeUI::SetupQATool(std::function<void(const Character&)> callback) {
    if (qaTool) qaTool->Setup(std::move(callback));
}

// Works on the current size, so calls multiply: a factor of 2 applied twice gives four times the
// size. ResizeRenderer starts from the remembered size instead and discards any scaling done
// before it.
void QRCodeUI::ScalePreviewImage(float factor) {
    if (!previewImage) return;
    auto* rect = previewImage->rectTransform();
    const engine::Rect now = rect->rect();
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, now.width * factor);
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, now.height * factor);
}

// Position plus rectangle edge puts both rectangles in the parent's space. A centred clip of 400
// on a centred preview 1000 wide gives xMin (-200 + 500) / 1000 = 0.3 and xMax 0.7; at twice the
// preview width they become 0.4 and 0.6. Values are not clamped here and leave 0..1 when the clip
// area reaches past the preview.
QRCodeUI::ClipPercent QRCodeUI::GetCameraClipPercent() const {
    ClipPercent clip;
    if (!previewImage || !_clipArea) return clip;
    const auto* preview = previewImage->rectTransform();
    const auto* area = _clipArea->rectTransform();
    const Vector2 p = preview->anchoredPosition();
    const engine::Rect r = preview->rect();
    const Vector2 c = area->anchoredPosition();
    const engine::Rect k = area->rect();
    // A preview without area would divide by zero; the default, the whole frame, is returned
    // instead.
    if (r.width <= 0.0f || r.height <= 0.0f) return clip;
    clip.xMin = (c.x + k.xMin() - (p.x + r.xMin())) / r.width;
    clip.yMin = (c.y + k.yMin() - (p.y + r.yMin())) / r.height;
    clip.xMax = (c.x + k.xMax() - (p.x + r.xMin())) / r.width;
    clip.yMax = (c.y + k.yMax() - (p.y + r.yMin())) / r.height;
    return clip;
}

// --- the scanner on the preview ---

void QRCodeScannerForImage::DoInitializeLogic() {
    if (!_targetImage) return;
    _targetRectTransform = _targetImage->rectTransform();
    // Must be read while the target still has its layout size: each later fit starts from this
    // value, so repeated fits do not build on one another.
    _originRect = {_targetRectTransform->rect().width, _targetRectTransform->rect().height};
}

void QRCodeScannerForImage::SetRendererTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!_targetImage || !texture) return;
    // The image is given a name, not the texture itself, so the texture has to be registered under
    // that name first.
    engine::TextureCache::Register(LiveTextureName, texture);
    _targetImage->SetTexture(LiveTextureName);
}

void QRCodeScannerForImage::ResizeRenderer(ResizeMode mode, int textureWidth, int textureHeight) {
    if (!_targetRectTransform) return;
    // Fit changes its arguments in place; the local copies keep _originRect intact for the next
    // frame size.
    float w = _originRect.x;
    float h = _originRect.y;
    Fit(mode, w, h, textureWidth, textureHeight);
    _targetRectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    _targetRectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

}  // namespace TB::QL::Cards
