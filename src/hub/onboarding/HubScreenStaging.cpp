#include "hub/onboarding/HubScreenStaging.h"

#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/INeedsHubView.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BaseView.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {

using ButtonState = OnboardingBaseStage::OnboardingButtonStates;

constexpr const char* kNormalStyle = "NavHub_Button_Normal";

void Reskin(TumboImage* image, const char* componentId) {
    if (!image)
        return;
    image->SetLinkedComponentId(componentId);
    image->UpdateSkinnableElements();
}

/// True when it has disabled a button.
bool UpdateButtonState(TumboButton* button, ButtonState state) {
    if (!button)
        return false;
    const bool isDisabled = state == ButtonState::Disabled;
    button->setVisible(state != ButtonState::Hidden);
    button->SetInteractable(!isDisabled);
    button->SetAlwaysShowGlintWhenEnabled(state == ButtonState::Sparkle);
    Reskin(FindInChildren<TumboImage>(button), isDisabled ? "NavHub_Button_Dimmed" : kNormalStyle);
    button->UpdateVisuals(); // a plate that takes its colour from the button keeps it
    return isDisabled;
}

} // namespace

void DimHubNavigation(INeedsHubView& parts, bool dim) {
    if (TumboImage* blockout = parts.OnboardingBlockoutImage())
        blockout->setVisible(dim);
    Reskin(parts.NavBackgroundImage(), dim ? "NavHub_Container_BG_Dimmed" : kNormalStyle);
    if (!dim)
        return;
    for (TumboButton* button : {parts.DiscoverButton(), parts.RepairButton(), parts.FeedButton(), parts.PlayButton()}) {
        if (!button)
            continue;
        Reskin(FindInChildren<TumboImage>(button), "NavHub_Button_Dimmed");
        button->SetInteractable(false);
    }
}

void StageHubScreen(BaseView& screen, INeedsHubView& parts, const OnboardingBaseStage::HubSettings& settings) {
    screen.setVisible(settings.activeMenuContent);
    if (TumboImage* blockout = parts.OnboardingBlockoutImage())
        blockout->setVisible(settings.dimBackground);

    bool isAnyDisabled = UpdateButtonState(parts.DiscoverButton(), settings.discover);
    isAnyDisabled |= UpdateButtonState(parts.RepairButton(), settings.repair);
    isAnyDisabled |= UpdateButtonState(parts.FeedButton(), settings.feed);
    isAnyDisabled |= UpdateButtonState(parts.PlayButton(), settings.play);
    Reskin(parts.NavBackgroundImage(), isAnyDisabled ? "NavHub_Container_BG_Dimmed" : kNormalStyle);

    if (NeedsMetersWidget* meters = parts.MetersWidget())
        meters->DimNeedMeters(settings.dimNeedsMeters);
}

} // namespace Quor::Tumbo
