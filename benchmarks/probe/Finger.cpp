// The finger: finding the buttons of the app and of the debug menu, tapping, swiping and typing as a child does, and
// going to a place of the app or back to the hub.

#include "Probe.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/menu/DebugMenuManager.h"
#include "hub/settings/TabPanel.h"
#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/manager/UIManager.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <private/qquickwindow_p.h>

namespace Quor::Tumbo::Testing {

namespace {

/// A control of the debug menu, which has an object name and no automation id.
QQuickItem* FindControl(const QString& name) {
    const DebugMenuManager* menu = DebugMenuManager::Instance();
    QQuickItem* control = menu ? FindByName(name, menu->DebugOverlayCanvas()) : nullptr;
    return control && control->isVisible() && control->isEnabled() ? control : nullptr;
}

/// Drags the debug menu's list of tabs, as a finger would, until this one is inside it. False when it was.
bool ScrollTabIntoView(const QQuickItem* tab) {
    QQuickItem* list = FindControl("DebugMenuTabs");
    if (!list || !tab || !list->isAncestorOf(tab))
        return false;
    const qreal top = tab->mapToItem(list, QPointF()).y();
    if (top >= 0 && top + tab->height() <= list->height())
        return false;
    const qreal contentY = list->property("contentY").toDouble() + top - (list->height() - tab->height()) / 2;
    const qreal travel = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
    list->setProperty("contentY", std::clamp(contentY, 0.0, travel));
    return true;
}

} // namespace

QQuickItem* FindButton(const QString& id) {
    for (const auto* marker : FindAllInChildren<AutomationIdComponent>(PhoneScreen::Get().Canvas())) {
        if (marker->Id == id && marker->IsActiveAndEnabled())
            return marker->parentItem();
    }
    if (const DebugMenuManager* menu = DebugMenuManager::Instance()) {
        for (const auto* marker : FindAllInChildren<AutomationIdComponent>(menu->DebugOverlayCanvas())) {
            if (marker->Id == id && marker->IsActiveAndEnabled() && marker->parentItem()->isVisible())
                return marker->parentItem();
        }
    }
    return FindControl(id);
}

void Probe::Wait(double seconds) {
    Await("time to pass", [end = Time::RealTime() + seconds] { return Time::RealTime() >= end; });
}

QQuickItem* Probe::AwaitButton(const char* id) {
    Await(id, [&] {
        Wait(0.25);
        return FindButton(id) && Input::IsTouchEnabled();
    });
    if (ScrollIntoView(FindButton(id)) || ScrollTabIntoView(FindButton(id)))
        Wait(0.5);
    for (int swipe = 0; swipe < 6 && SwipeTowards(FindButton(id)); ++swipe)
        Wait(1);
    return FindButton(id);
}

bool Probe::SwipeTowards(const QQuickItem* button) {
    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    const QPointF middle = button->mapToItem(canvas, button->boundingRect().center());
    if (middle.x() >= 0 && middle.x() <= canvas->width())
        return false;
    const qreal direction = middle.x() < 0 ? 1 : -1;
    const QPointF from(canvas->width() / 2 - direction * 200, middle.y());
    Input::SendPointer(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 10; ++step) {
        Input::SendPointer(QEvent::MouseMove, from + QPointF(direction * 40 * step, 0));
        FrameLoop::Step();
    }
    Input::SendPointer(QEvent::MouseButtonRelease, from + QPointF(direction * 400, 0));
    return true;
}

bool Probe::ScrollIntoView(QQuickItem* button) {
    auto* panel = FindInParents<TabPanel>(button);
    auto* view = panel ? FindInParents<ScrollRect>(panel) : nullptr;
    if (!view)
        return false;
    ForceLayout(view);
    const qreal margin = view->Content()->x();
    const qreal travel = view->Content()->width() + 2 * margin - view->width();
    const qreal left = margin + panel->x() - (view->width() - panel->width()) / 2;
    view->SetHorizontalNormalizedPosition(float(std::clamp(left / travel, 0.0, 1.0)));
    return true;
}

void Probe::TapLaidOut(const QQuickItem* button) {
    QQuickWindowPrivate::get(PhoneScreen::Get().Window())->polishItems();
    Tap(button);
}

void Probe::Tap(const QQuickItem* button) {
    const QPointF middle = button->mapToItem(PhoneScreen::Get().Canvas(), button->boundingRect().center());
    Input::SendPointer(QEvent::MouseButtonPress, middle);
    Input::SendPointer(QEvent::MouseButtonRelease, middle);
}

void Probe::Type(const QString& text) {
    for (const QChar character : text) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key(character.toUpper().unicode()), Qt::NoModifier, character);
            QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &event);
        }
        Wait(0.05);
    }
}

/// A returning child may find the news of a version over the start screen, before or just as Connect is tapped: it is
/// closed, as a child would close it, and Connect tapped again while it is there to tap.
void Probe::ConnectToHub() {
    Tap(AwaitButton("connect_button"));
    Await("energy_need_meter_button", [&] {
        Wait(0.25);
        const QPointer<BaseModal> news = qobject_cast<BaseWhatsNewModal*>(UIManager::Instance()->CurrentModal());
        if (news && FindButton("connect_button")) {
            UIManager::CloseModal(news);
            Await("the news to close", [&] { return !news || UIManager::Instance()->CurrentModal() != news; });
            if (QQuickItem* connect = FindButton("connect_button"))
                Tap(connect);
        }
        return FindButton("energy_need_meter_button") != nullptr;
    });
}

void Probe::GoTo(Place place) {
    if (DebugMenuManager* menu = DebugMenuManager::Instance(); menu && menu->IsDialogOpen()) {
        if (place != Place::DebugMenu) {
            menu->CloseDebugMenuDialog();
            Await("the debug menu to close", [&] { return !menu->IsDialogOpen(); });
        } else if (FindButton("debug_menu_back_button")) {
            Tap(FindButton("debug_menu_back_button"));
            Wait(0.5);
            return;
        } else {
            return;
        }
    }
    while (const QPointer<BaseModal> modal = UIManager::Instance()->CurrentModal()) {
        UIManager::CloseModal(modal);
        Await("a closed screen", [&] { return !modal || UIManager::Instance()->CurrentModal() != modal; });
    }
    if (RunningGame())
        QuitGame();
    BackToTheHub();
    const bool isConnected = FindButton("energy_need_meter_button") != nullptr;
    if (place != Place::StartScreen && !isConnected)
        ConnectToHub();
    // The needs fall as the minutes of the probe pass, and a hungry robot's cards open nothing; each game costs sparks.
    if (place != Place::StartScreen) {
        for (const NeedId need : {NeedId::Repair, NeedId::Energy, NeedId::Play})
            _engine->SetNeedLevel(need, 1);
        DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 100);
    }
    if (place == Place::StartScreen && isConnected) {
        _engine->DropLink();
        AwaitButton("connect_button");
    }
    Wait(1);
    if (place == Place::DebugMenu) {
        TapWhenShown("debug_menu_button");
        Wait(0.5);
    }
}

/// Through the quit button, as a child leaves a game, or by the alert that an interruption shows. An instruction video
/// hides the quit button until it is over and its continue button is tapped.
void Probe::QuitGame() {
    Await("the end of the game", [&] {
        Wait(0.5);
        if (!RunningGame() || !Input::IsTouchEnabled())
            return !RunningGame();
        // The game's own alert that ends it comes back when closed any other way than by its button.
        for (const char* button : {"confirm_button", "continue_button", "okay_button", "cancel_button"}) {
            if (QQuickItem* shown = FindButton(button)) {
                TapLaidOut(shown);
                return false;
            }
        }
        // Another alert of the game's, which would come again after its own way out.
        if (BaseModal* modal = UIManager::Instance()->CurrentModal())
            UIManager::CloseModal(modal);
        else if (QQuickItem* quit = FindButton("open_quit_game_confirm_view_button"))
            TapLaidOut(quit);
        return false;
    });
    AwaitPageAfterGame();
    BackToTheHub();
    AwaitButton("energy_need_meter_button");
}

void Probe::AwaitPageAfterGame() {
    // A game opened from the games page goes back to it, one from the hub's cards to the hub.
    Await("the page after the game",
          [] { return FindButton("energy_need_meter_button") || FindButton("back_button"); });
}

void Probe::BackToTheHub() {
    for (int pages = 0; pages < 3 && !FindButton("energy_need_meter_button") && FindButton("back_button"); ++pages) {
        Tap(FindButton("back_button"));
        Wait(1.5);
    }
}

} // namespace Quor::Tumbo::Testing
