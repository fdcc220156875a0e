#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"

namespace Quor::Tumbo {

class BaseView;
class INeedsHubView;

/// Shows, dims and disables the parts of the hub screen as a tutorial stage asks. Both views are that one screen.
void StageHubScreen(BaseView& screen, INeedsHubView& parts, const OnboardingBaseStage::HubSettings& settings);
/// Puts the navigation behind the dimmer and makes its buttons untappable, or takes the dimmer away. Taking it away
/// leaves the buttons as they are.
void DimHubNavigation(INeedsHubView& parts, bool dim);

} // namespace Quor::Tumbo
