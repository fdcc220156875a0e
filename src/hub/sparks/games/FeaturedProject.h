#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "platform/graphics/Color.h"

namespace Quor::Tumbo {

/// The block project that the news features, and the list of featured projects, as far as the games page shows them.
/// What's new and the block activity provide it, through `Runtime::Install`; without it no project is featured.
class IFeaturedProjects {
public:
    struct WhatsNewProject {
        QUuid projectGuid;
        QString iconAssetBundleName, iconAssetName;
        Color leftTint, rightTint;
    };
    struct Project {
        QString name, featuredDescription, analyticsName;
    };

    virtual ~IFeaturedProjects() = default;
    /// The project of the news entry that is shown now, when that entry is about a block project.
    virtual std::optional<WhatsNewProject> FeaturedProjectWhatsNewProject() const = 0;
    virtual std::optional<Project> FindFeaturedProject(const QUuid& projectGuid) const = 0;
};

/// Puts the featured project's card second, as a popular one: the document's own card for it, or a new one.
void PlaceFeaturedProject(std::vector<PlayCardData>& cards, const IFeaturedProjects& projects);

} // namespace Quor::Tumbo
