/*
 * Passes labels, fills and colours on to QML items by property name. The names must match those in
 * QML, because setProperty on an unknown name only adds a dynamic property and shows nothing.
 */
#include "viz/screens/VizBehaviorBar.h"

namespace Quor::Tumbo::Viz {

void VizBehaviorBar::SetLabel(const QString& label) {
    _Label->setProperty("text", label);
}

QString VizBehaviorBar::Label() const {
    return _Label->property("text").toString();
}

void VizBehaviorBar::SetValue(float valLeft, float valRight) {
    _BarLeft->setProperty("fillAmount", valLeft);
    _BarRight->setProperty("fillAmount", valRight);
}

void VizBehaviorBar::SetColor(Color colorLeft, Color colorRight) {
    _BarLeft->setProperty("color", QColor(colorLeft));
    _BarRight->setProperty("color", QColor(colorRight));
}

void VizEmotionBar::SetLabel(const QString& label) {
    _Label->setProperty("text", label);
}

QString VizEmotionBar::Label() const {
    return _Label->property("text").toString();
}

void VizEmotionBar::SetValue(float val) {
    // Maps −1 to 0, 0 to 0.5 and 1 to 1.
    _Bar->setProperty("fillAmount", (val + 1) / 2);
    // The figure is optional and shows the unmapped value, such as 0.50.
    if (_ValueText)
        _ValueText->setProperty("text", QString::number(val, 'f', 2));
}

} // namespace Quor::Tumbo::Viz
