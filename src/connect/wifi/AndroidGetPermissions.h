#pragma once

#include "connect/wifi/AndroidConnectionFlowStage.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// Asks, one after the other, for what a scan needs: Wi-Fi, the location permission and location services. After a
/// refusal it asks once more, then gives the flow up.
class AndroidGetPermissions : public AndroidConnectionFlowStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* instructions MEMBER _instructions REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* executeButton MEMBER _executeButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)
    /// For the picture: whether the question is about the location rather than the Wi-Fi.
    Q_PROPERTY(bool asksForLocation MEMBER _asksForLocation NOTIFY asksForLocationChanged)

signals:
    void asksForLocationChanged();

protected:
    void Start() override;

private:
    enum class Attempt { First, Last };

    void CheckWifi();
    void CheckLocationPermission();
    void RequestLocationPermission(Attempt attempt);
    void CheckLocationService(bool wasPermissionJustGranted);
    void EnableLocationService(Attempt attempt);
    void FailPermanently();

    void InitStage(const QString& key, Callback<void()> action);
    void AwaitAnswer(const QString& tag, Callback<void(bool)> answered);

    TumboText* _instructions = nullptr;
    TumboButton* _executeButton = nullptr;
    TumboButton* _cancelButton = nullptr;
    bool _asksForLocation = false;
    Callback<void()> _action;
};

} // namespace Quor::Tumbo
