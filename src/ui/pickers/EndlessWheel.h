#pragma once

#include "ui/pickers/WheelItem.h"

#include <QQmlComponent>

class QQuickFlickable;

namespace Quor::Tumbo {

/// A drum of texts that repeats without end. The one in the middle is selected, and when the player lets go the nearest
/// one snaps there. `WheelDrum` is its usual look.
class EndlessWheel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// A `Flickable` whose content is as high as itself; the wheel gives it the room to scroll in.
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView REQUIRED)
    /// Inside the scroll view: the parent of the rows.
    Q_PROPERTY(QQuickItem* content MEMBER _content REQUIRED)
    /// A `WheelItem`, placed in the middle of its parent.
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER _itemPrefab REQUIRED)
    /// How many rows there are; odd.
    Q_PROPERTY(int itemCount READ ItemCount WRITE SetItemCount)
    Q_PROPERTY(float snapTime MEMBER _snapTime)
    /// A template of something with `play()` and `playing`, made at the first click.
    Q_PROPERTY(QUrl click MEMBER _clickPrefab)

public:
    void Init(const QStringList& choices) { SetData(choices); }
    /// Keeps the selection, as far as the new entries reach. The first call makes the rows.
    void SetData(const QStringList& choices);
    /// Selects an entry, with the index wrapped, and reports it without a sound.
    void Select(int index);
    /// Selects what a row shows, and reports it with a sound.
    void Select(const WheelItem& item);
    /// What a tap on a row does.
    Q_INVOKABLE void selectRow(Quor::Tumbo::WheelItem* item) {
        if (item && item != MiddleItem())
            Select(*item);
    }

    /// `WheelItem::kBlank` while there are no entries.
    int SelectedItem() const { return getDataIndex(_curSelection); }
    QString CurrentValue() const { return _itemData.value(SelectedItem()); }
    int EntryCount() const { return int(_itemData.size()); }
    /// The index wrapped into the entries, so that -1 is the last one.
    int getDataIndex(int index) const;

    int ItemCount() const { return _itemCount; }
    void SetItemCount(int count);
    /// From top to bottom.
    const QList<WheelItem*>& Items() const { return _items; }

    /// Recycles the rows that have scrolled out.
    void UpdateContent();
    /// Waits until the wheel has slowed down, then snaps the middle row into place.
    void Brake();
    void CancelBrake() { _braking.Stop(); }

    /// With the index and the label of the selected entry.
    Event<int, TumboText*> ValueChange;

protected:
    /// The entry that lies at this position along the drum, or `WheelItem::kBlank`.
    virtual int EntryAt(int position) const { return getDataIndex(position); }
    /// How many rows the drum can still turn towards its first entry, and towards its last.
    virtual std::pair<int, int> RowsLeft() const;

    void componentComplete() override;

private:
    QQuickFlickable& Scroll() const;
    WheelItem* MiddleItem() const { return _items[_itemCount / 2]; }
    /// The scroll position at which the middle row is exactly in the middle.
    qreal RestingPosition() const;

    void AddWheelItem(int offset);
    void Fill(WheelItem& item, int offset) const;
    void Refill();
    void LimitScrolling();
    void ShiftWheelItems(bool bottomToTop);
    Routine Snap();
    void OnValueChange(int id, TumboText* text, bool sound);
    void PlayClick();

    QQuickItem* _scrollView = nullptr;
    QQuickItem* _content = nullptr;
    QQmlComponent* _itemPrefab = nullptr;
    int _itemCount = 5;
    float _snapTime = 0.5f;
    QUrl _clickPrefab;

    QStringList _itemData;
    QList<WheelItem*> _items;
    qreal _itemHeight = 0;
    int _curSelection = 0;
    RoutineHandle _braking;
    QQuickItem* _click = nullptr;
};

} // namespace Quor::Tumbo
