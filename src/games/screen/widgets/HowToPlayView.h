#pragma once

#include "platform/scene/Template.h"
#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// A pop-up that explains a game in a text and, optionally, a picture or animation of its own.
class HowToPlayView : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contentsContainer MEMBER _contentsContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* contentsTextLabel MEMBER _contentsTextLabel REQUIRED)

public:
    void Initialize(const QString& contentsLocKey, const Template& contentsPrefab = {});

protected:
    void ConstructOpenAnimation(const Tween& openAnimation) override;
    void ConstructCloseAnimation(const Tween& closeAnimation) override;

private:
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kSlideX = -100;

    QQuickItem* _contentsContainer = nullptr;
    TumboText* _contentsTextLabel = nullptr;
};

} // namespace Quor::Tumbo
