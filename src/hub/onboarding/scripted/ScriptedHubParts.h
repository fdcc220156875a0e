#pragma once

namespace Quor::Tumbo {

class AnimatedCardBase;
class ButtonPressedDimmer;
class INeedsHubView;
class NeedsMetersWidget;
class TumboCarouselButtonManager;

} // namespace Quor::Tumbo

class QQuickItem;

/// The parts of the hub screen that the tutorial's scripts point at. Each is null when the screen, or that part of it,
/// is missing, so that a script skips what is not there.
namespace Quor::Tumbo::ScriptedHubParts {

TumboCarouselButtonManager* Carousel(const INeedsHubView* view);
NeedsMetersWidget* Meters(const INeedsHubView* view);
/// What the balloons about playing point at.
const QQuickItem* PlayMeter(const INeedsHubView* view);
/// What the balloon about feeding and repairing points at: the energy meter, beside the repair meter.
const QQuickItem* EnergyMeter(const INeedsHubView* view);
/// The cartoon on the tricks card.
AnimatedCardBase* TricksCard(const INeedsHubView* view);
/// The carousel's dimmer of that card, counted from 0.
ButtonPressedDimmer* Dimmer(const INeedsHubView* view, int index);

} // namespace Quor::Tumbo::ScriptedHubParts
