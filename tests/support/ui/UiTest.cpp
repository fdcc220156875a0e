/*
 * Reads the scene as a player would meet it, and sets up the UI that the tests act on. The
 * functions of Screen walk the canvas afresh on each call: they find buttons by their automation
 * marks, work out where a press would land and look for faults in labels. UiTest loads the
 * bundles, theme and main canvas, and asks Screen what stands in the way before it taps.
 * CheckedScreenshot brings the two together, saving a picture and failing the test on faulty
 * labels.
 */
#include "support/ui/UiTest.h"

#include "data/inventory/ItemDataConfig.h"
#include "engine/localization/Localization.h"
#include "platform/input/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/dialogs/BaseView.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/effects/ShaderHolder.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TextLabel.h"
#include "ui/theme/Surface.h"
#include "ui/theme/ThemeSystem.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo::Testing {
namespace {

QQuickItem* Canvas() {
    return PhoneScreen::Get().Canvas();
}

template <class Asset>
void Install(const QString& bundleName, const QString& assetName) {
    Asset::SetInstance(Bundled<std::shared_ptr<Asset>>(bundleName, assetName));
}

bool IsFadingDimmer(const QQuickItem* item) {
    // A dimmer at full opacity also counts as fading when no modal is open, because it still has
    // to go away.
    return item->objectName() == "DimBackground(Clone)" &&
           (item->opacity() < 1 || !UIManager::Instance()->AreAnyModalsOpen());
}

bool IsSeen(const QQuickItem* item) {
    // The walk ends above the root, where null counts as seen. Opacity is checked item by item and
    // not multiplied, so two nested items at 0.1 each still count as seen.
    return !item || (item->isVisible() && item->opacity() > 0.01 && IsSeen(item->parentItem()));
}

std::vector<AutomationIdComponent*> VisibleMarks() {
    auto marks = FindAllInChildren<AutomationIdComponent>(Canvas());
    std::erase_if(marks, [](const QQuickItem* mark) { return !IsSeen(mark); });
    return marks;
}

/// The topmost item that would keep a press at this point of the canvas.
QQuickItem* PressTaker(QQuickItem* item, QPointF point) {
    const bool isInside = item->contains(item->mapFromItem(Canvas(), point));
    // Children may stick out of an item that does not clip, so a point outside rules out the whole
    // branch only when the item clips.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside))
        return nullptr;
    // Later siblings are drawn over earlier ones of the same z, and children over their parent. So
    // the search runs from the back and asks the item itself last.
    for (const auto children = item->childItems(); QQuickItem * child : children | std::views::reverse) {
        if (QQuickItem* taker = PressTaker(child, point))
            return taker;
    }
    // Qt's text items accept the left button for the sake of links but let other presses through,
    // so they do not count as takers.
    const bool takes = item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText") &&
                       !item->property("passesPresses").toBool() && CanvasGroup::ReceivesTouches(item);
    return isInside && takes ? item : nullptr;
}

bool IsCutOff(const TextLabel* label) {
    constexpr qreal kSlack = 3;
    // Each side is drawn in by 3, so letters that overhang by no more than that are not reported.
    const QRectF letters = label->DrawnRect().adjusted(kSlack, kSlack, -kSlack, -kSlack);
    for (const QQuickItem* frame = label; frame; frame = frame->parentItem()) {
        // What lies beyond a flickable's edge can be scrolled into view. This check comes before
        // the one for clipping, since the flickable's own clip must not count; frames between the
        // label and the flickable are still checked.
        if (frame->inherits("QQuickFlickable"))
            return false;
        // The canvas counts even when it does not clip, because the screen ends there.
        if ((frame->clip() || frame == Canvas()) &&
            !frame->boundingRect().contains(label->mapRectToItem(frame, letters)))
            return true;
    }
    return false;
}

bool IsOnDark(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        // A surface speaks for the item that is its direct parent. Searching deeper would let a
        // surface inside some sibling branch answer for this item.
        if (const auto* surface = item->findChild<Surface*>(QString(), Qt::FindDirectChildrenOnly))
            return surface->IsDark();
    }
    // With no surface around it an item counts as on dark, and SpillsOffItsCard then does not
    // judge its label.
    return true;
}

/// A button, a drawn shape, or an item with one of its own behind its children, such as a badge.
bool IsSheet(const QQuickItem* item) {
    const auto isDrawn = [](const QQuickItem* shape) {
        return qobject_cast<const TumboImage*>(shape) || shape->inherits("QQuickRectangle");
    };
    return isDrawn(item) || qobject_cast<const ButtonBase*>(item) ||
           std::ranges::any_of(item->childItems(), [&](const QQuickItem* child) {
               // A background often lies as a child beside the content. One of exactly the item's
               // own size makes the item a sheet; a smaller picture inside it does not.
               return isDrawn(child) && child->boundingRect().size() == item->boundingRect().size();
           });
}

/// Whether the letters stick out of the light sheet that the label stands on, as a name over the top of its board.
bool SpillsOffItsCard(const TextLabel* label) {
    if (IsOnDark(label))
        return false;
    // The nearest sheet beneath it, which may overhang its card on purpose; else the outermost light
    // item that has a size (a balloon's point, which says where its sheet hangs, has none).
    const QQuickItem* card = label;
    // Each light ancestor with a size replaces the card until a sheet ends the walk. For a label
    // in a plain 200x50 item in a 300x100 rectangle, the card is first the item and then the
    // rectangle, where it stops.
    for (const QQuickItem* item = label->parentItem(); item && !IsOnDark(item); item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            return false; // what scrolls out of view is the scroll view's to clip
        if (item->boundingRect().isEmpty())
            continue;
        card = item;
        if (IsSheet(item))
            break;
    }
    constexpr qreal kSlack = 3;
    const QRectF letters = label->DrawnRect().adjusted(kSlack, kSlack, -kSlack, -kSlack);
    return !card->boundingRect().contains(label->mapRectToItem(card, letters));
}

const char* FaultOf(const TextLabel* label) {
    // Matches when the whole text is dotted words that start with a small letter, as in
    // "shop.title" or "#shop.title". A sentence has spaces and does not match; a web address
    // would, so the next pattern takes those out.
    static const QRegularExpression key(R"(^#?[a-z]\w*(\.[A-Za-z_]\w*)+$)");
    static const QRegularExpression address(R"(\.(com|org|net|example)$)");
    // Finds "{0}" as well as a placeholder with a format, such as "{1:N0}".
    static const QRegularExpression placeholder(R"(\{\d+(:[^}]*)?\})");
    const QString& text = label->DisplayText();
    if (text.contains(key) && !text.contains(address))
        return "is a raw key";
    if (text.contains(placeholder))
        return "has an unfilled placeholder";
    // Only the first fault is reported. A label that overflows its own box is named as such here,
    // before its letters are compared with the frames around it.
    if (label->IsOverflowing() || label->width() <= 0)
        return "does not fit its label";
    if (IsCutOff(label))
        return "is cut off";
    return SpillsOffItsCard(label) ? "spills off its card" : nullptr;
}

} // namespace

ButtonBase* Screen::FindButton(const QString& automationId) {
    // When several visible marks share an id, the last one found decides. If its object is not a
    // ButtonBase the result is null, and no earlier mark is tried.
    for (const auto marks = VisibleMarks(); const AutomationIdComponent* mark : marks | std::views::reverse) {
        if (mark->Id == automationId)
            return qobject_cast<ButtonBase*>(mark->InteractableObj());
    }
    return nullptr;
}

QString Screen::WhyUntappable(const QString& automationId) {
    const ButtonBase* button = FindButton(automationId);
    if (!button)
        return "it is not among the visible buttons: " + ButtonIds().join(", ");
    if (button->DisableInteraction())
        return "it is disabled";
    if (!Input::IsTouchEnabled())
        return "touch is locked";
    const QPointF middle = button->mapToItem(Canvas(), button->boundingRect().center());
    if (!Canvas()->contains(middle))
        return "it is off the screen";
    const QQuickItem* taker = PressTaker(Canvas(), middle);
    // The button itself must take the press: an item inside it that takes presses counts as being
    // in the way.
    if (taker == button)
        return {};
    return taker ? "the press would go to " + ClassName(*taker->metaObject()) + ' ' + taker->objectName()
                 : "no press reaches it";
}

QStringList Screen::ViewsInSight() {
    // Far stricter than IsSeen: the item and each of its ancestors must be almost fully opaque, so
    // a view that is still fading in is not yet in sight.
    const auto isOpaque = [](const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (!item->isVisible() || item->opacity() < 0.99)
                return false;
        }
        return true;
    };
    QStringList views;
    for (const BaseView* view : FindAllInChildren<BaseView>(Canvas())) {
        // A view may fade through another item than itself, so that item is checked together with
        // its own ancestors. A view without one is judged by itself.
        const auto* fader = view->property("alphaController").value<QQuickItem*>();
        if (!view->IsDestroyed() && isOpaque(view) && (!fader || isOpaque(fader)))
            views << view->LumEventDialogName();
    }
    return views;
}

QStringList Screen::ButtonIds() {
    QStringList ids;
    for (const AutomationIdComponent* mark : VisibleMarks())
        ids << mark->Id;
    return ids;
}

QStringList Screen::TappableButtons() {
    QStringList ids = ButtonIds();
    ids.removeDuplicates();
    ids.removeIf([](const QString& id) { return !WhyUntappable(id).isEmpty(); });
    return ids;
}

std::vector<TextLabel*> Screen::Labels() {
    auto labels = FindAllInChildren<TextLabel>(Canvas());
    std::erase_if(labels, [](const TextLabel* label) { return !IsSeen(label) || label->DisplayText().isEmpty(); });
    return labels;
}

QStringList Screen::Texts() {
    QStringList texts;
    for (const TextLabel* label : Labels())
        texts << label->DisplayText();
    return texts;
}

bool Screen::Shows(const QString& text) {
    // A key loses its first character and is looked up in the current language; other text is
    // searched as it stands. Part of a label is enough: "Play" is found in "Play again".
    return !Texts().filter(Localization::IsLocalizationKey(text) ? Localization::Get(text.mid(1)) : text).isEmpty();
}

QStringList Screen::TextFaults() {
    QStringList faults;
    for (const TextLabel* label : Labels()) {
        if (const char* fault = FaultOf(label))
            faults << '"' + label->DisplayText().left(60) + "\" " + fault;
    }
    return faults;
}

QString UiTest::DefaultLocale() {
    return qEnvironmentVariable("TUMBO_TEST_LOCALE", "en-US");
}

void UiTest::Restart(const QString& locale) {
    RestartRun();
    SetUpUi(locale);
}

void UiTest::SetUpUi(const QString& locale) {
    UseLocale(locale);
    Manager();
    LoadBundle("basic_ui_sprites.uhd");
    LoadBundle("fonts.latin");
    Install<ShaderHolder>("basic_ui_prefabs", "ShaderHolder");
    Install<AlertModalLoader>("basic_ui_prefabs", "AlertModalLoader");
    Install<UIColorPalette>("basic_ui_prefabs", "UIColorPalette");
    Install<UIDefaultTransitionSettings>("basic_ui_prefabs", "UIDefaultTransitionSettings");
    Install<ItemDataConfig>("minigame_metadata", "ItemDataConfig");
    TumboThemeSystemUtils::Initialize();
    ThemeSystem::Create();
    // The canvas opens last, when the locale, link, bundles, shared instances and theme are in
    // place. Open also steps a frame, so the UI has run once when this returns.
    Open<UIManager>(Bundled("basic_ui_prefabs", "MainCanvas"));
}

void UiTest::Settle() {
    const auto isStill = [] {
        const auto isMoving = [](const QQuickItem* item) {
            const auto* dialog = qobject_cast<const BaseDialog*>(item);
            // A destroyed item that is still among the children counts as moving, so that Settle
            // waits until it has really gone.
            return Scene::IsDestroyed(item) || (dialog ? dialog->IsAnimating() : IsFadingDimmer(item));
        };
        return std::ranges::none_of(UIManager::GetUICanvas()->childItems(), isMoving);
    };
    Step(); // a fade that has only just been asked for has not moved yet
    if (!WaitUntil(isStill))
        throw std::runtime_error("A dialog does not stop opening or closing.");
}

QString UiTest::TopModalName() {
    return Ui().AreAnyModalsOpen() ? Ui().CurrentModal()->LumEventDialogName() : QString();
}

QQuickItem* UiTest::Show(const QString& qmlItems) {
    return Open(TemplateFrom("Item { anchors.fill: parent\n" + qmlItems + "\n}"));
}

void UiTest::Tap(const QString& automationId, double seconds) {
    // A button that is still sliding in would be gone from under the finger at the release.
    std::optional<QPointF> before;
    const auto isReady = [&] {
        if (!Screen::WhyUntappable(automationId).isEmpty())
            return false;
        const QPointF now = CenterOf(Screen::FindButton(automationId));
        return QLineF(std::exchange(before, now).value_or(now), now).length() < 10;
    };
    // The reason is asked for again after the time has run out, so the message tells what stood in
    // the way at the end.
    if (!WaitUntil(isReady, seconds))
        throw std::runtime_error(
            ("Cannot tap " + automationId + ": " + Screen::WhyUntappable(automationId)).toStdString());
    Tap(Screen::FindButton(automationId));
}

QStringList Screen::StaleLabels() {
    // Compares each label's font size before and after a forced layout. One drawn at 18 that comes
    // out at 24 had room all along and is reported; one that stays at 18 is not. The pointers are
    // guarded, because a label may be deleted while the layout settles.
    std::vector<std::pair<QPointer<TextLabel>, int>> drawn;
    for (TextLabel* label : Labels()) {
        if (!label->parentItem() || !label->parentItem()->inherits("QQuickLayout"))
            continue; // a binding on its height would hear of it at once
        drawn.emplace_back(label, label->DrawnFontSize());
        const qreal height = label->implicitHeight(); // and every layout around it hears of it
        // Setting the same height again would notify nobody. Going up by 1 and back gives two real
        // changes, and the height ends as it was.
        label->setImplicitHeight(height + 1);
        label->setImplicitHeight(height);
    }
    PhoneScreen::Get().SettleLayout();
    QStringList faults;
    for (const auto& [label, size] : drawn) {
        if (label && label->DrawnFontSize() > size)
            faults << '"' + label->DisplayText().left(60) + "\" stays shrunk, although its layout has room";
    }
    return faults;
}

QImage UiTest::CheckedScreenshot(const QString& name) {
    // The picture is taken first, because StaleLabels lays the screen out again and could change
    // what it shows.
    const QImage image = Screenshot(name);
    EXPECT_EQ((Screen::TextFaults() + Screen::StaleLabels()).join('\n'), QString()) << "in " << name.toStdString();
    // Its first frame has gone by, so every button has its handler.
    for (const LumEntry& uninitialized : log.Named("QuorButton.Start"))
        ADD_FAILURE() << uninitialized.value.toStdString() << " in " << name.toStdString();
    return image;
}

int UiTest::RepaintsWithin(double seconds) {
    PhoneScreen& screen = PhoneScreen::Get();
    screen.Capture();
    // The connection ends with this object, so the counting stops when the function returns,
    // although the screen lives on.
    const QObject counter;
    int repaints = 0;
    QObject::connect(&screen, &PhoneScreen::changed, &counter, [&] { ++repaints; });
    Wait(seconds);
    return repaints;
}

} // namespace Quor::Tumbo::Testing
