#pragma once

#include "messages/shared/AnimationEnums.h"
#include "ui/plain/DebugPane.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// Plays any animation trigger on the robot: one button per trigger, which a search narrows down.
class AnimationPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* searchFieldButton MEMBER _searchFieldButton REQUIRED)
    Q_PROPERTY(QQmlComponent* animationButtonTemplate MEMBER _animationButtonTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* scrollViewContent MEMBER _scrollViewContent REQUIRED)

public:
    /// A trigger's button and the name that the search looks at.
    struct SearchableButton {
        QQuickItem* _Button = nullptr;
        QString _ButtonText;

        /// Shown for an empty search, or when the name holds the search text, in any letter case.
        void UpdateActive(const QString& searchString) const;
    };

    const std::vector<SearchableButton>& ButtonList() const { return _buttonList; }

protected:
    void Start() override;

private:
    void CreateButton(AnimationTrigger trigger);
    void SearchValueChanged(const QString& searchString);

    QQuickItem* _searchFieldButton = nullptr;
    QQmlComponent* _animationButtonTemplate = nullptr;
    QQuickItem* _scrollViewContent = nullptr;
    std::vector<SearchableButton> _buttonList;
};

} // namespace Quor::Tumbo
