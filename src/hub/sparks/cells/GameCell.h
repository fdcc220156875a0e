/*
 * Declares a card whose parts are bound from QML and filled by Initialize, which has to run before
 * a tap can open anything. The card keeps the packet for the detail modal it opens later.
 */
#pragma once

#include "games/challenges/ChallengeManager.h"
#include "hub/sparks/cells/CostLabel.h"
#include "platform/scene/SceneObject.h"

#include <QUrl>

// These includes give moc's generated code the full types, so that the header can do with forward
// declarations.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;
class TumboText;

/// One game in a list of tricks and games, with its price. Tapping it opens the game's details.
class GameCell : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* gameIcon MEMBER _gameIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* gameTitle MEMBER _gameTitle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* gameButton MEMBER _gameButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparkCountText MEMBER _sparkCountText REQUIRED)
    /// A `SparksDetailModal`.
    Q_PROPERTY(QUrl detailModalPrefab MEMBER _detailModalPrefab REQUIRED)

public:
    void Initialize(const ChallengeManager::ChallengeStatePacket& challengePacket, const QString& dialogName);

private:
    void OpenDetails();

    TumboImage* _gameIcon = nullptr;
    TumboText* _gameTitle = nullptr;
    TumboButton* _gameButton = nullptr;
    TumboText* _sparkCountText = nullptr;
    QUrl _detailModalPrefab;
    ChallengeManager::ChallengeStatePacket _challengePacket;
    // Null when the challenge has no unlockable info. Owned by the cell, so the helper's
    // subscriptions end with it.
    std::unique_ptr<CostLabel> _costLabelHelper;
};

} // namespace Quor::Tumbo
