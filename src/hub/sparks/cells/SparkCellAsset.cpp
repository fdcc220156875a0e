/*
 * Builds the dimmer on first request as a sibling of the price container, and keeps it for later
 * calls.
 */
#include "hub/sparks/cells/SparkCellAsset.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

QQuickItem* SparkCellAsset::SparkDimmer() {
    if (!SparkDimmerOptional && SparkDimmerTemplate && SparkCostContainer)
        SparkDimmerOptional = Scene::Instantiate(SparkDimmerTemplate, SparkCostContainer->parentItem());
    return SparkDimmerOptional;
}

} // namespace Quor::Tumbo
