#pragma once

#include "data/challenges/VideoLocalizationPair.h"
#include "hub/whatsnew/ImageBaseWhatsNewModal.h"

#include "ui/video/ShowTumboVideo.h"

#include <QPointer>

Q_MOC_INCLUDE("hub/whatsnew/WhatsNewModalColoredButton.h")

namespace Quor::Tumbo {

class WhatsNewModalColoredButton;

/// Shows a short video on its first press and texts of its own for after it; its second press closes it and runs the
/// entry's closing actions.
class VideoWhatsNewModal : public ImageBaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* buttonText MEMBER _buttonText)
    Q_PROPERTY(Quor::Tumbo::WhatsNewModalColoredButton* coloredButton MEMBER _coloredButton REQUIRED)
    /// A `ShowTumboVideo` over the whole pop-up.
    Q_PROPERTY(QUrl showTumboVideoPrefab MEMBER _showTumboVideoPrefab REQUIRED)
    /// Each a `VideoLocalizationPair`'s key and seconds, in order: [["whatsNew.video.line1", 2.5], …].
    Q_PROPERTY(QVariantList videoSubtitles WRITE SetVideoSubtitles READ VideoSubtitlesList)
    Q_PROPERTY(bool videoShown READ VideoShown NOTIFY videoShownChanged)

public:
    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;
    bool VideoShown() const { return _videoShown; }
    /// Null unless the video is on the screen.
    ShowTumboVideo* Video() const { return _showTumboVideoInstance; }

signals:
    void videoShownChanged();

private:
    void HandleColoredButtonPressed();
    void PlayVideo();
    void ShowAfterVideoContent();
    void DestroyVideo();
    void SetVideoSubtitles(const QVariantList& subtitles);
    QVariantList VideoSubtitlesList() const;

    TumboText* _buttonText = nullptr;
    WhatsNewModalColoredButton* _coloredButton = nullptr;
    QUrl _showTumboVideoPrefab;
    QPointer<ShowTumboVideo> _showTumboVideoInstance;
    ChallengeVideoSubtitles _videoSubtitles;
    std::shared_ptr<const VideoWhatsNewData> _data;
    bool _videoShown = false;
};

} // namespace Quor::Tumbo
