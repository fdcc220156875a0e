#pragma once

#include "ui/buttons/TumboButtonLegacy.h"

namespace Quor::Tumbo {

/// A button that each click switches on or off, and that shows one of two items for it.
class TumboToggleButton : public TumboButtonLegacy {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool startOn MEMBER _startOn)
    Q_PROPERTY(QQuickItem* shownWhenOn MEMBER _onImageContainer REQUIRED)
    Q_PROPERTY(QQuickItem* shownWhenOff MEMBER _offImageContainer REQUIRED)

public:
    bool IsCurrentlyOn() const { return _currentlyOn; }

    /// Also raised once at the start.
    Event<bool> OnValueChanged;

protected:
    void Start() override;
    void HandleOnPress() override;

private:
    void Switch(bool isOn);

    bool _startOn = true;
    bool _currentlyOn = false;
    QQuickItem* _onImageContainer = nullptr;
    QQuickItem* _offImageContainer = nullptr;
};

} // namespace Quor::Tumbo
