/*
 * Gives the featured block project the second place in the caller's list, edited in place. A card
 * that already has the project's guid is moved, so a repeated call for the same project adds no
 * duplicate; otherwise a new card is built. Without a featured project, or when a new card's
 * project can't be found, the list stays unchanged.
 */
#include "hub/sparks/games/FeaturedProject.h"

#include "platform/core/Lum.h"

namespace Quor::Tumbo {
namespace {

// HexRgb leaves the alpha out, so a half transparent red still gives "#ff0000".
QString SixDigitHtml(const Color& color) {
    return color.ToQColor().name(QColor::HexRgb);
}

} // namespace

void PlaceFeaturedProject(std::vector<PlayCardData>& cards, const IFeaturedProjects& projects) {
    const std::optional<IFeaturedProjects::WhatsNewProject> featured = projects.FeaturedProjectWhatsNewProject();
    if (!featured)
        return;
    const std::size_t second = std::min<std::size_t>(1, cards.size());
    const auto match = std::find_if(cards.rbegin(), cards.rend(), [&](const PlayCardData& card) {
        return card.BlockyardProjectGuid == featured->projectGuid;
    });
    if (match != cards.rend()) {
        PlayCardData card = *match;
        card.IsPopular = true;
        // next(match).base() points at the matched card itself: for the last of three, match is
        // rbegin() and this is index 2.
        cards.erase(std::next(match).base());
        // The size is read again after the erase: if this was the only card, it goes in at 0.
        cards.insert(cards.begin() + std::min<std::size_t>(1, cards.size()), std::move(card));
        return;
    }
    const std::optional<IFeaturedProjects::Project> project = projects.FindFeaturedProject(featured->projectGuid);
    if (!project) {
        Lum::Error("SparksView.InitializeSparkView.whatsNewCardLumNameMissing",
                   "No Lum Name available for project: " + featured->projectGuid.toString(QUuid::WithoutBraces));
        return;
    }
    PlayCardData card;
    card.IconAssetBundleName = featured->iconAssetBundleName;
    card.IconAssetName = featured->iconAssetName;
    card.TitleTextValue = project->name;
    card.DescriptionTextValue = project->featuredDescription;
    card.BlockyardProjectGuid = featured->projectGuid;
    card.BlockyardProjectColor = "custom";
    card.BlockyardFeatureId = project->analyticsName;
    card.BackgroundColorTop = SixDigitHtml(featured->leftTint);
    card.BackgroundColorBottom = SixDigitHtml(featured->rightTint);
    card.IsPopular = true;
    cards.insert(cards.begin() + second, std::move(card));
}

} // namespace Quor::Tumbo
