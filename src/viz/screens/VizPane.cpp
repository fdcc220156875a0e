/*
 * Switches the view on when the pane starts and off when it is destroyed, and between the two lets
 * a button flip the memory map's rendering.
 */
#include "viz/screens/VizPane.h"

#include "platform/text/Format.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Viz {

void VizPane::Start() {
    VizManager::SetEnabled(true);
    PlainButton(_MemoryMapToggleButton).OnClick({this, &VizPane::ToggleMemoryMap});
    ShowToggleText();
}

void VizPane::ToggleMemoryMap() {
    if (VizManager* view = VizManager::Instance()) {
        view->SetRenderMemoryMap(!view->RenderMemoryMap());
        // The text is read back from the view, so it shows the state that the view reports.
        ShowToggleText();
    }
}

void VizPane::ShowToggleText() {
    if (const VizManager* view = VizManager::Instance())
        PlainButton(_MemoryMapToggleText).SetText(Format("Toggle Memory Map Viz : {0}", view->RenderMemoryMap()));
}

void VizPane::OnPaneDestroyed() {
    // A pane destroyed before its start never switched the view on, so it must not switch it off.
    if (HasStarted())
        VizManager::SetEnabled(false);
}

} // namespace Quor::Tumbo::Viz
