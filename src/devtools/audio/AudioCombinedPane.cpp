/*
 * Builds one tab per option at wake-up and selects the first; selecting a tab replaces the panel
 * in the tray.
 */
#include "devtools/audio/AudioCombinedPane.h"

#include "devtools/audio/AudioCombinedTab.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void AudioCombinedPane::Awake() {
    for (qsizetype i = 0; i < _options.size(); ++i)
        CreateTabForOption(*_options[i], i == 0);
}

void AudioCombinedPane::CreateTabForOption(const AudioTabOption& option, bool selected) {
    auto* tab = Scene::Instantiate<AudioCombinedTab>(Template(_tabTemplate), _tabContainer);
    if (!tab)
        return;
    tab->SetText(option.Name);
    tab->SetToggleGroup(_toggleGroup);
    // Subscribed before Select below, or the first tab would open no panel. The template is
    // captured by value, so the handler does not depend on the option.
    tab->OnSelect += {this, [this, paneTemplate = option.Template] { ShowOption(paneTemplate); }};
    if (selected)
        tab->Select();
}

void AudioCombinedPane::ShowOption(const QUrl& paneTemplate) {
    if (_currentTab)
        Destroy(_currentTab);
    _currentTab = Scene::Instantiate(Template(paneTemplate), _panelTray);
}

} // namespace Quor::Tumbo
