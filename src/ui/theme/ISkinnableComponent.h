#pragma once

#include "ui/theme/SkinnableMetaJson.h"

namespace Quor::Tumbo {

/// What the themed components share: the id of the style that they follow, and finding that style.
class ISkinnableComponent {
public:
    virtual ~ISkinnableComponent() = default;

    const QString& LinkedComponentId() const { return _linkedComponentId; }
    /// Takes effect at the next `UpdateSkinnableElements`.
    void SetLinkedComponentId(const QString& id) { _linkedComponentId = id; }

    /// Applies the linked style. Without such a style the component keeps its look.
    void UpdateSkinnableElements(const QString& themeId, const QString& skinId);
    /// The same with the current theme and skin.
    void UpdateSkinnableElements();

    virtual ComponentTypes MyType() const = 0;
    /// What a theme editor has noted about this component.
    SkinnableMeta& Meta() { return _meta; }

protected:
    /// Takes each value that the style switches on and the component does not override.
    virtual void ApplyStyle(const ThemeComponentObj& style) = 0;

private:
    QString _linkedComponentId;
    SkinnableMeta _meta;
};

} // namespace Quor::Tumbo
