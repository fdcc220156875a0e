#include "ui/manager/UIManager.h"

#include "platform/scene/Scene.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Timers.h"
#include "ui/alerts/AlertModal.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/dialogs/TouchCatcher.h"
#include "ui/manager/DialogAnalytics.h"
#include "ui/manager/ModalStack.h"

#include <QQmlEngine>

namespace Quor::Tumbo {
namespace {
constexpr float kBaselineDpi = 160;
/// How long the screen stays as it is before a closed dialog's leftovers are collected.
constexpr double kRestSeconds = 1;
/// Over whatever is open, but after a question that is being asked.
constexpr ModalPriorityData kSaveFailurePriority{ModalPriorityLayer::High, 0, LowPriorityModalAction::Queue,
                                                 HighPriorityModalAction::Stack};
} // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

UIManager* UIManager::Instance() {
    return SceneInstance<UIManager>::Get();
}

UIManager* UIManager::Find() {
    UIManager* manager = Instance();
    return Scene::IsDestroyed(manager) ? nullptr : manager;
}

void UIManager::Awake() {
    SceneInstance<UIManager>::Claim(this);
    _modals = std::make_unique<ModalStack>(_horizontalCanvas, _dimBackgroundPrefab);
    Input::SetTouchEnabled(true);
    BaseDialog::BaseDialogCloseAnimationFinished += {this, &UIManager::HandleDialogCloseAnimationFinished};
    BaseModal::BaseModalCloseAnimationFinished += {this, &UIManager::HandleModalCloseAnimationFinished};
    BaseView::BaseViewCloseAnimationFinished += {this, &UIManager::HandleViewCloseAnimationFinished};
    BaseDialog::BaseDialogOpenAnimationFinished += {this, &UIManager::HandleViewOpened};
    BaseDialog::BaseDialogClosed += {this, &UIManager::HandleViewClosed};
    DataPersistenceManager::SavingFailed += {this, &UIManager::TellOfSaveFailure};
}

void UIManager::Start() {
    const int threshold = Input::DragThreshold();
    Input::SetDragThreshold(std::max(threshold, int(Phone::Instance().Device().dpi * float(threshold) / kBaselineDpi)));
    TellOfSaveFailure(); // that came before there was a screen to tell it on
}

void UIManager::OnDestroy() {
    BaseDialog::BaseDialogCloseAnimationFinished.RemoveAll(this);
    BaseModal::BaseModalCloseAnimationFinished.RemoveAll(this);
    BaseView::BaseViewCloseAnimationFinished.RemoveAll(this);
    BaseDialog::BaseDialogOpenAnimationFinished.RemoveAll(this);
    BaseDialog::BaseDialogClosed.RemoveAll(this);
    DataPersistenceManager::SavingFailed.RemoveAll(this);
    _covered.clear(); // they go with the canvas
    if (SceneInstance<UIManager>::Find() == this)
        Input::SetTouchEnabled(true); // the lock ends with its keeper
}

void UIManager::TellOfSaveFailure() {
    const DataPersistenceManager* saves = Runtime::Find<DataPersistenceManager>();
    if (!saves || SceneInstance<UIManager>::Find() != this || !saves->IsSaveFailureUntold())
        return;
    // Told only once it has been read: an alert that a new view or scene closed first comes back over it.
    const auto told = [] { DataPersistenceManager::Instance().MarkSaveFailureTold(); };
    OpenAlert({.LumEventAlertName = "save_failed_alert",
               .TitleLocKey = "saveFailed.title",
               .DescriptionLocKey = "saveFailed.description",
               .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay", {this, told}},
               .DialogCloseAnimationFinishedCallback = {this, &UIManager::TellOfSaveFailure}},
              kSaveFailurePriority, {}, {.overrideCloseOnTouchOutside = false});
}

QQuickItem* UIManager::GetUICanvas() {
    const UIManager* manager = Find();
    return manager ? manager->_horizontalCanvas : nullptr;
}

void UIManager::PlaceUnderModals(QQuickItem* item) {
    UIManager* manager = Find();
    if (!manager || !item || !manager->_horizontalCanvas)
        return;
    item->setParentItem(manager->_horizontalCanvas);
    MoveToFront(item);
    manager->_modals->EnsureModalsAreOnTop();
}

void UIManager::HandleDialogCloseAnimationFinished(BaseDialog* dialog) {
    LumUtil::SendDialogLumEvent(LumUtil::FormatViewTypeForClose(dialog), *dialog);
    CollectGarbageAtRest();
}

void UIManager::CollectGarbageAtRest() {
    const Callback<void()> collect{this, &UIManager::CollectGarbageIfResting};
    Timers::Cancel(collect);
    Timers::After(kRestSeconds, collect);
}

void UIManager::CollectGarbageIfResting() {
    if (!IsResting())
        return CollectGarbageAtRest();
    if (QQmlEngine* engine = qmlEngine(this))
        engine->collectGarbage();
}

// No finger is down and no dialog moves.
bool UIManager::IsResting() const {
    if (Input::IsPrimaryDown() || !Input::Touches().empty() || (_currentView && _currentView->IsAnimating()))
        return false;
    const BaseModal* modal = CurrentModal();
    return !modal || !modal->IsAnimating();
}

// Views

void UIManager::RequestView(ViewRequest request) {
    if (UIManager* manager = Find())
        manager->TryStartOpenView(std::move(request));
}

void UIManager::TryStartOpenView(ViewRequest request) {
    // A view that has finished closing is still the current one while its own listeners run.
    if (_currentView && _currentView->IsFullyClosed())
        _currentView = nullptr;
    // A view whose opener has gone would open over whatever that opener's end has led to: this one takes its place.
    if (_queuedView && _queuedView->creationSuccessCallback.IsSet() &&
        Scene::IsDestroyed(_queuedView->creationSuccessCallback.Owner())) {
        _queuedView = std::move(request);
        return;
    }
    if (!_queuedView && !IsClosingCurrentView())
        _modals->CloseAllModals(false);

    if (_queuedView) {
        Lum::Error("UIManager.OpenViewInternal.OpenTwoViews",
                   "Tried to call OpenView when another view was already queued typeToOpen=" +
                       ClassName(*request.type));
    } else if (_currentView) {
        _queuedView = std::move(request);
        _currentView->DialogCloseAnimationFinished += {this, &UIManager::OpenQueuedView};
        _currentView->CloseDialog();
    } else {
        OpenViewNow(request);
    }
}

void UIManager::OpenQueuedView() {
    // The view that has closed is deleted once this one shows, rather than in the frame that builds this one.
    DestroyAndDeleteLater(_currentView);
    _currentView = nullptr;
    if (const auto request = std::exchange(_queuedView, std::nullopt); request && !IsDestroyed())
        OpenViewNow(*request);
}

void UIManager::OpenViewNow(const ViewRequest& request) {
    BaseView* view = request.instantiate(request.prefab, _horizontalCanvas);
    if (!view)
        return;
    _modals->EnsureModalsAreOnTop();
    _currentView = view;
    view->Initialize();
    request.creationSuccessCallback(view);
    view->StartOpen();
    LumUtil::SendDialogLumEvent(LumUtil::FormatViewTypeForOpen(view), *view);
}

void UIManager::KeepUntilCovered(BaseDialog* view) {
    UIManager* manager = Find();
    if (!manager || !view) {
        Destroy(view);
        return;
    }
    // Beneath every other dialog, so that whatever opens next stands over it.
    SetSiblingIndex(view, 0);
    manager->_covered.emplace_back(view);
}

// Whatever view opens fully covers the screen; a modal leaves it in sight.
void UIManager::HandleViewOpened(BaseDialog* dialog) {
    if (!_covered.empty() && qobject_cast<BaseView*>(dialog))
        DestroyCovered();
}

// A view that closes without having covered the kept ones, as the screen of a challenge that is given up while it
// opens, would leave them in sight once it has gone: they go with it. Another that closes to stay leaves them be.
void UIManager::HandleViewClosed(BaseDialog* dialog) {
    if (!_covered.empty() && qobject_cast<BaseView*>(dialog) && !dialog->StaysUntilCovered())
        DestroyCovered();
}

void UIManager::DestroyCovered() {
    for (const QPointer<BaseDialog>& view : std::exchange(_covered, {}))
        DestroyAndDeleteLater(view); // in the frames after the one in which what covers it is built
}

void UIManager::CloseCurrentView() {
    if (const UIManager* manager = Find(); manager && manager->_currentView)
        manager->_currentView->CloseDialog();
}

void UIManager::HandleViewCloseAnimationFinished(BaseView* view) {
    if (_currentView == view)
        _currentView = nullptr;
}

BaseView* UIManager::CurrentView() const {
    return _currentView;
}

bool UIManager::IsClosingCurrentView() const {
    return _currentView && _currentView->IsClosed();
}

// Modals

void UIManager::RequestModal(ModalQueueData request) {
    if (UIManager* manager = Find())
        manager->_modals->Request(std::move(request));
}

void UIManager::OpenAlert(const AlertModalData& data, const ModalPriorityData& priority,
                          Callback<void(AlertModal*)> created, ModalOptions options, bool isConnectToCubeAlert) {
    const UIManager* manager = Find();
    if (!manager)
        return;
    const AlertModalLoader& loader = AlertModalLoader::Instance();
    const Template prefab = isConnectToCubeAlert ? loader.ConnectToCubeModalTemplate() : loader.TemplateFor(data);
    const auto fill = [data, created](AlertModal* alert) {
        alert->InitializeAlertData(data);
        created(alert);
    };
    RequestModal({DialogRequest<BaseModal>::For<AlertModal>(prefab, {manager, fill}), priority, std::move(options),
                  data.LumEventAlertName});
}

void UIManager::CloseModal(BaseModal* modal) {
    if (modal)
        modal->CloseDialog();
}

void UIManager::CloseModalImmediately(BaseModal* modal) {
    if (modal)
        modal->CloseDialogImmediately();
}

void UIManager::HandleModalCloseAnimationFinished(BaseModal* modal) {
    _modals->Remove(modal);
    if (!_queuedView && !IsClosingCurrentView() && !IsDestroyed())
        _modals->OpenNextModalInQueue();
}

BaseModal* UIManager::CurrentModal() const {
    return _modals->CurrentModal();
}

QString UIManager::GetTopModalName() {
    const UIManager* manager = Find();
    return manager && manager->CurrentModal() ? manager->CurrentModal()->objectName() : QString();
}

// Touch

void UIManager::DisableTouchEvents(const QString& key) {
    UIManager* manager = Find();
    if (!manager)
        return;
    if (!manager->_disableTouchKey.isEmpty()) {
        Lum::Debug("UIManager.DisableTouchEvents.AlreadyDisabled",
                   "Tried to disable using key=" + key +
                       " when UI is already disabled by currentKey=" + manager->_disableTouchKey);
        return;
    }
    manager->_disableTouchKey = key;
    Input::SetTouchEnabled(false);
}

void UIManager::EnableTouchEvents(const QString& key) {
    UIManager* manager = Instance();
    if (!manager || !manager->IsActiveAndEnabled())
        return;
    const QString& owner = manager->_disableTouchKey;
    if (key.isEmpty()) {
        Lum::Debug("UIManager.EnableTouchEvents.EnableWithEmptyKey",
                   "Enabling touches with empty key! current=" + owner);
    } else if (!owner.isEmpty() && key != owner) {
        Lum::Debug("UIManager.EnableTouchEvents.EnableWithWrongKey",
                   "Tried to enable using key=" + key + " but UI is disabled by currentKey=" + owner);
        return;
    }
    manager->_disableTouchKey.clear();
    Input::SetTouchEnabled(true);
}

void UIManager::ShowTouchCatcher(Callback<void()> onTouch) {
    if (!_touchCatcherInstance) {
        _touchCatcherInstance = Scene::Instantiate<Tumbo::TouchCatcher>(_touchCatcherPrefab, _horizontalCanvas);
        if (!_touchCatcherInstance)
            return;
        _touchCatcherInstance->Initialize("touch_catcher", "uimanager");
    }
    _touchCatcherInstance->Enable();
    _touchCatcherInstance->OnTouch += std::move(onTouch);
}

void UIManager::HideTouchCatcher() {
    if (_touchCatcherInstance)
        _touchCatcherInstance->Disable();
}

TouchCatcher* UIManager::TouchCatcher() const {
    return _touchCatcherInstance && _touchCatcherInstance->isVisible() ? _touchCatcherInstance : nullptr;
}

} // namespace Quor::Tumbo
