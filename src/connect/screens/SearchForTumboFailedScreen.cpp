/*
 * Fills in the support labels when it wakes, then checks in every frame whether the robot can be
 * reached. The app's version comes later, in an answer from the engine, and its label stays hidden
 * until then. The Wi-Fi animation is loaded at once, but the instructions only at the first press;
 * their template is kept for later presses. Since templates arrive through callbacks, the handlers
 * check what they get before they create anything.
 */
#include "connect/screens/SearchForTumboFailedScreen.h"

#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "engine/java/JavaUtils.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "messages/reports/EngineReports.h"
#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BaseModal.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = SearchForTumboFailedScreen;

constexpr const char* kViewName = "search_for_tumbo_failed_screen";
constexpr int kAppVerCharsToDisplay = 5;

} // namespace

void SearchForTumboFailedScreen::Awake() {
    _showMeButton->Initialize({this, &Self::HandleShowMeButton}, "show_me_button", kViewName);
    const QString shop = DefaultSettingsValuesConfig::Instance().GetATumboURL();
    // The lambda holds its own copy of the address, because the button is pressed long after this
    // method has returned.
    _getATumboButton->Initialize({this, [shop] { Phone::Instance().OpenUrl(shop); }}, "get_a_tumbo_button", kViewName);
    _getATumboButton->setVisible(!shop.isEmpty());

    GameAudioClient::PostUIEvent(UiSound::Tumbo_Error);
    ShowSupportFacts();
    LumTracker::Instance().TrackSearchForTumboFailed();
    _wifiAnimations.Load(_wifiAnimationsPrefabData, {this, &Self::CreateWifiAnimations});
}

void SearchForTumboFailedScreen::ShowSupportFacts() {
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    const std::uint32_t serial = saved.Data().DeviceSettings.LastTumboSerial;
    _lastTumboLabel->SetText(Localization::GetWithArgs("label.tumbo.serial", {ToText(serial, "X")}));
    // A serial of 0 stands for no known robot and hides the label, although its text has been set.
    _lastTumboLabel->setVisible(serial != 0);

    const QString deviceId = saved.DeviceId().left(DefaultSettingsValuesConfig::Instance().CharactersOfAppInfoToShow());
    _deviceIdLabel->SetText(Localization::GetWithArgs("label.deviceid", {deviceId}));
    _deviceIdLabel->setVisible(!deviceId.isEmpty());

    _appVerLabel->setVisible(false);
    // The handler is registered before the request goes out, so that the answer finds it in place.
    EngineLink::Instance().AddCallback<ExternalInterface::DeviceDataMessage>({this, &Self::HandleDeviceData});
    EngineLink::Instance().SendRequestDeviceData();
}

void SearchForTumboFailedScreen::HandleDeviceData(const ExternalInterface::DeviceDataMessage& message) {
    for (const DeviceDataPair& entry : message.dataList()) {
        if (entry.dataType() != DeviceDataType::BuildVersion)
            continue;
        // Keeps the first five characters: "3.4.0.1234" is shown as "3.4.0".
        _appVerLabel->SetFormattingArgs({QString::fromStdString(entry.dataValue()).left(kAppVerCharsToDisplay)});
        _appVerLabel->setVisible(true);
    }
}

void SearchForTumboFailedScreen::Update() {
    // The screen brings itself to the front until the instructions have been loaded, and from then
    // on keeps its place.
    if (!_wifiInstructionsModalPrefab)
        MoveToFront(this);
    // The network's name is looked up only when the ping has no answer. Without a ping status
    // neither test is made.
    if (_pingStatus && (_pingStatus->GetPingStatus() || WifiUtil::IsTumboSSID(WifiUtil::GetCurrentSSID())))
        OnEndpointFound();
}

void SearchForTumboFailedScreen::HandleShowMeButton() {
    if (_wifiInstructionsModalPrefab)
        return OpenWifiInstructions(_wifiInstructionsModalPrefab);
    // Keeps a second press from starting a second load. Both callbacks make the button usable
    // again.
    _showMeButton->SetInteractable(false);
    _wifiInstructions.Load(_wifiInstructionsModalPrefabData, {this, &Self::OpenWifiInstructions},
                           {this, [this] { _showMeButton->SetInteractable(true); }});
}

void SearchForTumboFailedScreen::OpenWifiInstructions(const Template& prefab) {
    // Stored before the checks, so a template that arrives while a modal is open still serves the
    // next press. An empty one leaves the member empty, and the next press loads again.
    _wifiInstructionsModalPrefab = prefab;
    _showMeButton->SetInteractable(true);
    if (!prefab || _wifiInstructionsModalInstance || IsDestroyed())
        return;
    const auto created = [this](BaseModal* modal) {
        _wifiInstructionsModalInstance = modal;
        // Dismissing the instructions leaves the whole connection flow, not just this modal.
        modal->ModalClosedWithCloseButtonOrOutside += {this, &Self::QuitFlow};
    };
    UIManager::OpenModal(prefab, ModalPriorityData::CreateSlightlyHigherData({}), {this, created});
}

void SearchForTumboFailedScreen::CreateWifiAnimations(const Template& prefab) {
    if (prefab)
        Scene::Instantiate(prefab, _wifiAnimationsAnchor);
    else
        Lum::Error(this, "The Wi-Fi animation is missing: " + _wifiAnimationsPrefabData.ToString());
}

// Not at the frame's end: the flow may open its background next, which the instructions would outrank.
void SearchForTumboFailedScreen::OnDisable() {
    UIManager::CloseModalImmediately(_wifiInstructionsModalInstance);
}

} // namespace Quor::Tumbo
