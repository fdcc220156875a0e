#pragma once

#include <QObject>

/// The bundles that authored data can name. A template gives one as a text, which is checked when it loads.
namespace Quor::Tumbo::AssetBundleNames {
Q_NAMESPACE

enum Name {
    minigame_metadata,
    minigame_data_prefabs,
    minigame_ui_prefabs,
    basic_ui_prefabs,
    minigame_ui_sprites,
    basic_ui_sprites,
    debug_prefabs,
    debug_assets,
    home_view_prefabs,
    home_view_ui_sprites,
    start_view_prefabs,
    start_view_ui_sprites,
    onboarding_ui_sprites,
    onboarding_ui_prefabs,
    platform_specific_start_view_sprites,
    needs_hub_connection,
    needs_hub_view,
    activities_view,
    sparks_view,
    wifi_instructions_prefabs,
    promotion_icon_sprites,
    free_play_view,
    whats_new_prefabs,
};
Q_ENUM_NS(Name)

} // namespace Quor::Tumbo::AssetBundleNames
