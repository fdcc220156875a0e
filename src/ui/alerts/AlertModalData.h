#pragma once

#include "platform/core/Callback.h"
#include "platform/text/Format.h"
#include "robot/audio/AudioEventParameter.h"

#include <QUrl>

#include <optional>

namespace Quor::Tumbo {

/// One button of an alert. A tap runs the callback and then closes the alert.
struct AlertModalButtonData {
    /// `Default` is the template's own look; the others are red, grey, blue and gold.
    enum class ThemeType { Default, Negative, Neutral, Positive, Reward };

    QString LumEventButtonName;
    QString LabelLocKey;
    Callback<void()> ClickCallback;
    AudioEventParameter ClickSoundEffect; ///< Without one, the usual click.
    ThemeType themeType = ThemeType::Default;

    /// The button of a plain notice.
    static AlertModalButtonData TextClose() { return {"text_close_button", "button.close"}; }
};

/// What an alert says and offers. Name only the members that it needs.
struct AlertModalData {
    QString LumEventAlertName; ///< Only one alert of a name is open or waiting at a time.
    QString TitleLocKey;       ///< Without one, the template's own title stays.
    QString DescriptionLocKey;
    std::optional<AlertModalButtonData> PrimaryButtonData;
    std::optional<AlertModalButtonData> SecondaryButtonData;
    bool ShowCloseButton = false;
    QUrl AlertIcon;
    Callback<void()> DialogCloseAnimationFinishedCallback;
    FormatArgs TitleLocArgs;
    FormatArgs DescLocArgs;
    FormatArgs PrimaryButtonLocArgs;
    float Timeout_Sec = -1; ///< Above 0, it closes by itself.
};

} // namespace Quor::Tumbo
