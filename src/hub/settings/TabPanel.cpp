/*
 * Remembers the opening screen through a QPointer, which turns null when that screen is destroyed,
 * and looks up the layout settings at each call.
 */
#include "hub/settings/TabPanel.h"

#include "ui/dialogs/BaseView.h"
#include "ui/layout/LayoutElement.h"

namespace Quor::Tumbo {

void TabPanel::Initialize(BaseView* homeViewInstance) {
    _baseViewInstance = homeViewInstance;
}

BaseView* TabPanel::GetBaseViewInstance() const {
    return _baseViewInstance;
}

QObject* TabPanel::LayoutElement() const {
    return FindLayoutElement(this);
}

} // namespace Quor::Tumbo
