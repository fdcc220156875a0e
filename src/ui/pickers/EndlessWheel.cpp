/*
 * Shows a list of any length through a few rows that are moved and refilled as the content
 * scrolls. `SetData` makes and fills the rows; after that a change of the scroll position runs
 * `UpdateContent`, which carries a row from one end to the other when the middle one is more than
 * half a row off, and selects the new middle row. The end of a drag or the start of a flick runs
 * `Snap`, which waits for the wheel to slow and glides it to rest. `_items` stays ordered from top
 * to bottom, so its middle element is the selected row.
 */
#include "ui/pickers/EndlessWheel.h"

#include "platform/core/Guard.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

#include <private/qquickflickable_p.h>

namespace Quor::Tumbo {
namespace {

/// Below this many units a second the snap takes over.
constexpr qreal kSnapSpeed = 50;
/// Further than one drag or flick can go. The room moves along with the selection.
constexpr int kEndlessRows = 1000;

} // namespace

void EndlessWheel::SetData(const QStringList& choices) {
    _itemData = choices;
    if (_items.empty()) {
        for (int offset = -_itemCount / 2; offset <= _itemCount / 2; ++offset)
            AddWheelItem(offset);
    }
    // With no entries the inner bound is -1, and the outer `max` makes it 0. A selection of 30
    // becomes 29 when only 30 entries remain; `ValueChange` is not raised for it.
    _curSelection = std::max(0, std::min(_curSelection, EntryCount() - 1));
    Refill();
}

void EndlessWheel::Select(int index) {
    if (_itemData.empty())
        return;
    _curSelection = getDataIndex(index);
    Refill();
    OnValueChange(_curSelection, MiddleItem()->ItemText, false);
}

void EndlessWheel::Select(const WheelItem& item) {
    if (item.ItemIndex == WheelItem::kBlank)
        return;
    _curSelection = item.ItemIndex;
    Refill();
    OnValueChange(_curSelection, MiddleItem()->ItemText, true);
}

int EndlessWheel::getDataIndex(int index) const {
    const int count = EntryCount();
    // A remainder keeps the sign of `index`, so `count` is added: with 12 entries, -1 stays -1 at
    // first and then becomes 11.
    return count == 0 ? WheelItem::kBlank : (index % count + count) % count;
}

// The rows are made once and indexed by this count, so set it before the first `SetData`. Setting
// the lowest bit makes it odd: 4 becomes 5, 0 becomes 1.
void EndlessWheel::SetItemCount(int count) {
    _itemCount = std::max(count, 1) | 1;
    if (count % 2 == 0)
        qWarning("Warning: itemCount can not be even. Changing it to %d", _itemCount);
}

void EndlessWheel::UpdateContent() {
    // One movement may pass several rows.
    while (_itemHeight > 0) {
        // With rows 40 high, the rest at 0 and `contentY` at 90, the first pass moves the rest to
        // 40 and the second to 80; the 10 left are under half a row, so it stops. A blank
        // neighbour, at a bounded end or in an empty list, stops it too.
        const qreal shift = Scroll().contentY() - RestingPosition();
        const bool bottomToTop = shift > 0;
        if (std::abs(shift) <= _itemHeight / 2 || EntryAt(_curSelection + (bottomToTop ? 1 : -1)) == WheelItem::kBlank)
            return;
        ShiftWheelItems(bottomToTop);
        Select(*MiddleItem());
    }
}

void EndlessWheel::Brake() {
    // A drag that ends in a flick comes here twice. Stopping the earlier routine keeps two of them
    // from writing `contentY` at once.
    CancelBrake();
    if (!_items.empty())
        _braking = StartRoutine(Snap());
}

std::pair<int, int> EndlessWheel::RowsLeft() const {
    return _itemData.empty() ? std::pair(0, 0) : std::pair(kEndlessRows, kEndlessRows);
}

void EndlessWheel::componentComplete() {
    SceneObject::componentComplete();
    connect(&Scroll(), &QQuickFlickable::contentYChanged, this, [this] { Guard([this] { UpdateContent(); }); });
    connect(&Scroll(), &QQuickFlickable::dragStarted, this, &EndlessWheel::CancelBrake);
    connect(&Scroll(), &QQuickFlickable::dragEnded, this, &EndlessWheel::Brake);
    connect(&Scroll(), &QQuickFlickable::flickStarted, this, &EndlessWheel::Brake); // a mouse wheel drags nothing
}

QQuickFlickable& EndlessWheel::Scroll() const {
    return dynamic_cast<QQuickFlickable&>(*_scrollView);
}

qreal EndlessWheel::RestingPosition() const {
    return -AnchoredPosition(MiddleItem()).y();
}

void EndlessWheel::AddWheelItem(int offset) {
    auto* item = Scene::Instantiate<WheelItem>(_itemPrefab, _content);
    if (!item)
        throw std::runtime_error("A wheel's row template must be a WheelItem");
    item->setObjectName(QString::number(offset));
    _itemHeight = item->height();
    SetAnchoredPosition(item, {0, -_itemHeight * offset});
    _items.push_back(item);
}

void EndlessWheel::Fill(WheelItem& item, int offset) const {
    const int entry = EntryAt(_curSelection + offset);
    item.Init(_itemData.value(entry), entry);
}

void EndlessWheel::Refill() {
    for (int k = 0; k < _itemCount; ++k)
        Fill(*_items[k], k - _itemCount / 2);
    LimitScrolling();
}

void EndlessWheel::LimitScrolling() {
    const auto [above, below] = RowsLeft();
    // The content is as high as the view, so the margins alone set the range. With 3 rows above, 6
    // below, rows of 40 and the rest at 0, `contentY` can go from -120 to 240.
    Scroll().setTopMargin(above * _itemHeight - RestingPosition());
    Scroll().setBottomMargin(below * _itemHeight + RestingPosition());
}

void EndlessWheel::ShiftWheelItems(bool bottomToTop) {
    WheelItem* item = bottomToTop ? _items.takeFirst() : _items.takeLast();
    const int direction = bottomToTop ? 1 : -1;
    SetAnchoredPosition(item, AnchoredPosition(item) - QPointF(0, direction * _itemHeight * _itemCount));
    // `_curSelection` is still the old one here, hence the extra 1: with 5 rows, the moved row
    // lands 3 away from it.
    Fill(*item, direction * (_itemCount / 2 + 1));
    _items.insert(bottomToTop ? _items.size() : 0, item);
}

Routine EndlessWheel::Snap() {
    // The scroll view's own velocity follows the system's clock, so the speed is measured here. A flick takes a frame
    // or two to begin.
    const qreal releasedAt = Scroll().contentY();
    for (bool isCoasting = true; isCoasting;) {
        const qreal before = Scroll().contentY();
        co_await NextFrame();
        const qreal now = Scroll().contentY();
        isCoasting =
            Scroll().isFlicking() && (now == releasedAt || std::abs(now - before) >= kSnapSpeed * Time::Delta());
    }

    Scroll().cancelFlick();
    const qreal start = Scroll().contentY();
    const qreal target = RestingPosition();
    // The factor falls from 1 but never reaches 0, so the exact target is set after the loop. A
    // `_snapTime` of 0 skips the loop and with it the division.
    for (float timer = _snapTime; timer > 0; timer -= Time::Delta()) {
        Scroll().setContentY(std::lerp(target, start, qreal(timer / _snapTime)));
        co_await NextFrame();
    }
    Scroll().setContentY(target);
    Select(*MiddleItem());
}

void EndlessWheel::OnValueChange(int id, TumboText* text, bool sound) {
    if (sound)
        PlayClick();
    ValueChange(id, text);
}

void EndlessWheel::PlayClick() {
    if (!_clickPrefab.isEmpty())
        _click = Scene::Instantiate(std::exchange(_clickPrefab, {}), this);
    if (_click && !_click->property("playing").toBool())
        QMetaObject::invokeMethod(_click, "play");
}

} // namespace Quor::Tumbo
