#pragma once

#include "data/records/BlockyardProject.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "ui/text/TumboInputFilter.h"

#include <QString>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace Quor::Tumbo {

/// What the project store's sources share: where the shipped projects lie, the user's records and their saving, and
/// the names that a child could type.
namespace ProjectStoreShared {

inline constexpr std::uint32_t kCurrentVersion = BlockyardProject::kCurrentVersionNum;

/// The shipped projects' folder in the extracted resources.
inline QString ScratchFolder() {
    return PlatformUtil::GetResourcesBaseFolder() + "/Scratch/";
}

inline std::vector<BlockyardProject>& UserProjects() {
    return DataPersistenceManager::Instance().Profile().BlockyardProjects;
}

inline void SaveProfile() {
    DataPersistenceManager::Instance().Save();
}

/// The project of that id in the list, or null.
template <class Projects>
auto FindByUuid(Projects& projects, const QUuid& id) {
    const auto found = std::ranges::find(projects, id, &Projects::value_type::ProjectUUID);
    return found == projects.end() ? nullptr : &*found;
}

/// What of a name could have been typed: no markup, no marks of a path.
inline QString TypableName(const QString& name) {
    QString typable;
    for (const QChar c : name) {
        if (TumboInputFilter::IsValidInput(c, true, true))
            typable += c;
    }
    return typable;
}

} // namespace ProjectStoreShared

} // namespace Quor::Tumbo
