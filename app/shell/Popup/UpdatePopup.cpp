/*
 * Fills the update popup's texts and gives each line of its message a text object of its own.
 * CutLines does the cutting without touching the UI; SetMainText puts the first line into the
 * template line, makes copies for the rest and remembers them in `_lines` so that the next message
 * can remove them.
 */
#include "app/shell/Popup/UpdatePopup.h"

#include <algorithm>

#include "app/core/QLLogger.h"
#include "app/utils/CommonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Split.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace TB::QL::Core {
namespace {

// Code points above 0xFFFF take a surrogate pair in UTF-16. Lengths here are thus in the same unit
// as Utf16Length in SetMainText.
int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

void ShowStar(engine::ui::Text& line, bool show) {
    if (auto* star = line.transform()->Find(UpdatePopup::StarName)) star->gameObject()->SetActive(show);
}

}  // namespace

std::vector<UpdatePopup::LineData> UpdatePopup::CutLines(std::string_view text) {
    std::vector<LineData> lines;
    // Paragraphs are parted by a backslash followed by the letter n, two characters, not by a real
    // line break.
    for (const std::string_view paragraph : engine::Split(text, "\\n", engine::SplitEmpty::Skip)) {
        std::string line;
        int length = 0;
        bool first = true;
        for (const char32_t codePoint : engine::Utf::CodePoints(paragraph)) {
            // The check comes before the append, so a surrogate pair is never split and a line
            // that is exactly full leaves no empty one behind. With a limit of 4, "abcdef" gives
            // "abcd" with a star and "ef" without.
            if (length + Utf16Units(codePoint) > MaxLineLength) {
                lines.push_back({std::move(line), first});
                // A moved-from string has unspecified contents, so it is cleared before reuse.
                line.clear();
                length = 0;
                first = false;
            }
            line += engine::Utf::FromCodePoint(codePoint);
            length += Utf16Units(codePoint);
        }
        if (!line.empty()) lines.push_back({std::move(line), first});
    }
    return lines;
}

void UpdatePopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    if (const auto* data = std::any_cast<UpdatePopupData>(&param)) {
        SetupLayout(*data);
    } else {
        QLLogger::Log("UpdatePopup", "Try parse param fail", QLLogger::Type::Error);
    }
}

void UpdatePopup::SetupLayout(const UpdatePopupData& data) {
    SetMainText(data.MainText);
    if (titleText) titleText->SetText(data.Title);
    if (confirmButtonText) confirmButtonText->SetText(data.ConfirmButtonText);
    if (cancelButtonText) cancelButtonText->SetText(data.CancelButtonText);
    if (data.DisableCancelButton && cancelButtonObject) cancelButtonObject->SetActive(false);
}

void UpdatePopup::SetMainText(const std::string& text) {
    if (!mainTextLine || !mainText) return;
    // A second message replaces the first: only the template line stays.
    for (size_t i = 1; i < _lines.size(); ++i)
        if (_lines[i]) engine::DestroyImmediate(_lines[i]->gameObject());
    // Index 0 is the template line itself, which is why the loop above starts at 1 and never
    // destroys it.
    _lines.assign(1, mainTextLine);

    const std::vector<LineData> lines = CutLines(text);
    int longest = 0;
    for (const auto& line : lines) longest = std::max(longest, engine::Utf::Utf16Length(line.Text));
    // The shift grows with the longest line: half the limit gives half of MaxBlockShift, and an
    // empty message gives 0.
    const float shift = MaxBlockShift * static_cast<float>(longest) / static_cast<float>(MaxLineLength);
    mainText->SetAnchoredPosition({shift, mainText->anchoredPosition().y});

    // An empty message keeps the template line, blank and without its star.
    mainTextLine->SetText(lines.empty() ? std::string() : lines.front().Text);
    ShowStar(*mainTextLine, !lines.empty() && lines.front().HasStar);
    for (size_t i = 1; i < lines.size(); ++i) {
        engine::GameObject* copy = Utils::CommonUtils::CopyOf(mainTextLine->gameObject(), lineTemplate);
        auto* line = copy ? copy->GetComponent<engine::ui::Text>() : nullptr;
        if (!line) {
            QLLogger::Log("UpdatePopup", "the line template \"" + lineTemplate + "\" gives no text; the message is cut",
                          QLLogger::Type::Error);
            // Lines already placed stay; the rest of the message is left out.
            break;
        }
        copy->SetName(mainTextLine->gameObject()->name() + " " + std::to_string(i));
        line->SetText(lines[i].Text);
        // The star is set either way, so it doesn't depend on the state the copy came in.
        ShowStar(*line, lines[i].HasStar);
        _lines.emplace_back(line);
    }
}

void UpdatePopup::OnConfirmButtonTap() {
    if (_callback) _callback(true);
}

void UpdatePopup::OnCancelButtonTap() {
    if (_callback) _callback(false);
}

}  // namespace TB::QL::Core
