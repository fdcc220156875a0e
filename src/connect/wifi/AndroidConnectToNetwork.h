#pragma once

#include "engine/java/JavaMessageReceiver.h"
#include "platform/dates/DateTime.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// Lies on the search screen while the phone joins. It retries a join that fails, for a while, and tells the flow of a
/// wrong password or that it has given up. It can outlast the flow.
class AndroidConnectToNetwork : public JavaBehaviour {
    Q_OBJECT
    QML_ELEMENT
    /// These two are shown to developers only.
    Q_PROPERTY(Quor::Tumbo::TumboText* ssidLabel MEMBER _ssidLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* statusLabel MEMBER _statusLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)

protected:
    void Start() override;

private:
    void TrackConnectFlowStarted();
    void InitCancelButton();
    void ShowCurrentStatus();
    void Listen();

    void UpdateStatusLabels(const QString& ssid, const QString& status);
    void HandleConnectionFinished(const QStringList& parameters);
    void RetryOrGiveUp();

    TumboText* _ssidLabel = nullptr;
    TumboText* _statusLabel = nullptr;
    TumboButton* _cancelButton = nullptr;
    int _connectCount = 1;
    DateTime _startTime;
};

} // namespace Quor::Tumbo
