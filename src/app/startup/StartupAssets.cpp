/*
 * Creates the asset bundle manager, tells it which variants are active, and loads bundles and
 * assets through it. The routines send their requests off together and wait on an Answers counter
 * until the replies are in, failures included. LoadAssets waits for nothing and installs the
 * configurations as they arrive. StartupManager::LoadContent keeps the order that this needs:
 * manager, variants, debug bundle, first bundles, assets.
 */
#include "app/startup/StartupAssets.h"

#include "app/startup/BootLog.h"
#include "data/challenges/ChallengeDataList.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "data/skills/SkillSystem.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/ResolutionVariant.h"
#include "engine/localization/Localization.h"
#include "games/requests/RequestGameListConfig.h"
#include "hub/sparks/songs/SongLocMap.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/scene/Scene.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/cubes/CubePalette.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/effects/ShaderHolder.h"
#include "ui/theme/ThemeSystem.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {
namespace {

// The instance is dereferenced here, so InitializeBundleManager has to have created the manager
// before this is called.
AssetBundleManager& Bundles() {
    return *AssetBundleManager::Instance();
}

/// Counts answers inside a routine. As the owner of their callbacks, it takes them along when the routine is stopped.
struct Answers : QObject {
    /// Asks at the end of each frame, so that the last answer moves the start-up on in the frame that gave it.
    Routine WaitFor(qsizetype expected) const {
        // With nothing expected, as for an empty list, 0 >= 0 holds at the first check.
        co_await EndOfFrameUntil([this, expected] { return count >= expected; });
    }

    qsizetype count = 0;
};

} // namespace

QString StartupAssets::GetVariantBasedOnPlatform() {
    return DeviceFacts::kAndroid;
}

// For resolution R, platform P and locale L the names added are R, P-R, P, L, L-R, P-L-R and the
// font variant, in that order. The locale is put in lower case first, so its names have to be in
// lower case in the bundles too.
void StartupAssets::SetActiveVariants() {
    const QString resolution = GetVariantBasedOnScreenResolution();
    const QString platform = GetVariantBasedOnPlatform();
    const QString locale = Localization::GetStringsLocale().toLower();
    const QStringList variants{resolution,
                               platform + '-' + resolution,
                               platform,
                               locale,
                               locale + '-' + resolution,
                               platform + '-' + locale + '-' + resolution,
                               Localization::GetCurrentFontBundleVariant()};
    for (const QString& variant : variants)
        Bundles().AddActiveVariant(variant);
}

Routine StartupAssets::InitializeBundleManager(QQuickItem* parent) {
    BootTrace("initializing asset bundle manager...");
    AssetBundleManager::SetLogEnabled(true);
    Answers answers;
    Scene::Create<AssetBundleManager>(parent)->Initialize({&answers, [&] { ++answers.count; }});
    co_await answers.WaitFor(1);
    BootTrace("inited asset bundle manager...");
}

Routine StartupAssets::LoadDebugAssetBundle(QQuickItem* parent) {
    if (_debugBundleName.isEmpty())
        co_return;
    co_await LoadAssetBundles(QStringList(_debugBundleName));

    Answers answers;
    const auto instantiate = [&](const Template& source) {
        if (source)
            Scene::Instantiate(source, parent);
        // A null template is counted as well, or the wait below would never end.
        ++answers.count;
    };
    for (const QString& name : _debugTemplateNames)
        Bundles().LoadAssetAsync(_debugBundleName, name, {&answers, instantiate});
    co_await answers.WaitFor(_debugTemplateNames.size());
}

// The list is taken by value, so the routine keeps its own copy while it is suspended. If one of
// three bundles fails, the count still reaches 3 and the routine ends normally; the caller is not
// told.
Routine StartupAssets::LoadAssetBundles(QStringList names) {
    Answers answers;
    for (const QString& name : names) {
        const auto count = [&answers, name](bool success) {
            if (!success)
                Lum::Error("StartupManager.Awake.AssetBundleLoading", "failed to load asset bundle with name=" + name);
            ++answers.count;
        };
        Bundles().LoadAssetBundleAsync(name, {&answers, count});
    }
    co_await answers.WaitFor(names.size());
}

// `Config` needs a static SetInstance that takes a std::shared_ptr<Config>. A null asset leaves
// the present instance in place.
template <class Config>
void StartupAssets::LoadConfiguration(const QString& bundleName, const QString& assetName) {
    const auto install = [](std::shared_ptr<Config> config) {
        if (config)
            Config::SetInstance(std::move(config));
    };
    Bundles().LoadAssetAsync<std::shared_ptr<Config>>(bundleName, assetName, {this, install});
}

// The second argument is the name of the asset, which need not be that of the class:
// ChallengeDataList comes from "ChallengeList".
void StartupAssets::LoadAssets() {
    LoadConfiguration<ShaderHolder>(_basicUiBundleName, "ShaderHolder");
    LoadConfiguration<AlertModalLoader>(_basicUiBundleName, "AlertModalLoader");
    LoadConfiguration<UIColorPalette>(_basicUiBundleName, "UIColorPalette");
    LoadConfiguration<UIDefaultTransitionSettings>(_basicUiBundleName, "UIDefaultTransitionSettings");
    LoadConfiguration<ItemDataConfig>(_gameMetadataBundleName, "ItemDataConfig");
    LoadConfiguration<ChallengeDataList>(_gameMetadataBundleName, "ChallengeList");
    LoadConfiguration<GenericRewardsConfig>(_gameMetadataBundleName, "GenericRewardsConfig");
    LoadConfiguration<DefaultSettingsValuesConfig>(_gameMetadataBundleName, "DefaultSettingsValuesConfig");
    LoadConfiguration<RequestGameListConfig>(_gameMetadataBundleName, "RequestGameList");
    LoadConfiguration<SongLocMap>(_gameMetadataBundleName, "SongLocMap");

    CubePalette::LoadCubePalette(_basicUiBundleName);
    SkillSystem::Instance().Initialize();
    TumboThemeSystemUtils::Initialize();
    ThemeSystem::Create();
}

} // namespace Quor::Tumbo
