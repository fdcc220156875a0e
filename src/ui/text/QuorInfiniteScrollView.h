#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>

#include <optional>

namespace Quor::Tumbo {

/// Shows a very long text as a column of labels, a few of which are built in each frame.
class QuorInfiniteScrollView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contentContainer MEMBER _contentContainer REQUIRED)
    /// Its root is a `QuorTextLegacy`.
    Q_PROPERTY(QQmlComponent* textCellTemplate MEMBER _textCellTemplate REQUIRED)

public:
    static constexpr int kStringsToProcessPerFrame = 10;
    static constexpr int kCharactersPerString = 16000;

    /// A hidden view builds nothing until it is shown.
    void SetString(const QString& longString);

protected:
    void OnEnable() override;

private:
    Routine BuildLabels(QString text);

    QQuickItem* _contentContainer = nullptr;
    QQmlComponent* _textCellTemplate = nullptr;
    RoutineHandle _currentRoutine;
    std::optional<QString> _longString;
};

} // namespace Quor::Tumbo
