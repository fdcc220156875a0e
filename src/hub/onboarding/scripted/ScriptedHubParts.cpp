/*
 * Finds parts of the hub screen by walking down from the view, passing null along at each level so
 * that a caller checks only the result. Nothing is cached, so a script that asks again after a
 * wait gets what the view holds then.
 */
#include "hub/onboarding/scripted/ScriptedHubParts.h"

#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/INeedsHubView.h"
#include "hub/home/cards/AnimatedCardBase.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"

namespace Quor::Tumbo::ScriptedHubParts {

TumboCarouselButtonManager* Carousel(const INeedsHubView* view) {
    return view ? view->CarouselScroll() : nullptr;
}

NeedsMetersWidget* Meters(const INeedsHubView* view) {
    return view ? view->MetersWidget() : nullptr;
}

namespace {

const QQuickItem* MeterOf(const INeedsHubView* view, NeedId need) {
    const NeedsMetersWidget* meters = Meters(view);
    return meters ? meters->Meter(need) : nullptr;
}

} // namespace

const QQuickItem* PlayMeter(const INeedsHubView* view) {
    return MeterOf(view, NeedId::Play);
}

const QQuickItem* EnergyMeter(const INeedsHubView* view) {
    return MeterOf(view, NeedId::Energy);
}

AnimatedCardBase* TricksCard(const INeedsHubView* view) {
    TumboButton* tricks = view ? view->TricksButton() : nullptr;
    return tricks ? FindInChildren<AnimatedCardBase>(tricks) : nullptr;
}

ButtonPressedDimmer* Dimmer(const INeedsHubView* view, int index) {
    const TumboCarouselButtonManager* carousel = Carousel(view);
    if (!carousel)
        return nullptr;
    const std::vector<ButtonPressedDimmer*> dimmers = carousel->ButtonDimmers();
    // With 3 dimmers, 0 to 2 give a dimmer, while -1 and 3 give null. The sign is tested before
    // the cast, which would turn -1 into a huge index.
    return index >= 0 && index < int(dimmers.size()) ? dimmers[std::size_t(index)] : nullptr;
}

} // namespace Quor::Tumbo::ScriptedHubParts
