#pragma once

#include "engine/assets/AssetBundleAssetLink.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

class NeedsHubView_2018;

/// Opens the modals of the hub screen: the two care activities, the settings and the help.
class HubModals : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl needsRepairModalPrefab MEMBER _needsRepairModalPrefab)
    Q_PROPERTY(QUrl needsEnergyModalPrefab MEMBER _needsEnergyModalPrefab)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink settingsModalPrefab MEMBER _settingsModalPrefab)
    Q_PROPERTY(QUrl helpTipsModalPrefab MEMBER _helpTipsModalPrefab)

public:
    explicit HubModals(NeedsHubView_2018& view) : _view(view) {}

    /// Neither opens in education mode, nor while the robot is not ready for it.
    void OpenRepairModal();
    void OpenEnergyModal();
    void OpenSettingsModal();
    void OpenHelpTipsModal();

private:
    bool MayStartCare() const;
    void HandleCareModalClosed();
    void HandleTumboOverfed();

    NeedsHubView_2018& _view;
    QUrl _needsRepairModalPrefab;
    QUrl _needsEnergyModalPrefab;
    AssetBundleAssetLink _settingsModalPrefab;
    QUrl _helpTipsModalPrefab;
};

} // namespace Quor::Tumbo
