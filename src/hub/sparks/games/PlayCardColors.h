#pragma once

#include <QString>

namespace Quor::Tumbo {

class TumboImage;
class TumboImageGradient;

/// How the cards of the sparks pages take the HTML colours of the play-card document. An empty text changes nothing;
/// one that is no colour is logged and changes nothing either.
namespace PlayCardColors {

void SetAssetColor(TumboImage* image, const QString& color);
/// False, and nothing changes, when both are empty.
bool SetGradientColors(TumboImageGradient* gradient, const QString& top, const QString& bottom);

} // namespace PlayCardColors
} // namespace Quor::Tumbo
