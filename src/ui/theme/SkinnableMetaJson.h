#pragma once

#include "ui/theme/ThemeStyles.h"

#include <memory>
#include <optional>

namespace Quor::Tumbo {

/// A theme editor's notes on one component: what it previews, and the values from before the preview. The running app
/// depends on none of it.
struct SkinnableMetaJson {
    bool IsPreview = false;
    QString PreviewThemeIdShowing, PreviewSkinIdShowing, PreviewComponentIdShowing;
    bool ShowRuntimeSkinningOptions = false;
    bool ShowEditorSkinningOptions = false;
    bool ShowSavingSkinningOptions = false;
    QString SerializedFont;
    ThemeColor SerializedColor = Color::White();
    int SerializeFontSize = 0;
    QString SerializedSprite;
    ButtonTransitionObj SerializedTransition;
    ThemeColor SerializeOutlineColor = Color::White();
    float SerializeOutlineThickness = 0;

    void Describe(JsonFields& f);

    static std::optional<SkinnableMetaJson> LoadJson(quintptr id);
    static void SaveJson(quintptr id, const SkinnableMetaJson& record);
};

/// One component's record: loaded on first use and saved at each change.
class SkinnableMeta {
public:
    const SkinnableMetaJson& Get() { return Record(); }

    /// `Set(&SkinnableMetaJson::IsPreview, true)`
    template <class T>
    void Set(T SkinnableMetaJson::*field, std::type_identity_t<T> value) {
        Record().*field = std::move(value);
        SkinnableMetaJson::SaveJson(Id(), Record());
    }

    quintptr Id() const { return quintptr(this); }

private:
    SkinnableMetaJson& Record();

    std::unique_ptr<SkinnableMetaJson> _record;
};

} // namespace Quor::Tumbo
