#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

class BaseView;

/// The base of every panel of the settings. Its template gives it a `Layout.minimumWidth`.
class TabPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Initialize(BaseView* homeViewInstance);

    /// The screen that opened the settings.
    BaseView* GetBaseViewInstance() const;
    QObject* LayoutElement() const;

private:
    QPointer<BaseView> _baseViewInstance;
};

} // namespace Quor::Tumbo
