/*
 * Runs a title screen and the chain of steps behind its start button, and reports the result
 * through ConnectionFlowComplete or ConnectionFlowQuit. Each modal's closing opens the next: the
 * sound check or the pupil's name, then profile creation, then the charger prompt, whose closing
 * starts the connection flow. A mock connection skips all of this and completes at once. The
 * pointer to the running flow is shared by the start, the robot's disconnect and the clean-up; it
 * keeps a second flow from starting and is cleared before the result is raised.
 */
#include "connect/firstlaunch/FirstTimeConnectView.h"

#include "connect/firstlaunch/ChargerModals.h"
#include "connect/firstlaunch/SoundCheckModal.h"
#include "connect/flow/ConnectionFlowController.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "messages/reports/ConnectionReports.h"
#include "robot/RobotEngineManager.h"
#include "robot/analytics/LumTracker.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/alerts/special/ScrollingTextModal.h"
#include "ui/buttons/TumboHoldButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = FirstTimeConnectView;

constexpr const char* kViewName = "first_time_connect_dialog";

DataPersistenceManager& Saved() {
    return DataPersistenceManager::Instance();
}

} // namespace

void FirstTimeConnectView::Awake() {
    LumTracker::Instance().TrackFirstTimeConnectStarted();
    EngineLink* link = EngineLink::Find();
    link->AddCallback<ExternalInterface::RobotDisconnected>({this, &Self::HandleRobotDisconnect});

    // The connection type is read once, here, and decides for the life of the view what the start
    // button does.
    const bool isMock = link->RobotConnectionType() == EngineLink::ConnectionType::Mock;
    _startButton->Initialize({this, isMock ? &Self::HandleMockButton : &Self::HandleStartButton}, "start_button",
                             kViewName);
    const auto privacy = [this] {
        ShowLegalText("privacy_policy_view", "privacyPolicy.title", _privacyPolicyFileName);
    };
    _privacyPolicyButton->Initialize({this, privacy}, "privacy_policy_button", kViewName);
    const auto terms = [this] { ShowLegalText("terms_of_use_view", "label.termsOfUse", _termsOfUseFileName); };
    _termsOfUseButton->Initialize({this, terms}, "terms_of_use_button", kViewName);

    // Update polls the link without checking that it exists, so it has to be filled here.
    _shopLink.emplace(DefaultSettingsValuesConfig::Instance().GetATumboURL());
    _buyTumboButton->Initialize({this, &Self::HandleBuyTumboButton}, "buy_tumbo_button", kViewName);

    _teacherModeButton->Initialize({this, &Self::ToggleEduMode}, "teacher_mode_button", kViewName);
    _teacherModeText->setVisible(false);
}

// Not at the frame's end: by then the owner may have opened the next view of this kind.
void FirstTimeConnectView::CleanUp() {
    UIManager::CloseModalImmediately(_placeTumboOnChargerModalInstance);
    DestroyConnectionFlow();
    // The link can be gone by now, and its callbacks with it; otherwise they are removed so that
    // no disconnect reaches a closed view.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    LumTracker::Instance().TrackFirstTimeConnectEnded();
}

// The title

void FirstTimeConnectView::HandleStartButton() {
    // With a profile already created, demo mode goes straight to the flow and otherwise only the
    // charger prompt is left. Without one, edu mode asks for the name and skips the sound check.
    if (Saved().Profile().ProfileCreated)
        return DevFlags::Instance().DemoMode() ? StartConnectionFlow() : ShowPlaceTumboOnCharger();
    if (OnboardingProgress::Instance().EduMode())
        return OpenStepBefore(_fetchNameModalPrefab, &Self::ShowProfileCreationScreen);
    ShowSoundCheckScreen();
}

void FirstTimeConnectView::HandleMockButton() {
    RobotEngineManager::Instance()->MockConnect();
    if (Saved().IsNewSessionNeeded())
        Saved().StartNewSession();
    ConnectionFlowComplete();
}

void FirstTimeConnectView::HandleBuyTumboButton() {
    // The alert appears only when the link could not be opened.
    if (_shopLink->TryOpen())
        return;
    UIManager::OpenAlert({.LumEventAlertName = "first_time_connect_no_internet",
                          .TitleLocKey = "label.noInternetTitle",
                          .DescriptionLocKey = "label.noInternetBody",
                          .PrimaryButtonData = AlertModalButtonData::TextClose()},
                         ModalPriorityData::CreateSlightlyHigherData({}));
}

void FirstTimeConnectView::ShowLegalText(const QString& dialogName, const QString& titleKey, const QString& fileName) {
    // Captures copies of the strings, because the modal may be created after this call's
    // references have ended.
    const auto created = [=](ScrollingTextModal* modal) {
        modal->SetLumEventDialogName(dialogName);
        modal->Initialize(Localization::Get(titleKey), Localization::ReadLocalizedTextFromFile(fileName));
    };
    UIManager::OpenModal<ScrollingTextModal>(AlertModalLoader::Instance().ScrollingTextModalTemplate(), {},
                                             {this, created});
}

void FirstTimeConnectView::ToggleEduMode() {
    DeviceProfile& device = Saved().Data().DeviceSettings;
    device.ToggleEduMode();
    Saved().Save();

    const bool isOn = device.EduModeActivated();
    Lum::Event("onboarding.teachermode", isOn ? "on" : "off");
    _teacherModeText->SetText(isOn ? "#onboarding.teachermode.on" : "#onboarding.teachermode.off");
    // The text is hidden until the mode is first turned on. Turned off after that, it stays in
    // sight and says so: on, then off, leaves the "off" text showing.
    if (isOn)
        _teacherModeText->setVisible(true);
    _teacherModeButton->ResetButton();
}

// The steps behind the start button

template <class Modal>
void FirstTimeConnectView::OpenStep(const QUrl& prefab, Callback<void(Modal*)> created) {
    // Steps are started by the closing of earlier modals, which can finish after this view has
    // closed; nothing more may open then.
    if (IsClosed())
        return;
    // A step that a more important modal turns away must not leave an empty screen behind.
    const ModalOptions options{.creationCancelledCallback = {this, [this] { setVisible(true); }}};
    UIManager::OpenModal<Modal>(prefab, {}, std::move(created), options);
}

void FirstTimeConnectView::OpenStepBefore(const QUrl& prefab, Step next) {
    // Waits for the closing animation, so the next step does not open over the one that is
    // leaving.
    const auto created = [this, next](BaseModal* modal) { modal->DialogCloseAnimationFinished += {this, next}; };
    OpenStep<BaseModal>(prefab, {this, created});
}

void FirstTimeConnectView::ShowSoundCheckScreen() {
    const auto created = [this](SoundCheckModal* modal) {
        const auto complete = [this, modal] {
            // Removed first, so that a second completion cannot attach the profile step twice.
            modal->OnSoundCheckComplete.RemoveAll(this);
            modal->DialogClosed += {this, &Self::ShowProfileCreationScreen};
            // Keeps the title screen from showing between the sound check and the next step.
            // OpenStep makes it visible again if that step is turned away.
            setVisible(false);
            UIManager::CloseModal(modal);
        };
        modal->OnSoundCheckComplete += {this, complete};
    };
    OpenStep<SoundCheckModal>(_soundCheckModalPrefab, {this, created});
}

void FirstTimeConnectView::ShowProfileCreationScreen() {
    OpenStepBefore(_profileCreationModalPrefab, &Self::ShowPlaceTumboOnCharger);
}

void FirstTimeConnectView::ShowSignupEmailScreen() {
    OpenStepBefore(_signupEmailModalPrefab, &Self::ShowPlaceTumboOnCharger);
}

void FirstTimeConnectView::ShowPlaceTumboOnCharger() {
    const auto created = [this](PlaceTumboOnChargerModal* modal) {
        // Kept for HandleConnectButton, which closes the prompt, and for CleanUp, which closes it
        // if the view goes first.
        _placeTumboOnChargerModalInstance = modal;
        modal->OnConnectButton += {this, &Self::HandleConnectButton};
    };
    OpenStep<PlaceTumboOnChargerModal>(_placeTumboOnChargerModalPrefab, {this, created});
}

void FirstTimeConnectView::HandleConnectButton() {
    BaseModal* prompt = _placeTumboOnChargerModalInstance;
    // A repeated press on a prompt that is already closed would otherwise attach the start of the
    // flow again.
    if (prompt->IsClosed())
        return;
    prompt->DialogCloseAnimationFinished += {this, &Self::StartConnectionFlow};
    UIManager::CloseModal(prompt);
}

// The connection flow

void FirstTimeConnectView::StartConnectionFlow() {
    // A running flow is never replaced, and a closed view starts none.
    if (IsClosed() || _connectionFlowInstance)
        return;
    // Not a child of this view, which may be hidden.
    auto* flow = Scene::Instantiate<ConnectionFlowController>(_connectionFlowPrefab.LoadNow());
    // Without a flow nothing would ever report an end, so the owner is told at once that it quit.
    if (!flow)
        return ConnectionFlowQuit();
    _connectionFlowInstance = flow;
    // Inside these two handlers the event names mean this view's own events, not the flow's: the
    // end of the flow is passed on to the owner.
    flow->ConnectionFlowComplete += {this, [this] { EndConnectionFlow(ConnectionFlowComplete); }};
    flow->ConnectionFlowQuit += {this, [this] { EndConnectionFlow(ConnectionFlowQuit); }};
    flow->StartConnectionFlow();
}

// A flow may ask for the disconnect to be ignored, and then nothing changes. Otherwise it is told
// first, and the view then quits unless it has closed. With no flow running, a lost robot still
// means quitting.
void FirstTimeConnectView::HandleRobotDisconnect() {
    if (_connectionFlowInstance) {
        if (_connectionFlowInstance->ShouldIgnoreRobotDisconnect())
            return;
        _connectionFlowInstance->HandleRobotDisconnect();
    }
    if (!IsClosed())
        EndConnectionFlow(ConnectionFlowQuit);
}

void FirstTimeConnectView::EndConnectionFlow(const Event<>& outcome) {
    // The flow goes before the event is raised, so a handler that closes this view or starts again
    // finds none left over.
    DestroyConnectionFlow();
    outcome();
}

void FirstTimeConnectView::DestroyConnectionFlow() {
    // The pointer is emptied before anything else, so a second call, such as CleanUp's after the
    // flow has ended, does nothing.
    if (ConnectionFlowController* flow = std::exchange(_connectionFlowInstance, nullptr)) {
        // Taken off so that the flow cannot report an end to this view while it is being
        // destroyed.
        flow->ConnectionFlowComplete.RemoveAll(this);
        flow->ConnectionFlowQuit.RemoveAll(this);
        Destroy(flow);
    }
}

} // namespace Quor::Tumbo
