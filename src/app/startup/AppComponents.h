#pragma once

class QQuickItem;

/// The services that exist from start-up on, before the engine is started. Those that send to the engine or read
/// extracted files when they start are in the main scene.
namespace Quor::Tumbo::AppComponents {

/// The components among them become children of `parent`.
void AddComponents(QQuickItem* parent);

} // namespace Quor::Tumbo::AppComponents
