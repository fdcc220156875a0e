#pragma once

#include <QSize>

#include <gtest/gtest.h>

#include <string>

namespace Quor::Tumbo::Testing {

/// A language and a window shape in which a gallery shows its screens.
struct Look {
    const char* locale;
    const char* shape;
    QSize size;
};

/// Every language, at both ends of the shapes that a phone has.
inline auto EveryLook() {
    return ::testing::Values(Look{"en-US", "4x3", {1024, 768}}, Look{"en-US", "20x9", {1600, 720}},
                             Look{"de-DE", "4x3", {1024, 768}}, Look{"de-DE", "20x9", {1600, 720}},
                             Look{"fr-FR", "4x3", {1024, 768}}, Look{"fr-FR", "20x9", {1600, 720}},
                             Look{"ja-JP", "4x3", {1024, 768}}, Look{"ja-JP", "20x9", {1600, 720}});
}

/// "en4x3".
inline std::string LookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.locale).substr(0, 2) + info.param.shape;
}

} // namespace Quor::Tumbo::Testing
