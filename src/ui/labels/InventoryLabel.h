#pragma once

#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

class Animator;

/// What the counters of inventory items share: the number, the item's icon, and the burst that greets a gain.
class InventoryLabel : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::TumboText* countLabel MEMBER _countLabel)
    Q_PROPERTY(Quor::Tumbo::TumboImage* itemIcon MEMBER _itemIcon)
    /// The burst needs this template of an `Animator`, the container and the state's name; or none of the three.
    Q_PROPERTY(QQmlComponent* itemIconAnimatorPrefab MEMBER _itemIconAnimatorPrefab)
    Q_PROPERTY(QQuickItem* itemIconAnimatorContainer MEMBER _itemIconAnimatorContainer)
    Q_PROPERTY(QString itemIconBurstAnimStateName MEMBER _itemIconBurstAnimStateName)
    Q_PROPERTY(float itemIconAnimatorLocalScale MEMBER _itemIconAnimatorLocalScale)

public:
    virtual void SetCountText(int newCount);
    virtual void HandleItemValueChanged(const QString& itemId, int delta, int newCount);
    void SetToActualCount();

protected:
    virtual void ShowFirstCount() { SetToActualCount(); }
    /// The source of the error about a gain without a burst.
    virtual const char* MissingAnimatorSource() const = 0;

    void Start() override;

    QString _itemId;
    QString _itemIconBurstAnimStateName;

private:
    void ShowIcon();
    void CreateBurstAnimator();
    QString DescribeMissing(const QString& part, int count) const;

    TumboText* _countLabel = nullptr;
    TumboImage* _itemIcon = nullptr;
    QQmlComponent* _itemIconAnimatorPrefab = nullptr;
    QQuickItem* _itemIconAnimatorContainer = nullptr;
    float _itemIconAnimatorLocalScale = 1;
    Animator* _itemIconAnimatorInstance = nullptr;
};

} // namespace Quor::Tumbo
