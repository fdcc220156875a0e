#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// What start-up takes from the asset bundles: the variants that suit the phone, the first bundles, the developers'
/// templates and the configuration assets. Whatever fails to load is logged, and the boot goes on without it.
class StartupAssets : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString basicUiBundleName MEMBER _basicUiBundleName REQUIRED)
    Q_PROPERTY(QString gameMetadataBundleName MEMBER _gameMetadataBundleName REQUIRED)
    /// Empty for an app without developer tools.
    Q_PROPERTY(QString debugBundleName MEMBER _debugBundleName)
    Q_PROPERTY(QStringList debugTemplateNames MEMBER _debugTemplateNames)

public:
    static QString GetVariantBasedOnPlatform();
    static void SetActiveVariants();

    /// Adds the manager to `parent`, which then outlives the scene with it.
    Routine InitializeBundleManager(QQuickItem* parent);
    /// Also makes a copy of each debug template under `parent`.
    Routine LoadDebugAssetBundle(QQuickItem* parent);
    Routine LoadAssetBundles(QStringList names);
    /// Returns at once. The assets are installed before a scene that is asked for later opens.
    void LoadAssets();

private:
    template <class Config>
    void LoadConfiguration(const QString& bundleName, const QString& assetName);

    QString _basicUiBundleName;
    QString _gameMetadataBundleName;
    QString _debugBundleName;
    QStringList _debugTemplateNames;
};

} // namespace Quor::Tumbo
