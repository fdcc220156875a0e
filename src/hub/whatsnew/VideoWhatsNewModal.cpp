/*
 * Runs a pop-up whose one button has two stages, told apart by _videoShown. The first press stores
 * the deep link, starts the video and changes the pop-up to its after-video content. The next
 * press closes the pop-up and triggers the entry's closing actions. The subtitles come from QML as
 * a list of pairs and are handed to the player when it starts.
 */
#include "hub/whatsnew/VideoWhatsNewModal.h"

#include "engine/localization/Localization.h"
#include "hub/whatsnew/WhatsNewModalColoredButton.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/scene/Scene.h"
#include "ui/text/TumboText.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo {
namespace {

using Self = VideoWhatsNewModal;

constexpr float kAfterVideoGradientAlpha = 0.5f;

// A missing override becomes a default TintColor, and ToColor gives full strength to each channel
// that the tint lacks.
Color OverrideColor(const std::optional<TintColor>& tint) {
    return BaseWhatsNewData::ToColor(tint.value_or(TintColor()));
}

} // namespace

void VideoWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    ImageBaseWhatsNewModal::InitializeWhatsNewModal(data);
    _data = DataAs<VideoWhatsNewData>(data, "VideoWhatsNewModal");
    if (!_data)
        return;
    _titleLabel->SetKey(_data->ModalTitleKey);
    _descriptionLabel->SetKey(_data->DescriptionKey);
    _coloredButton->Initialize(_data->ButtonColorData, Localization::Get(_data->ButtonTextKey),
                               {this, &Self::HandleColoredButtonPressed}, "promotional_video_button",
                               LumEventDialogName() + "," + _data->FeatureID);
}

void VideoWhatsNewModal::HandleColoredButtonPressed() {
    if (!_videoShown)
        return PlayVideo();
    // This copy keeps the entry alive through the closing and the actions after it, even if the
    // pop-up lets go of _data.
    const std::shared_ptr<const VideoWhatsNewData> data = _data;
    HandleOkayButtonPressed();
    TriggerClosingActions(*data);
}

void VideoWhatsNewModal::PlayVideo() {
    // An empty link leaves the manager's present one untouched.
    if (!_data->DeepLink.isEmpty())
        WhatsNewModalManager::SetDeepLink(_data->DeepLink);
    if (_data->VideoPath.isEmpty())
        DestroyVideo();
    _showTumboVideoInstance = Scene::Instantiate<ShowTumboVideo>(_showTumboVideoPrefab, this);
    if (_showTumboVideoInstance) {
        _showTumboVideoInstance->ShowSkipButton(_data->IsVideoSkippable);
        _showTumboVideoInstance->PlayVideo(_data->VideoPath, _videoSubtitles.VideoSubtitles);
        _showTumboVideoInstance->OnContinueButton += {this, &Self::DestroyVideo};
    }
    // Runs at once, not when the video ends: the texts change beneath the player. It also runs if
    // no player could be made, so the next press still closes the pop-up.
    ShowAfterVideoContent();
}

void VideoWhatsNewModal::ShowAfterVideoContent() {
    _titleLabel->SetKey(_data->ModalTitleKey_AfterVideo);
    _descriptionLabel->SetKey(_data->DescriptionKey_AfterVideo);
    const QString buttonText = Localization::Get(_data->ButtonTextKey_AfterVideo);
    // QML may leave this label out, as its property is not REQUIRED.
    if (_buttonText)
        _buttonText->SetText(buttonText);
    _coloredButton->SetButtonText(buttonText);
    // Set before the signal, so that listeners reading videoShown already get true.
    _videoShown = true;
    emit videoShownChanged();
    SetGradientColors(OverrideColor(_data->OverrideLeftTintColor), OverrideColor(_data->OverrideRightTintColor),
                      kAfterVideoGradientAlpha);
    // With false, a missing after-video picture clears the icon instead of leaving the one from
    // before the video.
    LoadIcon(_data->IconAssetBundleName, _data->IconAssetName_AfterVideo, false);
}

void VideoWhatsNewModal::DestroyVideo() {
    if (_showTumboVideoInstance)
        Destroy(_showTumboVideoInstance.data());
    // Cleared here so that Video() gives null at once, whenever the object itself goes away.
    _showTumboVideoInstance = nullptr;
}

void VideoWhatsNewModal::SetVideoSubtitles(const QVariantList& subtitles) {
    _videoSubtitles.VideoSubtitles.clear();
    for (const QVariant& line : subtitles) {
        // Entries without exactly two parts are dropped: [["a", 2.5], ["b"]] keeps only the first.
        // Seconds that are not a number become 0.
        const QVariantList pair = line.toList();
        if (pair.size() == 2)
            _videoSubtitles.VideoSubtitles.push_back({pair[0].toString(), pair[1].toFloat()});
    }
}

QVariantList VideoWhatsNewModal::VideoSubtitlesList() const {
    QVariantList lines;
    // The inner QVariant keeps each pair as one element; appending a bare QVariantList would join
    // its two values to the outer list.
    for (const VideoLocalizationPair& pair : _videoSubtitles.VideoSubtitles)
        lines.append(QVariant(QVariantList{pair.LocalizationKey, pair.DurationSeconds}));
    return lines;
}

} // namespace Quor::Tumbo
