#pragma once

#include "engine/assets/AssetBundleAssetLink.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// The pop-up template that shows one kind of news entry, as the manager's template lists it.
class WhatsNewModalPrefabData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink prefabData MEMBER prefabData)

public:
    /// Which template shows an entry, and how early it is offered. A document names it by name or number.
    enum class Type { BlockyardFeature, TextOnly, Promotional, Video, EmailCollection };
    Q_ENUM(Type)

    Type type = Type::TextOnly;
    AssetBundleAssetLink prefabData;
};

using WhatsNewModalType = WhatsNewModalPrefabData::Type;

} // namespace Quor::Tumbo
