#pragma once

#include "platform/scene/Routine.h"
#include "ui/dialogs/BaseModal.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Tells that a play token was awarded, with a burst that comes back now and then until the player goes on. Only a
/// template opens it.
class PlayTokenRewardModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(QUrl playTokenAwardedEffectPrefab MEMBER _playTokenAwardedEffectPrefab)
    Q_PROPERTY(QUrl playTokenAwardedEffectNoIconPrefab MEMBER _playTokenAwardedEffectNoIconPrefab)
    Q_PROPERTY(QQuickItem* playTokenEffectAnchor MEMBER _playTokenEffectAnchor REQUIRED)
    Q_PROPERTY(int burstEffectLoopTime MEMBER _burstEffectLoopTime)

protected:
    void Start() override;

private:
    void PlaceEffect(const QUrl& prefab);
    Routine RepeatBurst();

    TumboButton* _continueButton = nullptr;
    QUrl _playTokenAwardedEffectPrefab;
    QUrl _playTokenAwardedEffectNoIconPrefab;
    QQuickItem* _playTokenEffectAnchor = nullptr;
    int _burstEffectLoopTime = 22; ///< Seconds.
};

} // namespace Quor::Tumbo
