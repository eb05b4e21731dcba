/*
 * Shows a native Android dialog with two buttons and passes the answer to subscribers. The manager
 * stores the texts in Initialize, and TriggerNativePopUp puts a popup component on a new scene
 * object and calls the Java bridge. The answer comes back later as a text message, is reduced to 0
 * or 1 and travels through _onPopupComplete to the manager. The manager destroys the object before
 * it calls the subscribers. Initialize must run before the dialog is triggered, or its texts are
 * empty.
 */
#include "TBFramework/starter/OBB/TBAndroidNativePopUp.h"

#include <charconv>
#include <exception>
#include <map>

#include "TBFramework/TBBase/Language/TBBaseLanguageChecker.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/GameObject.h"

namespace TB::Starter2::AndroidNative {
namespace {

constexpr const char* Tag = "<color=magenta>TBAndroidNativePopUp</color>";

using Language = Base::TBBaseLanguage;
using Texts = TBAndroidNativePopUpLocalisation::Texts;

// Built on the first lookup and kept. The four strings of a row fill Texts by position: heading,
// main text, ok, cancel. Swapping two would still compile and show the wrong label.
const std::map<Language, Texts>& Table() {
    static const std::map<Language, Texts> table = {
        {Language::ChineseSimplified, {"我们为什么需要该权限？", "此应用需要访问该权限才能从设备的存储中加载已下载的游戏数据。如果不允访问许该权限，则此应用可能无法运行。", "决定", "取消"}},
        {Language::ChineseTraditional, {"我們需要這個權限的原因", "應用程式需要此權限，才能運行您的儲存空間中已下載的遊戲資料。如果不允許權限，此應用程式可能無法正常運作。", "OK", "取消"}},
        {Language::Danish, {"Hvorfor har vi brug for denne tilladelse", "Denne app har brug for denne tilladelse, så den kan indlæse downloadede spildata fra enhedens opbevaring. Hvis denne tilladelse ikke gives, vil appen muligvis ikke fungere.", "OK", "Annuller"}},
        {Language::Dutch, {"Waarom we toestemming vragen", "Deze app heeft toestemming nodig om game gegevens van de opslag van je apparaat te downloaden. Als deze toestemming niet gegeven wordt, kan het zijn dat de app niet werkt.", "OK", "Annuleren"}},
        {Language::French, {"Pourquoi nous avons besoin de cette permission ", "Cette appli requiert cette autorisation pour charger les données du jeu téléchargé depuis l'espace de stockage de votre appareil. Sans cette autorisation, il se peut que cette appli ne puisse pas fonctionner. ", "OK", "Annuler"}},
        {Language::German, {"Warum wir diese Berechtigung brauchen", "Diese App benötigt deine Erlaubnis, um heruntergeladene Spieledaten aus deinem Gerätespeicher zu laden. Wird diese Erlaubnis nicht erteilt, funktioniert die App womöglich nicht.", "OK", "Abbrechen"}},
        {Language::Indonesian, {"Alasan kami perlu izin ini", "Aplikasi memerlukan izin ini agar bisa memuat data game yang diunduh dari penyimpanan peranti kamu. Jika izin ini tidak diberikan, aplikasi mungkin tidak akan berfungsi.", "Oke", "Batal"}},
        {Language::Italian, {"Perché abbiamo bisogno di questo permesso", "L'app richiede questa autorizzazione per poter caricare i dati dei giochi scaricati dalla memoria del dispositivo. Senza tale autorizzazione, l'app potrebbe funzionare correttamente.", "OK", "Annulla"}},
        {Language::Japanese, {"この権限が必要な理由", "お手持ちのデバイスのストレージからゲームデータをダウンロードするために、アプリにこちらを許可していただく必要があります。許可が与えられない場合には、アプリが機能しないことがあります。", "OK", "キャンセル"}},
        {Language::Korean, {"이 권한이 필요한 이유", "이 앱은 기기의 저장 공간에서 게임 데이터를 다운 받기 위해 이 권한이 필요합니다. 이 권한이 주어지지 않으면 앱이 작동하지 못할 수도 있습니다.", "확인", "취소"}},
        {Language::Portuguese, {"Para que precisamos desta permissão", "Este app precisa de permissão para carregar dados do jogo baixados para o disco de armazenamento do seu dispositivo. Se a permissão não for concedida, o app pode não funcionar.", "OK", "Cancelar"}},
        {Language::Russian, {"Зачем нам нужны эти права доступа", "Это разрешение требуется приложению для загрузки скачанных игровых данных из памяти устройства. Если это разрешение не предоставить, приложение может не работать.", "OK", "Отмена"}},
        {Language::Spanish, {"Por qué necesitamos este permiso", "Esta aplicación necesita este permiso para poder cargar datos del juego descargados desde el almacenamiento de tu dispositivo. Si no se concede este permiso, es posible que esta aplicación no funcione.", "OK", "Cancelar"}},
        {Language::Swedish, {"Därför behöver vi denna behörighet", "Denna app behöver åtkomstbehörighet så att den kan ladda ner speldata från din enhets lagringsutrymme. Om denna behörighet inte ges kommer appen kanske inte att fungera.", "OK", "Avbryt"}},
        {Language::Turkish, {"Bu izne ihtiyaç duymamızın sebebi", "Bu uygulamanın cihazının belleğinden indirilen oyun verilerini yükleyebilmesi için izne ihtiyacı var. Bu izin verilmezse, uygulama çalışamayabilir.", "Tamam", "İptal"}},
    };
    return table;
}

}  // namespace

Texts TBAndroidNativePopUpLocalisation::GetPopUpLocalisation(Language language) {
    Texts texts{"Why we need this permission",
                "This app needs this permission to access your device's storage so it can load downloaded game data, which may be required "
                "for this game to run properly.",
                "OK", "Cancel"};
    // A row replaces all four texts at once, so a string left out of it would show as empty, not
    // in English. Danish turns "Cancel" into "Annuller"; a language without a row keeps the
    // defaults above.
    if (const auto row = Table().find(language); row != Table().end()) texts = row->second;
    return texts;
}

Texts TBAndroidNativePopUpLocalisation::GetPopUpLocalisation() {
    Base::TBLogger::Log(Tag, "trying to get the device language");
    return GetPopUpLocalisation(Base::TBBaseLanguageChecker::GetLanguage());
}

// Registered in the constructor, so the component can take the answer before the dialog is opened.
// The name is the link to the native side and has to match the message it sends.
TBAndroidNativePopUp::TBAndroidNativePopUp() {
    RegisterMessageHandler("OnDialogPopUpCallBack", [this](const std::string& index) { OnDialogPopUpCallBack(index); });
}

void TBAndroidNativePopUp::CreateAndroidNativePopUp(const std::string& title, const std::string& message, const std::string& yes,
                                                    const std::string& no) {
    // A failure in the Java call surfaces as an exception; catching it here keeps it from passing
    // through TriggerNativePopUp into the permission flow.
    try {
        android::AndroidJavaClass(BridgeClassName).CallStatic("ShowDialogPopup", title, message, yes, no);
    } catch (const std::exception& exception) {
        // No answer follows: the flow waits, as on the device.
        Base::TBLogger::LogWarning(Tag, exception.what());
    }
}

// The whole text has to be the number, because std::from_chars skips no blanks and accepts no plus
// sign. "0" gives 0 and "-1" gives -1. "1a" stops before the letter and gives none, as do an empty
// text and "70000", which does not fit 16 bits.
std::optional<short> TBAndroidNativePopUp::ParseButtonIndex(std::string_view text) {
    short value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void TBAndroidNativePopUp::OnDialogPopUpCallBack(const std::string& index) {
    const auto button = ParseButtonIndex(index);
    // An answer that is no button number agrees to nothing: it counts as No.
    if (!button) Base::TBLogger::LogError(Tag, "The dialog's answer \"" + index + "\" is no button number; it counts as No.");
    // Only a parsed 0 means yes. "0" raises 0, while "1", "7" and "abc" all raise 1, so an
    // unexpected answer cannot pass as consent.
    RaiseOnPopupComplete(button && *button == 0 ? 0 : 1);
}

// The popup's callback holds a bare pointer to this manager, so a dialog object still open must go
// with it. The reference is empty once an answer has removed the object.
TBAndroidNativePopUpManager::~TBAndroidNativePopUpManager() {
    if (auto* object = _androidDialogObject.get()) engine::Destroy(object);
}

void TBAndroidNativePopUpManager::Initialize(std::string title, std::string message, std::string yes, std::string no) {
    _popUpTitle = std::move(title);
    _popUpMessage = std::move(message);
    _yesButtonText = std::move(yes);
    _noButtonText = std::move(no);
}

// Meant for one dialog at a time, as the two references hold a single object and its component.
void TBAndroidNativePopUpManager::TriggerNativePopUp() {
    auto* object = engine::GameObject::Create(TBAndroidNativePopUp::ObjectName);
    auto* popup = object->AddComponent<TBAndroidNativePopUp>();
    _androidDialogObject = object;
    _androidDialog = popup;
    // Added before the bridge is called, so an answer arriving during that call still reaches the
    // manager.
    popup->_onPopupComplete.Add([this](int response) { OnDialogPopUpComplete(response == 0 ? UserResponse::YES : UserResponse::NO); });
    popup->CreateAndroidNativePopUp(_popUpTitle, _popUpMessage, _yesButtonText, _noButtonText);
}

void TBAndroidNativePopUpManager::OnDialogPopUpComplete(UserResponse response) {
    Base::TBLogger::Log(Tag, response == UserResponse::NO ? "No button pressed" : "Yes button pressed");
    // Clearing the event keeps a second message from the same dialog from being reported again.
    if (auto* popup = _androidDialog.get()) popup->_onPopupComplete.Clear();
    if (auto* object = _androidDialogObject.get()) engine::Destroy(object);
    // Both references are emptied before the subscribers run, since one of them may open the next
    // dialog. Clearing them afterwards would lose track of that new object.
    _androidDialogObject = nullptr;
    _androidDialog = nullptr;
    UserResponded(response);
}

// Runs the callbacks in the order they subscribed. Because the loop walks a copy, one removed
// during the round is still called in it, and one added waits for the next answer.
void TBAndroidNativePopUpManager::UserResponded(UserResponse response) {
    const auto callbacks = _userResponseValue;  // a callback may unsubscribe itself
    for (const auto& [id, callback] : callbacks) callback(response);
}

// Ids start at 1: the first call returns 1 and leaves 2 for the next. GoogleOBBHandler's initial 0
// therefore matches no subscription.
int TBAndroidNativePopUpManager::Subscribe(UserResoponseCallback callback) {
    _userResponseValue.emplace_back(_nextId, std::move(callback));
    return _nextId++;
}

// An id that is unknown or already removed changes nothing.
void TBAndroidNativePopUpManager::Unsubscribe(int id) {
    std::erase_if(_userResponseValue, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace TB::Starter2::AndroidNative
