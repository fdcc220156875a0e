#pragma once

#include <QObject>
#include <QStringList>

namespace Quor::Tumbo {

/// Where the main scene is, and which bundles have to be loaded before it.
struct MainSceneData {
    Q_GADGET
    Q_PROPERTY(QStringList assetBundlesToLoad MEMBER AssetBundlesToLoad)
    Q_PROPERTY(QString mainSceneAssetBundleName MEMBER MainSceneAssetBundleName)
    Q_PROPERTY(QString mainSceneName MEMBER MainSceneName)

public:
    QStringList AssetBundlesToLoad;
    QString MainSceneAssetBundleName;
    QString MainSceneName;

    bool operator==(const MainSceneData&) const = default;
};

} // namespace Quor::Tumbo
