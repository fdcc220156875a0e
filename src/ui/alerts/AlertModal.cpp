/*
 * Fills an alert dialog from a data record: its texts, icon, close buttons, up to two answer
 * buttons and an optional timeout. `Awake` hides the optional parts, and `InitializeAlertData`
 * then shows those that the data asks for, so it has to run second. An answer button runs its
 * callback and closes the dialog. Parts that the dialog's layout lacks are skipped, with a warning
 * where a button was to be set up.
 */
#include "ui/alerts/AlertModal.h"

#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using ThemeType = AlertModalButtonData::ThemeType;

/// The style of a button; that of its face has "Background" appended.
const std::map<ThemeType, QString> kButtonStyles{
    {ThemeType::Negative, "TumboButton_Primary_Red"},
    {ThemeType::Neutral, "TumboButton_Primary_Grey"},
    {ThemeType::Positive, "TumboButton_Primary_Blue"},
    {ThemeType::Reward, "TumboButton_Primary_Gold"},
};

void Show(QQuickItem* part, bool isShown = true) {
    if (part)
        part->setVisible(isShown);
}

// An empty key leaves the label with whatever text it already has.
void Fill(TumboText* label, const QString& key, const FormatArgs& args) {
    if (!label || key.isEmpty())
        return;
    if (!args.empty())
        label->SetFormattingArgs(args);
    label->SetKey(key);
}

} // namespace

void AlertModal::Awake() {
    BaseModal::Awake();
    for (QQuickItem* part :
         std::initializer_list<QQuickItem*>{_optionalCloseDialogButton, _optionalCloseDialogTumboButton, _icon,
                                            _primaryButton, _secondaryButton, _secondaryButtonLayoutElement})
        Show(part, false);
}

void AlertModal::InitializeAlertData(const AlertModalData& data) {
    // The name has to be set first, because the buttons set up below are given it through
    // `LumEventDialogName()`.
    SetLumEventDialogName(data.LumEventAlertName);
    Fill(_alertTitleText, data.TitleLocKey, data.TitleLocArgs);
    Fill(_alertMessageText, data.DescriptionLocKey, data.DescLocArgs);
    InitializeCloseButton(_optionalCloseDialogButton, data.ShowCloseButton);
    InitializeCloseButton(_optionalCloseDialogTumboButton, data.ShowCloseButton);

    if (data.PrimaryButtonData)
        SetupButton(_primaryButton, *data.PrimaryButtonData, data.PrimaryButtonLocArgs);
    // The layout element is shown together with its button, since `Awake` has hidden both.
    if (data.SecondaryButtonData) {
        SetupButton(_secondaryButton, *data.SecondaryButtonData);
        Show(_secondaryButtonLayoutElement);
    }
    if (_icon && !data.AlertIcon.isEmpty()) {
        _icon->SetSprite(data.AlertIcon);
        Show(_icon);
    }

    DialogCloseAnimationFinished += data.DialogCloseAnimationFinishedCallback;
    // A timeout of 0 or less starts no timer, so the dialog then stays until something else closes
    // it.
    if (data.Timeout_Sec > 0)
        Timers::After(data.Timeout_Sec, {this, &AlertModal::HandleTimeoutComplete});
}

// A template, so that close buttons of different classes can share it; each needs only
// `setVisible` and `SetLumEventViewController`.
template <class Button>
void AlertModal::InitializeCloseButton(Button* button, bool isShown) {
    if (!button)
        return WarnOfMissingButton("AlertModal.InitializeCloseButton.OptionalCloseDialogButtonNull");
    button->setVisible(isShown);
    button->SetLumEventViewController(LumEventDialogName());
}

void AlertModal::SetupButton(TumboButton* button, const AlertModalButtonData& data, const FormatArgs& labelArgs) {
    if (!button)
        return WarnOfMissingButton("AlertModal.SetupButton.TargetButtonNull");
    Show(button);
    button->SetText(labelArgs.empty() ? Localization::Get(data.LabelLocKey)
                                      : Localization::GetWithArgs(data.LabelLocKey, labelArgs));
    // The callback is copied into the closure, because the click comes long after this call, when
    // `data` may be gone. It runs before the dialog closes, so it still finds the dialog open.
    const auto answer = [this, callback = data.ClickCallback] {
        callback();
        CloseDialog();
    };
    button->Initialize({this, answer}, data.LumEventButtonName, LumEventDialogName());
    button->SetSoundEvent(data.ClickSoundEffect.IsInvalid() ? AudioEventParameter::DefaultClick()
                                                            : data.ClickSoundEffect);
    // `Default` has no entry in `kButtonStyles`; it means that the button keeps the style it came
    // with.
    if (data.themeType != ThemeType::Default)
        SetupButtonTheme(*button, data.themeType);
}

void AlertModal::SetupButtonTheme(TumboButton& button, ThemeType theme) {
    const auto style = kButtonStyles.find(theme);
    // An unknown theme is logged before anything has been touched, so the button remains usable in
    // its old style.
    if (style == kButtonStyles.end())
        return Lum::Error(this, "No theme data setup for " + QString::number(int(theme)));

    button.SetLinkedComponentId(style->second);
    button.UpdateSkinnableElements();
    // The button and its face are styled separately. For `Negative` the button gets
    // "TumboButton_Primary_Red" and the face "TumboButton_Primary_RedBackground"; a button without
    // a face image gets the first alone.
    if (auto* face = button.ButtonGraphics.value(0); face && face->targetImage) {
        face->targetImage->SetLinkedComponentId(style->second + "Background");
        face->CaptureEnabledLook();
    }
    button.UpdateVisuals();
}

void AlertModal::WarnOfMissingButton(const char* source) const {
    Lum::Warn(source, "Tried to set up a button that doesn't exist in this AlertModal! " + objectName());
}

// Covers the two answer buttons only; the close buttons are left as they are.
void AlertModal::DisableAllButtons() {
    for (TumboButton* button : {_primaryButton, _secondaryButton}) {
        if (button)
            button->SetInteractable(false);
    }
}

void AlertModal::CleanUp() {
    // Names the same object and method as the call that started the timer, so that a timeout still
    // pending does not fire after the clean-up.
    Timers::Cancel({this, &AlertModal::HandleTimeoutComplete});
}

} // namespace Quor::Tumbo
