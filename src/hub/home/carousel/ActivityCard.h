#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/util/SerializableEnum.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

class ChallengeData;

/// The part of a carousel card that shows an activity and reports the wish to start it. Only its button is required.
class ActivityCard : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString unlockId MEMBER _unlockId)
    Q_PROPERTY(Quor::Tumbo::TumboButton* startActivityButton MEMBER _startActivityButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* activityTitleLabel MEMBER _activityTitleLabel)
    Q_PROPERTY(Quor::Tumbo::TumboText* activityDescriptionLabel MEMBER _activityDescriptionLabel)
    Q_PROPERTY(Quor::Tumbo::TumboImage* activityIcon MEMBER _activityIcon)
    Q_PROPERTY(Quor::Tumbo::TumboImage* activityTintedFrame MEMBER _activityTintedFrame)

public:
    /// The activity that it stands for.
    Tumbo::UnlockId UnlockId() const { return _unlockId.Value(); }
    void Initialize(std::shared_ptr<const ChallengeData> activityData, const QString& parentDialogName);

    Event<const ChallengeData&> OnActivityButtonPressed;

private:
    SerializableEnum<Tumbo::UnlockId> _unlockId = Tumbo::UnlockId::Invalid;
    TumboButton* _startActivityButton = nullptr;
    TumboText* _activityTitleLabel = nullptr;
    TumboText* _activityDescriptionLabel = nullptr;
    TumboImage* _activityIcon = nullptr;
    TumboImage* _activityTintedFrame = nullptr;
};

} // namespace Quor::Tumbo
