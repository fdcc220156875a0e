#pragma once

#include "games/performances/TumboPerformsTalentDefinitions.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class ButtonPressedDimmer;
class TumboButton;
class TumboImage;

/// One entry of the performance playlist. It pops in where it was dropped, shows a delete mark while the playlist is
/// edited, and shrinks away when it is deleted.
class TumboPerformsPlaylistItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* background MEMBER _background REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(QQuickItem* highlight MEMBER _highlight REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* previewButton MEMBER _previewButton REQUIRED)
    Q_PROPERTY(QQuickItem* deleteIcon MEMBER _deleteIcon REQUIRED)

public:
    enum class StateDisplay { In, Open, Out };
    enum class StateDeleteIcon { Hidden, Visible };

    static constexpr QPointF kMinimumScale{0.1, 0.1};
    static constexpr float kMaximumScale = 1.1f;
    static constexpr float kTweenInRotation = 5;

    void Initialize(PayloadPtr payload);
    const PayloadPtr& Payload() const { return _payload; }
    TumboButton* PreviewButton() const { return _previewButton; }
    ButtonPressedDimmer* Dimmer() const;
    /// Its place in the playlist when it was last placed; -1 before that.
    int PlaylistIndex() const { return _playlistIndex; }
    void SetPlaylistIndex(int index) { _playlistIndex = index; }
    StateDisplay GetStateDisplay() const { return _stateDisplay; }
    void SetStateDisplay(StateDisplay state);
    StateDeleteIcon GetStateDeleteIcon() const { return _stateDeleteIcon; }
    void SetStateDeleteIcon(StateDeleteIcon state);
    void SetHighlightVisible(bool visible) { _highlight->setVisible(visible); }
    /// Runs when it has shrunk away.
    void SetCloseCompleteAction(Callback<void()> action) { _closeCompleteAction = std::move(action); }

private:
    void HandleClosed();

    TumboImage* _background = nullptr;
    TumboImage* _icon = nullptr;
    QQuickItem* _highlight = nullptr;
    TumboButton* _previewButton = nullptr;
    QQuickItem* _deleteIcon = nullptr;
    PayloadPtr _payload;
    int _playlistIndex = -1;
    StateDisplay _stateDisplay = StateDisplay::In;
    StateDeleteIcon _stateDeleteIcon = StateDeleteIcon::Hidden;
    Callback<void()> _closeCompleteAction;
};

} // namespace Quor::Tumbo
