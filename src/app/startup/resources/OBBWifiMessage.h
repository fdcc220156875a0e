/*
 * Declares the Wi-Fi panel, which knows nothing of the downloader: its owner passes in what the
 * button does, when the download may go on and how to resume it.
 */
#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class QuorButtonLegacy;
class QuorTextLegacy;

/// The panel that asks for Wi-Fi before the expansion file is downloaded. It hides itself once there is a connection.
class OBBWifiMessage : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* descriptionLabel MEMBER _descriptionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* buttonLabel MEMBER _buttonLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* button MEMBER _button REQUIRED)

public:
    // The callbacks are empty until this has run, and OpenWifiPanel and Update call them without a
    // test. A later call replaces all three.
    void InitializeOBBWifiMessage(Callback<void()> openWifiPanel, Callback<void()> resumeDownload,
                                  Callback<bool()> connectivityCheck);
    void OpenWifiPanel() { _openWifiPanel(); }

protected:
    void Awake() override;

private:
    void Update() override;

    QuorTextLegacy* _descriptionLabel = nullptr;
    QuorTextLegacy* _buttonLabel = nullptr;
    QuorButtonLegacy* _button = nullptr;
    Callback<void()> _openWifiPanel;
    Callback<void()> _resumeDownload;
    Callback<bool()> _connectivityCheck;
    // Updates since the panel was made or last resumed the download; InitializeOBBWifiMessage
    // doesn't reset it.
    std::int64_t _frameCount = 0;
};

} // namespace Quor::Tumbo
