#pragma once

#include "hub/home/cards/AnimatedCardBase.h"

namespace Quor::Tumbo {

/// The tricks card: pictures of tricks slide through it, one after the other.
class ActivityTricksAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> images MEMBER _images REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

    int ShownImage() const { return _shown; }

protected:
    void Start() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void Swap();
    void ShowOnly(int index);

    QList<QQuickItem*> _images;
    int _shown = 0;
};

} // namespace Quor::Tumbo
