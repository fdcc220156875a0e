/*
 * Turns a touch on an item into a tooltip. Start hooks up the listener, whose touches go through
 * the virtual HandlePointerDown, so a subclass can delay or drop them. The base version keeps the
 * point away from the screen's edges, converts it to the canvas and hands it to TooltipManager
 * with the texts of the moment.
 */
#include "ui/tooltips/TooltipGenericBaseDataComponent.h"

#include "data/onboarding/OnboardingProgress.h"
#include "engine/localization/Localization.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/manager/UIManager.h"
#include "ui/tooltips/TooltipManager.h"

namespace Quor::Tumbo {
namespace {

QString Localized(const QString& key) {
    return key.isEmpty() ? QString() : Localization::Get(key);
}

// With a length of 1000 and a space of 50, 990 becomes 950 and 10 becomes 50. If the two spaces
// overlap, the outer max decides, where std::clamp would be undefined.
qreal KeptFromEnds(qreal position, qreal length, qreal space) {
    return std::max(space, std::min(position, length - space));
}

} // namespace

void TooltipGenericBaseDataComponent::HandlePointerDown(QPointF touch) {
    if (!_toolTipEnabled)
        return;
    TooltipManager* manager = TooltipManager::Instance();
    QQuickItem* canvas = manager ? UIManager::GetUICanvas() : nullptr;
    if (!canvas)
        return;

    const QSize screen = PhoneScreen::Get().Size();
    const QPointF edge = manager->MinBorderSpaceToEdge();
    const QPointF point(KeptFromEnds(touch.x(), screen.width(), edge.x()),
                        KeptFromEnds(touch.y(), screen.height(), edge.y()));
    Lum::Event("tooltip.show", GetBodyLocKey());
    manager->ShowToolTip(GetHeaderString(), GetBodyString(), canvas, ToLocalPoint(canvas, canvas->mapFromScene(point)),
                         _preferredDir);
}

QString TooltipGenericBaseDataComponent::GetHeaderString() const {
    return Localized(GetHeaderLocKey());
}

QString TooltipGenericBaseDataComponent::GetBodyString() const {
    return Localized(GetBodyLocKey());
}

bool TooltipGenericBaseDataComponent::IsRewardBoxOnboardingRequired() {
    return OnboardingProgress::Instance().IsOnboardingRequired(OnboardingProgress::RewardBoxPhase);
}

void TooltipGenericBaseDataComponent::Start() {
    // Without a hit area the parent itself listens. The position is mapped to the scene because
    // HandlePointerDown does not expect the listener's own coordinates.
    PointerArea* listener = PointerArea::ListenOn(_hitArea ? _hitArea : parentItem());
    listener->PointerDown +=
        {this, [this, listener] { HandlePointerDown(listener->mapToScene(listener->PointerPosition())); }};
}

} // namespace Quor::Tumbo
