#pragma once

#include "messages/shared/AnimationEnums.h"
#include "ui/plain/DebugPane.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// Plays any animation trigger on the robot: one button per trigger, which a search narrows down. The list holds a
/// record for every trigger, and the grid makes buttons only for the shown records that are in sight.
class AnimationPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* searchFieldButton MEMBER _searchFieldButton REQUIRED)
    Q_PROPERTY(QQmlComponent* animationButtonTemplate MEMBER _animationButtonTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* scrollViewContent MEMBER _scrollViewContent REQUIRED)
    /// The names of the shown triggers, in the list's order: the grid's model.
    Q_PROPERTY(QStringList shownNames READ ShownNames NOTIFY shownNamesChanged)

public:
    /// A trigger's button and the name that the search looks at.
    struct SearchableButton {
        AnimationTrigger _Trigger = AnimationTrigger::Count;
        QString _ButtonText;
        bool _IsShown = true;

        /// Shown for an empty search, or when the name holds the search text, in any letter case.
        void UpdateActive(const QString& searchString);
    };

    const std::vector<SearchableButton>& ButtonList() const { return _buttonList; }
    QStringList ShownNames() const;

    /// A button's click: with a robot, plays the trigger of the shown record at that place at once.
    Q_INVOKABLE void PlayShown(int index) const;

signals:
    void shownNamesChanged();

protected:
    void Start() override;

private:
    void SearchValueChanged(const QString& searchString);

    QQuickItem* _searchFieldButton = nullptr;
    QQmlComponent* _animationButtonTemplate = nullptr;
    QQuickItem* _scrollViewContent = nullptr;
    std::vector<SearchableButton> _buttonList;
};

} // namespace Quor::Tumbo
