#pragma once

#include "ui/images/SpriteImage.h"

/// The steps by which an image's picture is made. Pictures are premultiplied; a step with nothing to do copies nothing.
namespace Quor::Tumbo::ImagePainting {

QImage Solid(QSize pixels, Color color);
void Multiply(QImage& picture, Color color);
void RoundCorners(QImage& picture, qreal radiusInPixels);
/// Whether every pixel of that part of the picture is the same.
bool IsOfOneColor(const QImage& picture, const QRect& part);
void CutToFill(QImage& picture, float amount, SpriteImage::FillMethod method, int origin, bool isClockwise);

/// Multiplies each row by its own colour, which is asked for with 0 at the bottom and 1 at the top.
void MultiplyRows(QImage& picture, const std::function<Color(float)>& colorAt);
/// Multiplies each column by its own colour, which is asked for with 0 at the left and 1 at the right.
void MultiplyColumns(QImage& picture, const std::function<Color(float)>& colorAt);

} // namespace Quor::Tumbo::ImagePainting
