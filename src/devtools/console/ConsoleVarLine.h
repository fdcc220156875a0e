#pragma once

#include "engine/console/DebugConsoleData.h"
#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

/// One line of the developer console: an entry's name and the control that reads and changes it. An app variable is
/// read from its field; an engine variable shows what the engine last verified.
class ConsoleVarLine : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* statLabel MEMBER _statLabelItem REQUIRED)

public:
    virtual void Init(DebugConsoleData::Entry singleVar, QQuickItem* go);
    virtual void OnValueRefreshed() {}
    QVariant GetAppValue() const;
    void SetAppValue(const QVariant& value);
    const DebugConsoleData::Entry& Entry() const { return _varData; }

protected:
    void OnDestroy() override;
    bool IsAppVariable() const { return _varData && _varData->IsAppVariable(); }

    PlainLabel _statLabel;
    DebugConsoleData::Entry _varData;

private:
    QQuickItem* _statLabelItem = nullptr;
};

/// Runs a function with the text of its argument field.
class VarUIButton : public ConsoleVarLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* statInputField MEMBER _statInputField REQUIRED)

public:
    void Init(DebugConsoleData::Entry singleVar, QQuickItem* go) override;

private:
    void HandleClick();

    QQuickItem* _button = nullptr;
    QQuickItem* _statInputField = nullptr;
};

/// A bool. For an engine variable a change only asks the engine to toggle it; the box follows its verification.
class VarUICheckbox : public ConsoleVarLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* checkbox MEMBER _checkboxItem REQUIRED)

public:
    void Init(DebugConsoleData::Entry singleVar, QQuickItem* go) override;
    void OnValueRefreshed() override;

private:
    void HandleChanged(bool isOn);

    QQuickItem* _checkboxItem = nullptr;
    PlainToggle _checkbox;
};

/// A number within narrow bounds. It is sent when the pointer is lifted.
class VarUISlider : public ConsoleVarLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER _sliderItem REQUIRED)
    Q_PROPERTY(QQuickItem* sliderLabel MEMBER _sliderLabelItem REQUIRED)

public:
    void Init(DebugConsoleData::Entry singleVar, QQuickItem* go) override;
    void OnValueRefreshed() override;
    void SendUpdateToEngine();

private:
    void ShowValue();

    QQuickItem* _sliderItem = nullptr;
    QQuickItem* _sliderLabelItem = nullptr;
};

/// Any other variable, typed in.
class VarUIText : public ConsoleVarLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* statInputField MEMBER _statInputField REQUIRED)

public:
    void Init(DebugConsoleData::Entry singleVar, QQuickItem* go) override;
    void OnValueRefreshed() override;

private:
    void HandleEndEdit(const QString& text);

    QQuickItem* _statInputField = nullptr;
};

} // namespace Quor::Tumbo
