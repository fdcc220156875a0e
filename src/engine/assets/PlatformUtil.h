#pragma once

#include <QString>

/// The folders that start-up extracts the shipped resources to.
namespace Quor::Tumbo::PlatformUtil {

QString GetResourcesBaseFolder();
QString GetResourcesFolder();
/// A folder of the resources' assets.
QString GetResourcesFolder(const QString& resourcesSubfolder);

} // namespace Quor::Tumbo::PlatformUtil
