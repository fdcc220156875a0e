#pragma once

// What a test needs to know of the open repair modal in order to play it.

#include "hub/care/repair/RepairModalBase.h"
#include "hub/care/repair/TuneUp.h"
#include "platform/scene/Scene.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo::Testing::RepairScreen {

/// Null when none is open.
inline RepairModalBase* Modal() {
    return FindInChildren<RepairModalBase>(UIManager::GetUICanvas());
}

inline bool IsIn(RepairModalBase::RepairModalState state) {
    return Modal() && Modal()->ModalState() == state;
}

inline bool IsIn(TuneUp::TuneUpState state) {
    return IsIn(RepairModalBase::RepairModalState::TUNE_UP) && Modal()->CurrentTuneUp().State() == state;
}

/// The buttons that copy the pattern.
inline QStringList RightButtons() {
    QStringList buttons;
    for (const ArrowInput arrow : Modal()->CurrentTuneUp().PatternToMatch())
        buttons << (arrow == ArrowInput::Up ? "repair_up_button" : "repair_down_button");
    return buttons;
}

inline QString OtherButton(const QString& button) {
    return button == "repair_up_button" ? "repair_down_button" : "repair_up_button";
}

} // namespace Quor::Tumbo::Testing::RepairScreen
