/*
 * Gives tests a fixture that turns QML text into live items and reads back what is drawn. A test
 * builds a control from a snippet, drives it with what UiTest offers and checks its state, or
 * compares captured colours. The picture helpers keep no state of their own.
 */
#pragma once

// The fixture of the controls' tests: a canvas that the tests put inputs, images and layouts on.

#include "data/save/DataPersistenceManager.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/EngineReports.h"
#include "platform/files/Files.h"
#include "platform/graphics/Material.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/phone/StandinPhone.h"
#include "support/ui/UiTest.h"
#include "ui/effects/MaterialPool.h"
#include "ui/effects/QuorGrayscaleIcon.h"
#include "ui/images/ImagePainting.h"
#include "ui/images/RawImage.h"
#include "ui/images/Shaders.h"
#include "ui/images/SpriteImage.h"
#include "ui/images/Sprites.h"
#include "ui/images/Stage.h"
#include "ui/inputs/InputField.h"
#include "ui/inputs/Toggle.h"
#include "ui/inputs/TumboScrollRect.h"
#include "ui/inputs/TumboStickySlider.h"
#include "ui/layout/AdaptiveCanvasScaler.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboInputFilter.h"

#include <QPainter>
#include <QSGImageNode>
#include <private/qquickitem_p.h>

#include <tuple>

namespace Quor::Tumbo::Testing {

class Controls : public UiTest {
protected:
    template <class T>
    T* Make(const QString& qml) {
        // The snippet may hold several items; the result is the one found by its C++ type.
        return FindInChildren<T>(Show(qml));
    }

    /// The largest difference of a colour channel between two pictures of the same size.
    static int WorstDifference(const QImage& shown, const QImage& expected) {
        // Alpha is not compared. A result of 0 means that red, green and blue agree at every pixel
        // of the expected picture.
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return worst;
    }

    // Takes canvas units, not pixels: at two pixels a unit, (10, 20) reads the pixel (20, 40).
    static QColor PixelAt(QPointF canvasPoint) {
        const PhoneScreen& screen = PhoneScreen::Get();
        return screen.Capture().pixelColor((canvasPoint * screen.PixelsPerUnit()).toPoint());
    }
};

} // namespace Quor::Tumbo::Testing
