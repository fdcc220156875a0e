#pragma once

#include "ui/alerts/AlertModalData.h"
#include "ui/dialogs/BaseModal.h"
#include "ui/dialogs/BaseView.h"
#include "ui/manager/DialogRequests.h"

#include <QVector4D>

namespace Quor::Tumbo {

class AlertModal;
class ModalStack;
class TouchCatcher;

/// The one way in which screens are shown. It owns the main canvas, the current view, the modals above it and the
/// lock that keeps touch off during transitions. The static functions act on the instance, and do nothing without one.
class UIManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* horizontalCanvas MEMBER _horizontalCanvas REQUIRED)
    /// Above everything else: for the developers' menu.
    Q_PROPERTY(QQuickItem* debugOverlayCanvas MEMBER _debugOverlayCanvas REQUIRED)
    Q_PROPERTY(QUrl touchCatcherPrefab MEMBER _touchCatcherPrefab REQUIRED)
    Q_PROPERTY(QUrl dimBackgroundPrefab MEMBER _dimBackgroundPrefab REQUIRED)

    /// Keeps a parameter from deciding `T`, so that it can be written in braces.
    template <class T>
    using Created = std::type_identity_t<Callback<void(T*)>>;

public:
    using CreationCancelledReason = Tumbo::CreationCancelledReason;

    UIManager();
    ~UIManager() override;

    /// Null, with an error logged, when there is none.
    static UIManager* Instance();

    /// Closes every modal and the current view, then opens this one. `created` fills it in before it starts to open.
    template <class T = BaseView>
    static void OpenView(const Template& prefab, Created<T> created = {}) {
        RequestView(ViewRequest::For<T>(prefab, created));
    }
    static void CloseCurrentView();
    /// A view that has closed stays in sight, under whatever opens next, until a view has opened fully over it or
    /// another view closes, which then has not covered it, as the screen of a challenge given up while it opens. It
    /// is destroyed then.
    static void KeepUntilCovered(BaseDialog* view);

    /// Opens it now, later or never, as its priority says. `created` fills it in before it starts to open. Nothing at
    /// all happens when a modal of the same name is open or waiting.
    template <class T = BaseModal>
    static void OpenModal(const Template& prefab, const ModalPriorityData& priority = {}, Created<T> created = {},
                          ModalOptions options = {}) {
        RequestModal({DialogRequest<BaseModal>::For<T>(prefab, created), priority, std::move(options)});
    }
    /// The same for a standard alert, whose template follows from the data.
    static void OpenAlert(const AlertModalData& data, const ModalPriorityData& priority = {},
                          Callback<void(AlertModal*)> created = {}, ModalOptions options = {},
                          bool isConnectToCubeAlert = false);
    /// These two ignore null.
    static void CloseModal(BaseModal* modal);
    static void CloseModalImmediately(BaseModal* modal);

    /// The lock has one owner at a time: a second key neither takes nor releases it. The empty key always releases it.
    static void DisableTouchEvents(const QString& key);
    static void EnableTouchEvents(const QString& key = {});

    /// A copy of the template under `parent`, or else on the main canvas.
    template <class T = QQuickItem>
    static T* CreateUIElement(const Template& prefab, QQuickItem* parent = nullptr) {
        parent = parent ? parent : GetUICanvas();
        return parent ? Scene::Instantiate<T>(prefab, parent) : nullptr;
    }
    static QQuickItem* GetUICanvas();
    /// Puts an item that covers the views, such as a web page, on the main canvas over everything but the open modals,
    /// so that a question asked while it is up stands above it.
    static void PlaceUnderModals(QQuickItem* item);
    /// The object name of the modal opened last; empty when none is open.
    static QString GetTopModalName();
    /// Left, bottom, width and height of a sprite within its texture. No sprite here shares its texture.
    static QVector4D GetAtlasUVs(const QUrl& /*sprite*/) { return {0, 0, 1, 1}; }

    /// A closing modal still counts.
    bool AreAnyModalsOpen() const { return CurrentModal() != nullptr; }
    BaseModal* CurrentModal() const;
    BaseView* CurrentView() const;
    bool IsClosingCurrentView() const;
    QQuickItem* DebugOverlayCanvas() const { return _debugOverlayCanvas; }

    /// Covers everything on the main canvas with an invisible button, until it is hidden.
    void ShowTouchCatcher(Callback<void()> onTouch = {});
    void HideTouchCatcher();
    /// Null unless it is shown.
    Tumbo::TouchCatcher* TouchCatcher() const;
    Template TouchCatcherPrefab() const { return _touchCatcherPrefab; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The instance, unless it is on its way out: what is opened then would never be closed.
    static UIManager* Find();
    static void RequestView(ViewRequest request);
    static void RequestModal(ModalQueueData request);

    void TryStartOpenView(ViewRequest request);
    void OpenQueuedView();
    void OpenViewNow(const ViewRequest& request);
    void HandleViewOpened(BaseDialog* dialog);
    void HandleViewClosed(BaseDialog* dialog);
    void DestroyCovered();
    void HandleDialogCloseAnimationFinished(BaseDialog* dialog);
    void HandleModalCloseAnimationFinished(BaseModal* modal);
    void HandleViewCloseAnimationFinished(BaseView* view);
    /// What a closed dialog leaves behind is collected once the screen rests, rather than in the middle of the next
    /// opening, whose bindings would otherwise fill the QML engine's heap and start its collector there.
    void CollectGarbageAtRest();
    void CollectGarbageIfResting();
    bool IsResting() const;
    /// Once for each run of saves that cannot be written: a grown-up can then make room before anything more is lost.
    void TellOfSaveFailure();

    QQuickItem* _horizontalCanvas = nullptr;
    QQuickItem* _debugOverlayCanvas = nullptr;
    QUrl _touchCatcherPrefab;
    QUrl _dimBackgroundPrefab;
    QPointer<Tumbo::TouchCatcher> _touchCatcherInstance;
    std::unique_ptr<ModalStack> _modals;
    QPointer<BaseView> _currentView;
    std::optional<ViewRequest> _queuedView;
    /// Closed views that stay in sight until the next one covers them.
    std::vector<QPointer<BaseDialog>> _covered;
    QString _disableTouchKey;
};

} // namespace Quor::Tumbo
