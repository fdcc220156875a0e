#pragma once

#include <QString>

/// The build preference that chooses the definition of the assets, and its values.
namespace Quor::Tumbo::BuildKeyConstants {

constexpr QLatin1StringView kAssetsPrefKey{"AssetsDefinitionPreference"};
constexpr QLatin1StringView kSDAssetsValueKey{"SD"};
constexpr QLatin1StringView kHDAssetsValueKey{"DD"};
constexpr QLatin1StringView kUHDAssetsValueKey{"UHD"};

} // namespace Quor::Tumbo::BuildKeyConstants
