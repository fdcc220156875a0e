/*
 * Keeps the notes on each component in a JSON file of its own in the device's cache folder.
 * `Record` loads the file at the first access and holds the result in memory; `Set` changes one
 * field there and writes the whole record back.
 */
#include "ui/theme/SkinnableMetaJson.h"

#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo {
namespace {

QString PathOf(quintptr id) {
    // The id is the address of the `SkinnableMeta` object, written in decimal: 0x1000 gives
    // "4096.json".
    return Phone::Instance().Device().cacheFolder + QString("/Temp/ISkinnableMeta/%1.json").arg(id);
}

} // namespace

void SkinnableMetaJson::Describe(JsonFields& f) {
    f("IsPreview", IsPreview);
    f("PreviewThemeIdShowing", PreviewThemeIdShowing);
    f("PreviewSkinIdShowing", PreviewSkinIdShowing);
    f("PreviewComponentIdShowing", PreviewComponentIdShowing);
    f("ShowRuntimeSkinningOptions", ShowRuntimeSkinningOptions);
    f("ShowEditorSkinningOptions", ShowEditorSkinningOptions);
    f("ShowSavingSkinningOptions", ShowSavingSkinningOptions);
    f("SerializedFont", SerializedFont);
    f("SerializedColor", SerializedColor);
    f("SerializeFontSize", SerializeFontSize);
    f("SerializedSprite", SerializedSprite);
    f("SerializedTransition", SerializedTransition);
    f("SerializeOutlineColor", SerializeOutlineColor);
    f("SerializeOutlineThickness", SerializeOutlineThickness);
}

std::optional<SkinnableMetaJson> SkinnableMetaJson::LoadJson(quintptr id) {
    const auto text = TryReadFile(PathOf(id));
    // A file that cannot be read gives no record, which `Record` turns into a default one.
    return text ? FromJsonText<std::optional<SkinnableMetaJson>>(*text) : std::nullopt;
}

void SkinnableMetaJson::SaveJson(quintptr id, const SkinnableMetaJson& record) {
    WriteFileSafely(PathOf(id), ToJsonText(record));
}

SkinnableMetaJson& SkinnableMeta::Record() {
    // Later calls return this same object, so the file is read once and a reference stays good for
    // as long as the `SkinnableMeta` lives.
    if (!_record)
        _record = std::make_unique<SkinnableMetaJson>(SkinnableMetaJson::LoadJson(Id()).value_or(SkinnableMetaJson()));
    return *_record;
}

} // namespace Quor::Tumbo
