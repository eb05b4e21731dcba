#include "app/studycenter/StudyCenter.h"

#include <fmt/format.h>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubMenuType.h"
#include "app/data/QLGameSettings.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/ShellLinks.h"
#include "app/studycenter/LearningReportWeChatBoard.h"
#include "app/studycenter/StudyCenterData.h"
#include "app/studycenter/StudyCenterGuide.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using Common::Popup::QLPopupTemplates;
using DataManagement::QLGameSettings;
using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Paper(0.96f, 0.94f, 0.88f, 1.0f);
const Color Ink(0.3f, 0.22f, 0.15f, 1.0f);
const Color White(1.0f, 1.0f, 1.0f, 1.0f);

struct StudyCenterState {
    bool onScreen = false;
    StudyCenter* instance = nullptr;
    int page = 0;
};

StudyCenterState& State() {
    static StudyCenterState state;
    static const engine::StaticStateReset reset("TB::QL::StudyCenter", [] {
        State().onScreen = false;
        State().instance = nullptr;
        State().page = 0;
    });
    return state;
}

engine::ui::Text* Caption(const UINode& parent, const char* name, const std::string& text, int size, Vector2 at, Vector2 box,
                          const Color& color = Ink) {
    UINode node = parent.Child(name);
    node.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position(at).Size(box);
    auto* label = node.AddText(text, size);
    label->SetColor(color);
    return label;
}

engine::ui::Button* Pressable(const UINode& parent, const char* name, const std::string& label, Vector2 at, Vector2 size, int font = 36) {
    UINode node = parent.Child(name);
    node.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position(at).Size(size);
    auto* button = node.AddButton(label, font);
    node.Get<engine::ui::Image>()->SetSprite(QLPopupTemplates::ButtonPicture);
    node.Get<engine::ui::Image>()->SetColor(QLPopupTemplates::CancelColor);
    return button;
}

// A card-faced panel filling the page area.
UINode Panel(const UINode& parent, const char* name) {
    UINode node = parent.Child(name);
    node.Stretch(20.0f).AddImage(White, QLPopupTemplates::CardPicture);
    return node;
}

}  // namespace

LearningReportPage* StudyCenter::BuildReportPage(const UINode& area) {
    UINode page = Panel(area, "LearningReportPage");
    auto* report = page.Add<LearningReportPage>();
    const char* names[] = {"已学汉字", "已掌握汉字", "学习天数", "识字量"};
    engine::ui::Text* figures[4];
    for (int i = 0; i < 4; ++i) {
        UINode box = page.Child(fmt::format("Figure{}", i));
        box.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({190.0f + 350.0f * i, -150.0f}).Size({320.0f, 200.0f});
        box.AddImage(Color(1.0f, 0.97f, 0.88f, 1.0f), QLPopupTemplates::CardPicture);
        figures[i] = Caption(box, "Value", "0", 72, {160.0f, -75.0f}, {300.0f, 100.0f}, Color(0.7f, 0.3f, 0.05f, 1.0f));
        Caption(box, "Name", names[i], 34, {160.0f, -160.0f}, {300.0f, 60.0f});
    }
    report->_learnedCharacters = figures[0];
    report->_masteredCharacters = figures[1];
    report->_learnedDays = figures[2];
    report->_completeRate = figures[3];
    UINode bar = page.Child("CompleteRateBar");
    bar.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({740.0f, -290.0f}).Size({1400.0f, 30.0f}).AddImage(Color(0.88f, 0.88f, 0.88f, 1.0f));
    UINode fill = bar.Child("Fill");
    fill.Stretch();
    auto* progress = fill.AddImage(Color(0.95f, 0.6f, 0.2f, 1.0f));
    progress->SetType(engine::ui::Image::Type::Filled);
    progress->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    report->_completeRateProgress = progress;

    UINode lesson = page.Child("DailyReportLearnCharacters");
    lesson.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({740.0f, -520.0f}).Size({1400.0f, 360.0f});
    lesson.AddImage(Color(0.93f, 0.97f, 1.0f, 1.0f), QLPopupTemplates::CardPicture);
    report->_dailyReportLearnCharacters = lesson.gameObject();
    report->_lessonTitle = Caption(lesson, "Title", "", 44, {200.0f, -50.0f}, {360.0f, 70.0f});
    UINode row = lesson.Child("Characters");
    row.Anchors({0.0f, 0.5f}, {1.0f, 0.5f}).Position({0.0f, 10.0f}).Size({0.0f, 140.0f});
    report->_characterParent = row.gameObject()->transform();
    report->checkNewReportButton = Pressable(lesson, "CheckNewReportButton", "查看新报告", {1000.0f, -300.0f}, {300.0f, 80.0f}, 32);
    report->checkAllReportsButton = Pressable(lesson, "CheckAllReportsButton", "往期报告", {1250.0f, -300.0f}, {200.0f, 80.0f}, 32);
    report->wechatBoard = LearningReportWeChatBoard::Build(page);
    return report;
}

namespace {

struct RowSpec {
    const char* name;
    const char* label;
    const char* key;
    GameSettingsItemUI::UIType type;
    std::vector<std::string> choices;
    int buttonType = 0;
    const char* hint = nullptr;  // the page's rows explain themselves in a bubble
};

GameSettingsItemUI* BuildRow(const UINode& parent, const RowSpec& rowSpec, float y, float labelWidth = 360.0f) {
    UINode row = parent.Child(rowSpec.name);
    row.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Position({0.0f, y}).Size({-60.0f, 80.0f});
    auto* item = row.Add<GameSettingsItemUI>();
    item->key = rowSpec.key ? rowSpec.key : "";
    item->type = rowSpec.type;
    item->buttonType = rowSpec.buttonType;
    Caption(row, "Label", rowSpec.label, 36, {40.0f + labelWidth / 2, -40.0f}, {labelWidth, 70.0f});
    const float x0 = 80.0f + labelWidth;
    if (rowSpec.type == GameSettingsItemUI::UIType::MultiChoice) {
        for (size_t i = 0; i < rowSpec.choices.size(); ++i)
            item->choices.emplace_back(
                Pressable(row, fmt::format("Choice{}", i).c_str(), rowSpec.choices[i], {x0 + 90.0f + 200.0f * i, -40.0f}, {180.0f, 70.0f}, 30));
    } else {
        const std::string face = rowSpec.type == GameSettingsItemUI::UIType::Toggle ? "" : rowSpec.choices.empty() ? "设置" : rowSpec.choices[0];
        auto* button = Pressable(row, "Button", face, {x0 + 90.0f, -40.0f}, {180.0f, 70.0f}, 30);
        item->choices.emplace_back(button);
        if (rowSpec.type == GameSettingsItemUI::UIType::Toggle) item->valueText = QLPopupTemplates::ButtonLabel(button);
    }
    if (rowSpec.hint) {
        item->HintText = rowSpec.hint;
        item->hintButton = Pressable(row, "HintButton", "?", {40.0f + labelWidth - 5.0f, -40.0f}, {56.0f, 56.0f}, 30);
    }
    return item;
}

// A hint bubble of the settings page: a card whose text the row fills in, closed by a tap on it.
// Its visual part is moved to the tapped hint button; below the button or above it.
engine::GameObject* BuildHintBubble(const UINode& page, const char* name, bool upper, engine::Transform*& visual) {
    UINode bubble = page.Child(name);
    bubble.Stretch();
    UINode card = bubble.Child("Visual");
    card.Size({1.0f, 1.0f});
    visual = card.rectTransform();
    UINode face = card.Child("Bubble");
    face.Position({360.0f, upper ? 110.0f : -110.0f}).Size({720.0f, 150.0f});
    auto* close = face.AddButton("", 30);
    auto* image = face.Get<engine::ui::Image>();
    image->SetSprite(QLPopupTemplates::CardPicture);
    image->SetColor(engine::Color(1.0f, 0.97f, 0.86f, 1.0f));
    if (auto* label = QLPopupTemplates::ButtonLabel(close)) {
        label->SetColor(engine::Color(0.3f, 0.22f, 0.15f, 1.0f));
        label->SetFontSize(30);
    }
    bubble.Active(false);
    return bubble.gameObject();
}

// A window over the settings page: a card with its title and a back button.
UINode SubWindow(const UINode& page, const char* name, const char* title, const char* backName, engine::ui::Button*& back) {
    UINode window = page.Child(name);
    window.Stretch().AddImage(White, QLPopupTemplates::CardPicture);
    Caption(window, "Title", title, 52, {900.0f, -70.0f}, {600.0f, 80.0f});
    back = Pressable(window, backName, "返回", {140.0f, -70.0f}, {200.0f, 80.0f});
    window.Active(false);
    return window;
}

FreezeTimeSettingWindow* BuildFreezeTimeWindow(const UINode& page) {
    engine::ui::Button* close = nullptr;
    UINode window = SubWindow(page, "FreezeTimeSettingWindow", "休息时间", "CloseButton", close);
    auto* component = window.Add<FreezeTimeSettingWindow>();
    component->_closeButton = close;
    using UI = GameSettingsItemUI::UIType;
    using StudyCenterData::FreezeRow;
    auto labels = [](FreezeRow row) {
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i) texts.push_back(StudyCenterData::FreezeLabel(row, i));
        return texts;
    };
    component->_enableNoonItem = BuildRow(window, {"EnableNoon", "午休时间", QLGameSettings::NoonFreezeTimeEnableKey, UI::Toggle, {}}, -180.0f);
    component->_noonStartItem = BuildRow(window, {"NoonStart", "开始", QLGameSettings::NoonFreezeTimeBeginKey, UI::MultiChoice, labels(FreezeRow::NoonStart)}, -270.0f);
    component->_noonEndItem = BuildRow(window, {"NoonEnd", "结束", QLGameSettings::NoonFreezeTimeEndKey, UI::MultiChoice, labels(FreezeRow::NoonEnd)}, -360.0f);
    component->_enableNightItem = BuildRow(window, {"EnableNight", "夜间休息", QLGameSettings::NightFreezeTimeEnableKey, UI::Toggle, {}}, -480.0f);
    component->_nightStartItem = BuildRow(window, {"NightStart", "开始", QLGameSettings::NightFreezeTimeBeginKey, UI::MultiChoice, labels(FreezeRow::NightStart)}, -570.0f);
    component->_nightEndItem = BuildRow(window, {"NightEnd", "结束（次日）", QLGameSettings::NightFreezeTimeEndKey, UI::MultiChoice, labels(FreezeRow::NightEnd)}, -660.0f);
    return component;
}

CacheManageWindow* BuildDownloads(const UINode& page) {
    engine::ui::Button* back = nullptr;
    UINode window = SubWindow(page, "CacheManageWindow", "下载管理", "BackButton", back);
    auto* component = window.Add<CacheManageWindow>();
    component->_backButton = back;
    component->_status = Caption(window, "Status", "正在检查已下载的内容…", 30, {900.0f, -130.0f}, {1200.0f, 50.0f});
    const char* phases[] = {"第一阶段", "第二阶段", "第三阶段"};
    for (int i = 0; i < 3; ++i) {
        Caption(window, fmt::format("Phase{}Title", i + 1).c_str(), phases[i], 36, {140.0f, -200.0f - 260.0f * i}, {240.0f, 60.0f});
        UINode parent = window.Child(fmt::format("Phase{}", i + 1));
        parent.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -230.0f - 260.0f * i}).Size({-40.0f, 230.0f});
        component->phaseParents[i] = parent.gameObject()->transform();
    }
    return component;
}

GameSettingsPage* BuildSettings(const UINode& area) {
    UINode page = Panel(area, "GameSettingsPage");
    auto* settings = page.Add<GameSettingsPage>();
    using UI = GameSettingsItemUI::UIType;
    using Button = GameSettingsPage::ButtonType;
    const std::vector<RowSpec> rows = {
        {"BGMItem", "背景音乐", QLGameSettings::BGMKey, UI::Toggle, {}, 0, "打开后，学习时播放背景音乐。"},
        {"LearningTimeLimitItem", "每日学习时长", QLGameSettings::LearningTimeLimitKey, UI::MultiChoice, {"不限", "20分钟", "30分钟", "45分钟"}, 0,
         "每天学到设定的时长后，会提醒孩子休息。"},
        {"LessonsPerDayItem", "每天新课", QLGameSettings::LessonsPerDayKey, UI::MultiChoice, {"1节", "2节", "3节"}, 0, "每天最多可以学习的新课数量。"},
        {"SkipCharacterItem", "跳过汉字", QLGameSettings::SkipCharacterKey, UI::MultiChoice, {"不可跳过", "已学可跳", "随时可跳"}, 0,
         "课程中的汉字是否可以跳过不学。"},
        {"SkipReviewItem", "跳过复习", QLGameSettings::SkipReviewKey, UI::Toggle, {}, 0, "打开后，孩子可以跳过复习环节。"},
        {"WritingCountItem", "书写两遍", QLGameSettings::WritingCountKey, UI::Toggle, {}, 0, "打开后，每个汉字要书写两遍。"},
        {"AntiBlueRayItem", "护眼模式", QLGameSettings::AntiBlueRayKey, UI::Toggle, {}, 0, "打开后，屏幕会减少蓝光，保护孩子的眼睛。"},
        {"FreezeTimeItem", "休息时间", "", UI::Button, {"设置"}, static_cast<int>(Button::FreezeTime), "在午休和夜间的设定时段，会提醒孩子休息。"},
        {"DownloadCacheItem", "下载管理", "", UI::Button, {"管理"}, static_cast<int>(Button::DownloadCache), "下载或删除各章的课程内容。"},
        {"UploadLogItem", "上传日志", "", UI::Button, {"上传"}, static_cast<int>(Button::UploadLog), "遇到问题时，上传日志帮助我们查找原因。"},
    };
    float y = -60.0f;
    for (const auto& rowSpec : rows) {
        auto* item = BuildRow(page, rowSpec, y);
        settings->items.emplace_back(item);
        if (std::string(rowSpec.name) == "AntiBlueRayItem") settings->_eyeProtectionItems.emplace_back(item->gameObject());
        if (std::string(rowSpec.name) == "FreezeTimeItem")
            settings->_freezeTimeState = Caption(UINode(item->gameObject()), "State", "", 30, {760.0f, -40.0f}, {200.0f, 60.0f});
        y -= 92.0f;
    }
    engine::Transform* visual = nullptr;
    settings->_hintPopupBelow = BuildHintBubble(page, "HintPopupBelow", false, visual);
    settings->_hintPopupBelowVisual = visual;
    settings->_hintPopupUpper = BuildHintBubble(page, "HintPopupUpper", true, visual);
    settings->_hintPopupUpperVisual = visual;
    settings->_freezeTimeWindow = BuildFreezeTimeWindow(page);
    settings->_cacheManageWindow = BuildDownloads(page);
    return settings;
}

ChooseProgressPage* BuildStartPoint(const UINode& area) {
    UINode page = Panel(area, "ChooseProgressPage");
    auto* component = page.Add<ChooseProgressPage>();
    Caption(page, "Title", "选择学习起点", 48, {800.0f, -60.0f}, {700.0f, 80.0f});
    UINode content = page.Child("Content");
    content.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Position({0.0f, -20.0f}).Size({1300.0f, 700.0f});
    component->_scrollContent = content.gameObject()->transform();
    // In the page's bottom corners, under the cards: beside them they would lie on the first
    // column, or past the page's edge, on a narrower screen.
    auto corner = [&page](const char* name, const char* label, float side) {
        auto* button = Pressable(page, name, label, {0.0f, 0.0f}, {150.0f, 80.0f}, 30);
        UINode(button->gameObject()).Anchors({side, 0.0f}, {side, 0.0f}).Pivot({side, 0.0f}).Position({side == 0.0f ? 40.0f : -40.0f, 34.0f});
        return button;
    };
    component->_previousButton = corner("PreviousButton", "上一页", 0.0f);
    component->_nextButton = corner("NextButton", "下一页", 1.0f);
    return component;
}

ChapterPage* BuildChapterSheet(const UINode& root) {
    UINode sheet = root.Child("ChapterPage");
    sheet.Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    UINode card = sheet.Child("Card");
    card.Size({1400.0f, 800.0f});
    auto* background = card.AddImage(White, QLPopupTemplates::CardPicture);
    auto* component = sheet.Add<ChapterPage>();
    component->background = background;
    component->titleText = Caption(card, "Title", "", 56, {700.0f, -70.0f}, {600.0f, 90.0f});
    UINode characters = card.Child("Characters");
    characters.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -140.0f}).Size({-60.0f, 480.0f});
    component->characterParent = characters.gameObject()->transform();
    component->button = Pressable(card, "ActionButton", "下载", {700.0f, -710.0f}, {320.0f, 100.0f}, 44);
    component->_closeButton = QLPopupTemplates::AddCloseButton(card, "CloseButton", {1.0f, 1.0f}, {-50.0f, -50.0f}, 90.0f);
    sheet.Active(false);
    return component;
}

WarningWindow* BuildWarning(const UINode& root) {
    UINode window = root.Child("WarningWindow");
    window.Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    UINode card = window.Child("Card");
    card.Size({900.0f, 500.0f}).AddImage(White, QLPopupTemplates::CardPicture);
    Caption(card, "Message", "确定要这样做吗？", 48, {450.0f, -150.0f}, {800.0f, 100.0f});
    auto* component = window.Add<WarningWindow>();
    component->confirm = Pressable(card, "ConfirmButton", "确定", {280.0f, -380.0f}, {260.0f, 100.0f});
    component->cancel = Pressable(card, "CancelButton", "取消", {620.0f, -380.0f}, {260.0f, 100.0f});
    window.Active(false);
    return component;
}

StudyCenterGuide* BuildGuide(const UINode& root) {
    UINode node = root.Child("StudyCenterGuide");
    node.Stretch();
    auto* guide = node.Add<StudyCenterGuide>();
    guide->_mask = node.AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));
    const char* texts[] = {"这里是学习报告：孩子学会了多少字、掌握了多少字，一目了然。",
                           "这里是学习设置：背景音乐、每日学习时长、休息时间和下载管理都在这里。",
                           "这里可以选择学习起点：从合适的课程开始学习。"};
    for (int i = 0; i < 3; ++i) {
        UINode page = node.Child(fmt::format("Page{}", i));
        page.Stretch();
        auto* component = page.Add<StudyCenterGuidePage>();
        UINode bubble = page.Child("Dialogue");
        bubble.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({700.0f, -270.0f - 150.0f * i}).Size({700.0f, 200.0f});
        bubble.AddImage(White, QLPopupTemplates::CardPicture);
        bubble.Child("Text").Stretch(30.0f).AddText(texts[i], 34)->SetColor(Ink);
        component->_dialogue = bubble.gameObject()->transform();
        component->_confirmButton =
            Pressable(page, "ConfirmButton", i < 2 ? "下一步" : "知道了", {900.0f, -440.0f - 150.0f * i}, {240.0f, 90.0f});
        component->_confirmButton->gameObject()->GetComponent<engine::ui::Image>()->SetColor(QLPopupTemplates::ConfirmColor);
        guide->_pageList.emplace_back(component);
        page.Active(false);
    }
    node.Active(false);
    return guide;
}

engine::GameObject* BuildWindow(engine::Transform* parent) {
    UINode root(engine::GameObject::CreateUI("StudyCenter", parent));
    root.Stretch().AddImage(Paper);
    auto* window = root.Add<StudyCenter>();
    UINode bar = root.Child("PageTabs");
    bar.Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Position({0.0f, 0.0f}).Size({320.0f, 0.0f});
    bar.AddImage(Color(0.21f, 0.58f, 0.86f, 1.0f));
    Caption(bar, "Title", "学习中心", 52, {160.0f, -90.0f}, {300.0f, 90.0f}, White);
    auto* tabs = bar.Add<PageTabs>();
    UINode area = root.Child("MainPage");
    area.Anchors({0.0f, 0.0f}, {1.0f, 1.0f}).Position({160.0f, -40.0f}).Size({-320.0f, -80.0f});
    PageBase* pages[] = {StudyCenter::BuildReportPage(area), BuildSettings(area), BuildStartPoint(area)};
    const char* labels[] = {"学习报告", "学习设置", "学习起点"};
    const char* names[] = {"ReportTab", "SettingsTab", "StartPointTab"};
    for (int i = 0; i < 3; ++i) {
        UINode tab = bar.Child(names[i]);
        tab.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -260.0f - 150.0f * i}).Size({260.0f, 110.0f});
        auto* button = tab.AddButton(labels[i], 40);
        auto* face = tab.Get<engine::ui::Image>();
        face->SetSprite(QLPopupTemplates::ButtonPicture);
        // Not selected until the window shows its first tab.
        face->SetColor(Color(0.21f, 0.58f, 0.86f, 1.0f));
        QLPopupTemplates::ButtonLabel(button)->SetColor(White);
        tabs->tabs.push_back({button, pages[i], face, QLPopupTemplates::ButtonLabel(button), true});
        pages[i]->gameObject()->SetActive(false);
    }
    window->tabs = tabs;
    window->mainPage = area.gameObject();
    window->chapterPage = BuildChapterSheet(root);
    window->warningWindow = BuildWarning(root);
    window->_closeButton = QLPopupTemplates::AddCloseButton(root, "CloseButton", {1.0f, 1.0f}, {-70.0f, -70.0f}, 110.0f);
    window->_studyCenterGuide = BuildGuide(root);
    return root.gameObject();
}

}  // namespace

void StudyCenter::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildWindow); }

StudyCenter* StudyCenter::Instance() { return State().instance; }

bool StudyCenter::IsOnScreen() { return State().onScreen; }

void StudyCenter::SetOnScreen(bool onScreen) {
    if (State().onScreen == onScreen) return;
    State().onScreen = onScreen;
    Common::ShellLinks::StudyCenterVisibilityChanged().Invoke(onScreen);
    // The study-time limit hears the window as a hub menu.
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(MainHubMenuType::StudyCenter,
                                                                                             onScreen);
}

engine::Event<bool>& StudyCenter::OnVisibilityChanged() { return Common::ShellLinks::StudyCenterVisibilityChanged(); }

void StudyCenter::Initialize(const std::any& param) {
    State().instance = this;
    const auto* data = std::any_cast<Data>(&param);
    State().page = data ? data->StartPageIndex : 0;
    QLWindowBase::Initialize(param);
    _proxy = std::make_unique<StudyCenterProxy>();
    _proxy->showChapterRequest = [this](const ChapterPageData& chapter, std::function<void(bool)> confirm) {
        if (chapterPage) chapterPage->Show(chapter, std::move(confirm));
    };
    _proxy->showWarningRequest = [this](std::function<void(bool)> callback) {
        if (warningWindow) warningWindow->Show(std::move(callback));
    };
    if (_studyCenterGuide) _studyCenterGuide->Initialize([this](int index) { HandleGuideTab(index); });
    if (chapterPage) chapterPage->Setup();
    if (tabs) tabs->Initialize(_proxy.get(), State().page, [this](int index) { HandleOnTabTap(index); });
    if (mainPage) mainPage->SetActive(true);
    if (chapterPage) chapterPage->Close();
}

void StudyCenter::Refresh() {
    if (_studyCenterGuide) _studyCenterGuide->Initialize([this](int index) { HandleGuideTab(index); });
    if (chapterPage) chapterPage->Setup();
    if (tabs) tabs->Initialize(_proxy.get(), tabs->CurrentIndex, [this](int index) { HandleOnTabTap(index); });
}

void StudyCenter::HandleOnTabTap(int index) {
    if (tabs) QLAnalytics::LogStudyCenterChangePage(PageTabs::GetTapName(index), PageTabs::GetTapName(tabs->CurrentIndex));
    if (tabs) tabs->ToggleTo(index);
    State().page = index;
}

void StudyCenter::OnEnable() {
    if (State().instance == this) SetOnScreen(true);
}

void StudyCenter::HandleGuideTab(int index) {
    if (tabs) tabs->ToggleTo(index);
    State().page = index;
}

void StudyCenter::DoLogic(std::function<void(bool confirm)> answer) {
    _answer = std::move(answer);
    // Once per child, even when left unfinished.
    auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    if (settings && _studyCenterGuide && settings->GetItem(QLGameSettings::StudyCenterGuideKey, 0) == 0) {
        _studyCenterGuide->StartGuide();
        settings->SetItem(QLGameSettings::StudyCenterGuideKey, 1);
    }
}

void StudyCenter::DoCloseWindowLogic() {
    if (auto answer = std::move(_answer)) answer(true);
}

void StudyCenter::Hide(std::function<void()> done) {
    QLWindowBase::Hide(std::move(done));
    SetOnScreen(false);
}

void StudyCenter::OnDestroy() {
    if (State().instance == this) {
        State().instance = nullptr;
        SetOnScreen(false);
    }
    QLWindowBase::OnDestroy();
}

void StudyCenter::ToggleToPage(int pageIndex) {
    if (!State().onScreen) return;
    State().page = pageIndex;
    if (auto* window = State().instance; window && window->tabs) window->tabs->ToggleTo(pageIndex);
}

int StudyCenter::CurrentPage() { return State().page; }

}  // namespace TB::QL
