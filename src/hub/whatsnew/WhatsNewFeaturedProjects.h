#pragma once

#include "hub/sparks/games/FeaturedProject.h"

namespace Quor::Tumbo {

/// The games page's featured project, as the news and the shipped featured projects give it.
class WhatsNewFeaturedProjects : public IFeaturedProjects {
public:
    std::optional<WhatsNewProject> FeaturedProjectWhatsNewProject() const override;
    std::optional<Project> FindFeaturedProject(const QUuid& projectGuid) const override;
};

} // namespace Quor::Tumbo
