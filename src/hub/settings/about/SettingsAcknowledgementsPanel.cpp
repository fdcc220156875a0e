/*
 * Wires three link buttons to three pop-ups. The acknowledgements have a modal of their own that
 * is given a folder of texts, while the privacy policy and the terms of use share OpenText, which
 * fills the common scrolling modal from one localized file. A pointer per pop-up records that it
 * is open, which stops a second tap from opening it twice and lets OnDestroy close whatever is
 * left.
 */
#include "hub/settings/about/SettingsAcknowledgementsPanel.h"

#include "engine/localization/Localization.h"
#include "hub/settings/SettingsModal.h"
#include "hub/settings/about/AcknowledgementModal.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/alerts/special/ScrollingTextModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void SettingsAcknowledgementsPanel::Awake() {
    using Self = SettingsAcknowledgementsPanel;
    constexpr const char* kViewName = "settings_acknowledgements_panel";
    _acknowledgementsLinkButton->Initialize({this, &Self::OpenAcknowledgements}, "acknowledgements_link", kViewName);
    _privacyPolicyLinkButton->Initialize({this, &Self::OpenPrivacyPolicy}, "privacyPolicy_link", kViewName);
    _termsOfUseButton->Initialize({this, &Self::OpenTermsOfUse}, "termsOfUse_link", kViewName);
}

// The pop-ups are opened through UIManager and not as parts of this panel, so they are closed here
// explicitly.
void SettingsAcknowledgementsPanel::OnDestroy() {
    UIManager::CloseModalImmediately(_acknowledgementsModalInstance);
    UIManager::CloseModalImmediately(_privacyPolicyModalInstance);
    UIManager::CloseModalImmediately(_termsOfUseModalInstance);
}

void SettingsAcknowledgementsPanel::OpenAcknowledgements() {
    if (_acknowledgementsModalInstance)
        return;
    const auto fill = [this](AcknowledgementModal* modal) {
        _acknowledgementsModalInstance = modal;
        modal->Initialize(Localization::Get("settings.versionPanel.acknowledgementsModal.title"),
                          _acknowledgementsTextFolder);
    };
    UIManager::OpenModal<AcknowledgementModal>(_acknowledgementsModalPrefab,
                                               SettingsModal::SettingsSubModalPriorityData(), {this, fill});
}

void SettingsAcknowledgementsPanel::OpenPrivacyPolicy() {
    OpenText(_privacyPolicyModalInstance, "privacyPolicy_view", Localization::Get("privacyPolicy.title"),
             _privacyPolicyTextFileName);
}

void SettingsAcknowledgementsPanel::OpenTermsOfUse() {
    OpenText(_termsOfUseModalInstance, "termsOfUse_view", Localization::Get("label.termsOfUse"),
             _termsOfUseTextFileName);
}

// The caller's instance pointer serves both as the check for an open pop-up and as the place where
// the new one is recorded.
void SettingsAcknowledgementsPanel::OpenText(QPointer<BaseModal>& instance, const QString& dialogName,
                                             const QString& title, const QString& fileName) {
    if (instance)
        return;
    // The strings are captured as copies, so the callback does not depend on the caller's
    // temporaries. The instance is captured by reference because the callback must write to the
    // panel's own member.
    const auto fill = [=, &instance](ScrollingTextModal* modal) {
        instance = modal;
        modal->SetLumEventDialogName(dialogName);
        modal->Initialize(title, Localization::ReadLocalizedTextFromFile(fileName));
    };
    UIManager::OpenModal<ScrollingTextModal>(AlertModalLoader::Instance().ScrollingTextModalTemplate(),
                                             SettingsModal::SettingsSubModalPriorityData(), {this, fill});
}

} // namespace Quor::Tumbo
