/*
 * Puts ffmpeg into QT_MEDIA_BACKEND when that variable is unset or empty.
 */
#include "platform/phone/MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace Quor::Tumbo::MediaBackend {

void Choose() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace Quor::Tumbo::MediaBackend
