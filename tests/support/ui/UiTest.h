#pragma once

#include "support/engine/ShippedContent.h"
#include "support/robot/RobotTest.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
class ButtonBase;
class TextLabel;
} // namespace Quor::Tumbo

namespace Quor::Tumbo::Testing {

/// What a person can do with the screen and see on it. It needs nothing set up, so whole-app tests can use it too.
namespace Screen {

/// The visible button with this automation id, the topmost if there are several; null without one.
ButtonBase* FindButton(const QString& automationId);
/// Why a finger on the button's middle would not click it: empty when it would.
QString WhyUntappable(const QString& automationId);
/// Of the visible buttons.
QStringList ButtonIds();
/// Those of them that a finger could click.
QStringList TappableButtons();

/// The labels that are visible and not empty, in drawing order.
std::vector<TextLabel*> Labels();
QStringList Texts();
/// Whether a visible label contains this; "#key" stands for its translation.
bool Shows(const QString& text);
/// One line for each visible text that is a raw key, has an unfilled placeholder, does not fit its label, or is cut off
/// by the screen or by a clipping item other than a scroll view, or spills off the light card that it stands on.
QStringList TextFaults();
/// The views that stand wholly in sight over the whole screen, by their analytics names: shown, not destroyed, and
/// neither they nor what fades them at all faded. Empty when the screen shows none, as between two views.
QStringList ViewsInSight();
/// One line for each visible label that is drawn smaller than it would be if the layouts around it heard of its size
/// again. It lays the screen out afresh.
QStringList StaleLabels();

} // namespace Screen

/// A run with the shipped strings, theme and shared bundles, as start-up leaves them, a started engine link, and the
/// main canvas with its `UIManager` and `ContextManager`.
class UiTest : public RobotTest {
protected:
    /// Override it, or call `Restart`, for another language. `TUMBO_TEST_LOCALE=fr-FR` changes the default of every
    /// test, so that their screenshots can be looked at in that language.
    virtual QString Locale() const { return DefaultLocale(); }
    static QString DefaultLocale();
    void SetUp() override { SetUpUi(Locale()); }
    /// A new run in that language.
    void Restart(const QString& locale = "en-US");
    /// A fixture that needs more for every run adds to this.
    virtual void SetUpUi(const QString& locale);

    /// A template from QML text, with Tumbo.Ui imported.
    Template TemplateFrom(const QString& qml) { return RobotTest::TemplateFrom("import Tumbo.Ui; " + qml); }
    /// Opens these QML items on a parent of the canvas's size; find them by `objectName` with `Named`.
    QQuickItem* Show(const QString& qmlItems);
    /// Throws when there is none of that name and type.
    template <class T = QQuickItem>
    static T* Named(const QString& objectName) {
        T* item = dynamic_cast<T*>(FindByName(objectName));
        return item ? item : throw std::runtime_error("There is no such " + objectName.toStdString());
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    /// Steps frames until no dialog is opening or closing, and the dimmer has come or gone.
    void Settle();
    /// The analytics name of the top modal; empty when none is open.
    static QString TopModalName();

    /// These two open it through the manager and settle. `fill` is the opener's callback. They throw when it does not
    /// open, and give null when it has closed again by then.
    template <class T = BaseView>
    T* OpenView(const Template& source, std::type_identity_t<std::function<void(T*)>> fill = {}) {
        return OpenWith<T>([&](auto created) { UIManager::OpenView<T>(source, created); }, fill);
    }
    template <class T = BaseModal>
    T* OpenModal(const Template& source, std::type_identity_t<std::function<void(T*)>> fill = {}) {
        return OpenWith<T>([&](auto created) { UIManager::OpenModal<T>(source, {}, created); }, fill);
    }

    using RobotTest::Tap;
    /// Taps a button with real pointer events. It waits up to `seconds` for that to be possible, as a person would, and
    /// throws when the button stays missing, hidden, covered, disabled or behind the touch lock.
    void Tap(const QString& automationId, double seconds = 2);

    /// Also fails the test on any of `Screen::TextFaults`.
    QImage CheckedScreenshot(const QString& name);
    /// How often the screen is drawn anew in the next `seconds`, counted from how it looks now.
    int RepaintsWithin(double seconds);

private:
    template <class T>
    T* OpenWith(const std::function<void(Callback<void(T*)>)>& request, const std::function<void(T*)>& fill) {
        const QObject opener;
        std::optional<QPointer<T>> dialog;
        request({&opener, [&](T* made) {
                     dialog = made;
                     if (fill)
                         fill(made);
                 }});
        Settle();
        return dialog ? dialog->data() : throw std::runtime_error("The dialog did not open.");
    }
};

} // namespace Quor::Tumbo::Testing
