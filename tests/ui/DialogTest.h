#pragma once

// The fixture of the dialogs' tests: the modal manager on a canvas, with modals of each priority to open.

#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BackgroundColorController.h"
#include "ui/dialogs/TouchCatcher.h"
#include "ui/dialogs/TweenSettings.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/ObjectTagRegistryManager.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace Quor::Tumbo::Testing {

using enum ModalPriorityLayer;
using IfLower = LowPriorityModalAction;
using Else = HighPriorityModalAction;

inline constexpr ModalPriorityData kWaiting{Low, 0, IfLower::Queue, Else::Queue};
inline constexpr ModalPriorityData kForcing{High, 0, IfLower::Queue, Else::ForceCloseOthersAndOpen};
inline constexpr QPointF kOutside{40, 1000};

class DialogTest : public UiTest {
protected:
    Template Dialog(const QString& type, const QString& name, const QString& body) {
        return TemplateFrom(QString("%1 {\nlumEventDialogName: '%2'\n%3\n}").arg(type, name, body));
    }
    Template Modal(const QString& name, const QString& body = {}) { return Dialog("BaseModal", name, body); }
    Template View(const QString& name, const QString& body = {}) { return Dialog("BaseView", name, body); }

    /// Null unless it is created at once. A cancellation is noted in `heard`.
    QPointer<BaseModal> Request(const QString& name, const ModalPriorityData& priority = {}, const QString& body = {}) {
        const auto made = std::make_shared<QPointer<BaseModal>>();
        const auto cancelled = [this, name](CreationCancelledReason reason) {
            heard << name + (reason == CreationCancelledReason::CancelledSelf ? " refused" : " cleared");
        };
        UIManager::OpenModal(Modal(name, body), priority, {&owner, [made](BaseModal* modal) { *made = modal; }},
                             {.creationCancelledCallback = {&owner, cancelled}});
        return *made;
    }

    Callback<void()> Note(const QString& text) {
        return {&owner, [this, text] { heard << text; }};
    }

    /// The dialogs on the canvas and the dimmer, from the bottom up.
    static QStringList Layers() {
        QStringList names;
        for (QQuickItem* item : UIManager::GetUICanvas()->childItems()) {
            if (const auto* dialog = qobject_cast<BaseDialog*>(item))
                names << dialog->LumEventDialogName();
            else if (item->objectName() == "DimBackground(Clone)")
                names << "dimmer";
        }
        return names;
    }

    /// A view with one button in its lower left corner, whose taps are noted as "beneath".
    void OpenViewWithButton() {
        OpenView(View("view", "PrimaryButton { x: 0; y: 940; text: 'Go' }"), [this](BaseView* view) {
            FindInChildren<TumboButton>(view)->Initialize(Note("beneath"), "go", "view");
        });
        buttonPlace = CenterOf(Screen::FindButton("go"));
    }

    QStringList heard;
    QPointF buttonPlace;
};

} // namespace Quor::Tumbo::Testing
