#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboImage;

/// Says that the app is too old for the robot, and leads to its store. When it closes, the robot is let go.
class UpdateAppModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* updateAppButton MEMBER _updateAppButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* buttonImage MEMBER _buttonImage REQUIRED)
    Q_PROPERTY(QUrl kindleStoreSprite MEMBER _kindleStoreSprite REQUIRED)

protected:
    void Awake() override;
    void CleanUp() override;

private:
    TumboButton* _updateAppButton = nullptr;
    TumboImage* _buttonImage = nullptr;
    QUrl _kindleStoreSprite;
};

} // namespace Quor::Tumbo
