#pragma once

#include "connect/wifi/AndroidConnectionFlowStage.h"

#include <QUrl>

namespace Quor::Tumbo {

/// Scans until a robot's network is in reach. When that takes a while, it shows how to join by hand meanwhile.
class AndroidFindNetworks : public AndroidConnectionFlowStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl searchForTumboFailedPrefab MEMBER _searchForTumboFailedPrefab REQUIRED)

protected:
    void Start() override;

private:
    void HandleScanResults(const QStringList& robots);
    void ShowInstructions();

    QUrl _searchForTumboFailedPrefab;
};

} // namespace Quor::Tumbo
