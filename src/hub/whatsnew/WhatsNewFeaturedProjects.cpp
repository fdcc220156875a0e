/*
 * Answers the games page's two questions about its featured block project: which project the news
 * currently features, with its icon and tints, and what the shipped list says about a given
 * project. The first answer is taken afresh on each call from the entry that WhatsNewModalManager
 * keeps. The second comes from a list that is loaded on the first lookup and then shared through a
 * run-wide service.
 */
#include "hub/whatsnew/WhatsNewFeaturedProjects.h"

#include "blocks/projects/BlockyardProjectStore.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

/// Read once in a run, like the page's own document.
struct Cache {
    std::optional<std::vector<BlockyardFeaturedProject>> loadedFeaturedProjects;
};

} // namespace

std::optional<IFeaturedProjects::WhatsNewProject> WhatsNewFeaturedProjects::FeaturedProjectWhatsNewProject() const {
    const auto entry =
        std::dynamic_pointer_cast<const BlockyardWhatsNewData>(WhatsNewModalManager::FeaturedProjectWhatsNewProject());
    if (!entry)
        return std::nullopt;
    // A tint that the entry leaves out becomes an empty list, which ToColor turns into white.
    return WhatsNewProject{.projectGuid = entry->BlockyardData.ProjectGuid,
                           .iconAssetBundleName = entry->IconAssetBundleName,
                           .iconAssetName = entry->IconAssetName,
                           .leftTint = BaseWhatsNewData::ToColor(entry->LeftTintColor.value_or(TintColor())),
                           .rightTint = BaseWhatsNewData::ToColor(entry->RightTintColor.value_or(TintColor()))};
}

std::optional<IFeaturedProjects::Project>
WhatsNewFeaturedProjects::FindFeaturedProject(const QUuid& projectGuid) const {
    auto& cache = Runtime::Service<Cache>().loadedFeaturedProjects;
    if (!cache)
        cache = BlockyardProjectStore::LoadFeaturedProjects();
    const auto found = std::ranges::find(*cache, projectGuid, &BlockyardFeaturedProject::ProjectUUID);
    // A project without a LumProjectName counts as not found, so the dereference below has a value
    // to read.
    if (found == cache->end() || found->LumProjectName.value_or(QString()).isEmpty())
        return std::nullopt;
    return Project{.name = found->ProjectName.value_or(QString()),
                   .featuredDescription = found->FeaturedProjectDescription.value_or(QString()),
                   .analyticsName = *found->LumProjectName};
}

} // namespace Quor::Tumbo
