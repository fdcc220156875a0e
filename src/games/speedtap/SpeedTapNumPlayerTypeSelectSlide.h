#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Format.h"

#include <QPointer>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class SpeedTapGame;
class TumboButton;

/// The slide that asks who plays: the robot against one person, or against two. A game of three opens at a
/// difficulty once a game at that difficulty has been finished, and needs three cubes.
class SpeedTapNumPlayerTypeSelectSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* humanVTumboBtn MEMBER _HumanVTumboBtn REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* humanVHumanVTumboBtn MEMBER _HumanVHumanVTumboBtn REQUIRED)
    /// What the template's lock over the game of three follows.
    Q_PROPERTY(bool multiPlayerLocked READ MultiPlayerLocked NOTIFY lockChanged)

public:
    /// Clears the game's players; `callback` runs once they are set.
    void Init(Callback<void()> callback, SpeedTapGame* game);
    bool MultiPlayerLocked() const { return _multiPlayerLocked; }
    bool IsMPModeUnlocked() const;

signals:
    void lockChanged();

protected:
    void OnDestroy() override;

private:
    void Handle2PlayerClicked();
    void HandleMPClicked();
    void StartAutomation();
    void OpenAlert(const QString& alertName, const QString& titleKey, const QString& descriptionKey,
                   const FormatArgs& descriptionArgs = {});
    void StartGame();

    TumboButton* _HumanVTumboBtn = nullptr;
    TumboButton* _HumanVHumanVTumboBtn = nullptr;
    Callback<void()> _Callback;
    QPointer<SpeedTapGame> _Game;
    bool _GameStarted = false;
    bool _multiPlayerLocked = true;
};

} // namespace Quor::Tumbo
