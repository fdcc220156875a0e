/*
 * Stores the choice to hide or show the free-play card in the profile when a slide button is
 * pressed. The arrows are switched by separate calls, each of which shows one and hides the other.
 */
#include "hub/sparks/games/FreeplayCard.h"

#include "data/save/DataPersistenceManager.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kButtonName = "freeplay_slide_button";
constexpr const char* kViewName = "play_freeplay_card";

} // namespace

void FreeplayCard::Awake() {
    // Left brings the card back, so it stores false; right stores true.
    _slideLeftButton->Initialize({this, [this] { SetHidden(false); }}, kButtonName, kViewName);
    _slideRightButton->Initialize({this, [this] { SetHidden(true); }}, kButtonName, kViewName);
}

void FreeplayCard::SetHidden(bool hidden) {
    DataPersistenceManager::Instance().Profile().HideFreeplayCard = hidden;
}

void FreeplayCard::ShowSlideLeftArrow() {
    _leftArrow->setVisible(true);
    _rightArrow->setVisible(false);
}

void FreeplayCard::ShowSlideRightArrow() {
    _leftArrow->setVisible(false);
    _rightArrow->setVisible(true);
}

} // namespace Quor::Tumbo
