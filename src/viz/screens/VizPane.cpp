#include "viz/screens/VizPane.h"

#include "platform/text/Format.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Viz {

void VizPane::Start() {
    VizManager::SetEnabled(true);
    connect(_MemoryMapToggleButton, SIGNAL(clicked()), this, SLOT(ToggleMemoryMap()));
    ShowToggleText();
}

void VizPane::ToggleMemoryMap() {
    if (VizManager* view = VizManager::Instance()) {
        view->SetRenderMemoryMap(!view->RenderMemoryMap());
        ShowToggleText();
    }
}

void VizPane::ShowToggleText() {
    if (const VizManager* view = VizManager::Instance())
        _MemoryMapToggleText->setProperty("text", Format("Toggle Memory Map Viz : {0}", view->RenderMemoryMap()));
}

void VizPane::OnDestroy() {
    if (HasStarted())
        VizManager::SetEnabled(false);
    disconnect(_MemoryMapToggleButton, nullptr, this, nullptr);
}

} // namespace Quor::Tumbo::Viz
