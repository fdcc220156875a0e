/*
 * Greys an image by lending it a pooled material, and restores it by taking that back.
 */
#include "ui/effects/QuorGrayscaleIcon.h"

#include "ui/effects/MaterialPool.h"

namespace Quor::Tumbo {

void QuorGrayscaleIcon::SetIsGrayscale(bool isGrayscale) {
    // Acting only on a change pairs each loan with one return.
    if (std::exchange(_isGrayscale, isGrayscale) == isGrayscale)
        return;
    if (isGrayscale)
        MaterialPool::Lend(*_imageToGrayscale, &ShaderHolder::GrayscaleShader);
    else
        MaterialPool::TakeBack(*_imageToGrayscale);
}

void QuorGrayscaleIcon::OnEnable() {
    if (_startGrayscale)
        SetIsGrayscale(true);
}

} // namespace Quor::Tumbo
