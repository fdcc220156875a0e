/*
 * Fills a card from an activity's data and wires its button to an event that passes this data on.
 * Labels, icon and frame are optional and skipped when absent, but the button is used unchecked.
 */
#include "hub/home/carousel/ActivityCard.h"

#include "data/challenges/ChallengeData.h"
#include "engine/localization/Localization.h"

namespace Quor::Tumbo {

void ActivityCard::Initialize(ChallengeDataPtr activityData, const QString& parentDialogName) {
    const ActivityData& look = activityData->ActivityData();
    if (_activityTitleLabel) {
        const QString title = Localization::Get(activityData->ChallengeTitleLocKey());
        _activityTitleLabel->SetPlainText(title);
        _activityTitleLabel->SetColor(look.ActivityTitleColor);
    }
    if (_activityDescriptionLabel)
        _activityDescriptionLabel->SetPlainText(Localization::Get(activityData->ChallengeDescriptionLocKey()));
    if (_activityTintedFrame)
        _activityTintedFrame->SetColor(look.ActivityFrameColor);
    if (_activityIcon)
        _activityIcon->SetSprite(look.ActivityIcon.Url());

    _startActivityButton->SetLumSuffix(activityData->ChallengeTitleLocKey());
    // The lambda copies the shared pointer, not just a reference, so the data lives as long as the
    // callback does.
    _startActivityButton->Initialize({this, [=, this] { OnActivityButtonPressed(*activityData); }},
                                     "large_start_activity_button", parentDialogName);
}

} // namespace Quor::Tumbo
