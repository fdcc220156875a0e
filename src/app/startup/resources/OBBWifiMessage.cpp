/*
 * Fills the Wi-Fi panel's texts, ties its button to the settings callback and watches for the
 * connection, resuming the download when the check passes.
 */
#include "app/startup/resources/OBBWifiMessage.h"

#include "app/startup/StartupManager.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {
constexpr int kFramesBeforeChecking = 10;
}

void OBBWifiMessage::InitializeOBBWifiMessage(Callback<void()> openWifiPanel, Callback<void()> resumeDownload,
                                              Callback<bool()> connectivityCheck) {
    _descriptionLabel->SetText(StartupManager::GetBootString("boot.OBBModalDescription"));
    _buttonLabel->SetText(StartupManager::GetBootString("boot.OBBWifiPanel"));
    _openWifiPanel = std::move(openWifiPanel);
    _resumeDownload = std::move(resumeDownload);
    _connectivityCheck = std::move(connectivityCheck);
}

void OBBWifiMessage::Awake() {
    _button->Initialize({this, &OBBWifiMessage::OpenWifiPanel}, "wifi_panel_button", "obb_wifi_message");
}

void OBBWifiMessage::Update() {
    // The count is tested first, so the check isn't called in the first eleven updates. From then
    // on it is called at each update until it says yes.
    if (_frameCount > kFramesBeforeChecking && _connectivityCheck()) {
        _frameCount = 0;
        setVisible(false);
        _resumeDownload();
    }
    ++_frameCount;
}

} // namespace Quor::Tumbo
