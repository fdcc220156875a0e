#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/InputField.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class InputField;
class TumboButton;
class TumboSaysGame;
class TumboText;

namespace ExternalInterface {
class ReactionTriggerTransition;
}

/// The one slide of say-text: a field for a sentence, the price, and the button that has the robot say it. Sparks go
/// only once the robot has said it. The sentence is the child's own words: it is never logged, and shown only as plain
/// text.
class SayTextSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* sayTextButton MEMBER _sayTextButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* textInput MEMBER _textInput REQUIRED)
    Q_PROPERTY(QColor textFieldInactiveColor MEMBER _textFieldInactiveColor)
    Q_PROPERTY(QColor textFieldActiveColor MEMBER _textFieldActiveColor)
    Q_PROPERTY(Quor::Tumbo::TumboText* totalSparksLabel MEMBER _totalSparksLabel REQUIRED)
    Q_PROPERTY(QString sparkItemId MEMBER _sparkItemId)
    Q_PROPERTY(int sayCost MEMBER _sayCost)
    Q_PROPERTY(Quor::Tumbo::TumboText* costLabel MEMBER _costLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* charactersLeftLabel MEMBER _charactersLeftLabel REQUIRED)
    /// What the template shows while the robot speaks, in place of the field and the button.
    Q_PROPERTY(bool playingSayAnimation READ PlayingSayAnimation NOTIFY playingChanged)
    Q_PROPERTY(bool notEnoughSparks READ NotEnoughSparks NOTIFY sparksChanged)
    /// How many more characters the field takes, and whether the limit is near enough to say so.
    Q_PROPERTY(int charactersLeft READ CharactersLeft NOTIFY textChanged)
    Q_PROPERTY(bool showsCharactersLeft READ ShowsCharactersLeft NOTIFY textChanged)

public:
    /// From this many characters left on, the field says how many.
    static constexpr int kCharactersLeftShown = 10;

    void Initialize(TumboSaysGame* game);
    /// The keyboard waits until the child taps the field.
    void RegisterInputFocus() {}
    void RegisterInputFocusInternal();

    bool PlayingSayAnimation() const { return _playingSayAnimation; }
    /// Whether leaving now would lose a sentence: one is typed, or the robot is saying it.
    bool HoldsASentence() const { return !_textFieldEmpty || _playingSayAnimation; }
    bool NotEnoughSparks() const { return _notEnoughSparks; }
    int SparksInInventory() const { return _sparksInInventory; }
    int CharactersLeft() const;
    bool ShowsCharactersLeft() const { return _textInput && CharactersLeft() <= kCharactersLeftShown; }

    void UpdateTotalSparkCount();
    void SetButtonInteractivity();
    void ResetInputStates();
    void SetSayTextReactionaryBehaviors(bool enable);
    bool PlayingReactionTrigger() const;

signals:
    void playingChanged();
    void sparksChanged();
    void textChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleSayTextButton();
    void SayText(const QString& text);
    void HandleSayTextDone(bool success);
    void HandleBadWordDone();
    void HandleOnTextFieldChange(const QString& inputText);
    void HandleSubmit(const QString& inputText);
    QChar HandleInputValidation(const QString& input, int charIndex, QChar addedChar) const;
    void OnSelect();
    void HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message);
    void SetPlaying(bool playing);
    Routine FocusField();

    TumboButton* _sayTextButton = nullptr;
    InputField* _textInput = nullptr;
    Color _textFieldInactiveColor;
    Color _textFieldActiveColor;
    TumboText* _totalSparksLabel = nullptr;
    QString _sparkItemId = "spark";
    int _sayCost = 0;
    TumboText* _costLabel = nullptr;
    TumboText* _charactersLeftLabel = nullptr;

    int _sparksInInventory = 0;
    QPointer<TumboSaysGame> _tumboSaysGame;
    bool _playingSayAnimation = false;
    bool _textFieldEmpty = true;
    bool _notEnoughSparks = false;
    bool _pendingClearField = false;
    bool _holdsReactionLock = false;
    RobotPtr _robot;
    RoutineHandle _focusRoutine;
};

} // namespace Quor::Tumbo
