#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class QuorTextLegacy;

/// One line of the rewards of a finished challenge, with the icon of a new level or of a raised skill.
class ChallengeDetailsUnlock : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* descriptionLabel MEMBER _descriptionLabel REQUIRED)
    Q_PROPERTY(QQuickItem* unlockGameContainer MEMBER _unlockGameContainer REQUIRED)
    Q_PROPERTY(QQuickItem* unlockSkillContainer MEMBER _unlockSkillContainer REQUIRED)

public:
    QString Text() const;
    void SetText(const QString& text);
    bool UnlockGameContainerEnabled() const { return IsShownItself(_unlockGameContainer); }
    void SetUnlockGameContainerEnabled(bool enabled) { _unlockGameContainer->setVisible(enabled); }
    bool UnlockSkillContainerEnabled() const { return IsShownItself(_unlockSkillContainer); }
    void SetUnlockSkillContainerEnabled(bool enabled) { _unlockSkillContainer->setVisible(enabled); }

private:
    QuorTextLegacy* _descriptionLabel = nullptr;
    QQuickItem* _unlockGameContainer = nullptr;
    QQuickItem* _unlockSkillContainer = nullptr;
};

} // namespace Quor::Tumbo
