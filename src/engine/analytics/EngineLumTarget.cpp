/*
 * Turns Qt strings and key-value data into the plain C strings and arrays that the engine
 * library's entry points take. Each log method wraps its texts in temporaries and passes them to
 * one forwarding template, which adds the data as two parallel arrays and a count. Globals go
 * straight to the library, and reading one takes two calls, first for the size and then for the
 * text.
 */
#include "engine/analytics/EngineLumTarget.h"

#include <QStringEncoder>
#include <QVarLengthArray>

namespace Quor::Tumbo {
namespace {

constexpr std::string_view kLogPrefix = "app.";

/// Zero-terminated UTF-8 that stays on the stack at usual lengths: nearly every message that is sent is also logged.
class CText {
public:
    explicit CText(QStringView text, std::string_view prefix = {}) {
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // The required space is an upper bound, so the buffer can be longer than the text; the
        // terminator therefore goes right after the last byte written. The name "open" with the
        // prefix "app." becomes "app.open".
        _bytes.resize(std::ssize(prefix) + encoder.requiredSpace(text.size()) + 1);
        *encoder.appendToBuffer(std::ranges::copy(prefix, _bytes.data()).out, text) = '\0';
    }

    operator const char*() const { return _bytes.data(); }

private:
    QVarLengthArray<char, 512> _bytes;
};

/// The keys or the values of extra data as a null-terminated array, which is itself null when there are none.
class CTextArray {
public:
    CTextArray(const LumData& data, QString LumData::value_type::*side) {
        for (const auto& pair : data)
            _pointers.push_back(_texts.emplace_back((pair.*side).toUtf8()).constData());
        // Two pairs give three pointers, the last of them null; no pairs give no array at all.
        if (!data.empty())
            _pointers.push_back(nullptr);
    }

    operator const char* const*() const { return _pointers.empty() ? nullptr : _pointers.data(); }

private:
    // Growing this vector moves the QByteArray objects but not their heap bytes, so the pointers
    // already taken stay valid. A string type that stores short texts inside itself would break
    // that.
    std::vector<QByteArray> _texts;
    std::vector<const char*> _pointers;
};

template <class Function, class... Texts>
void Forward(Function* entryPoint, const LumData& data, const Texts&... texts) {
    // The arrays and the caller's texts are temporaries that live only until this call returns.
    // The count leaves out the closing null.
    entryPoint(texts..., CTextArray(data, &LumData::value_type::first), CTextArray(data, &LumData::value_type::second),
               static_cast<uint32_t>(data.size()));
}

} // namespace

void EngineLumTarget::Event(const QString& eventName, const QString& eventValue, const LumData& keyValues) {
    Forward(_library.App_Lum_Event, keyValues, CText(eventName), CText(eventValue));
}

void EngineLumTarget::Error(const QString& eventName, const QString& eventValue, const LumData& keyValues) {
    Forward(_library.App_Lum_LogE, keyValues, CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::Warn(const QString& eventName, const QString& eventValue, const LumData& keyValues) {
    Forward(_library.App_Lum_LogW, keyValues, CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::Info(const QString& eventName, const QString& eventValue, const LumData& keyValues) {
    Forward(_library.App_Lum_LogI, keyValues, CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::Debug(const QString& eventName, const QString& eventValue, const LumData& keyValues) {
    Forward(_library.App_Lum_LogD, keyValues, CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::Ch_Info(const QString& channelName, const QString& eventName, const QString& eventValue,
                              const LumData& keyValues) {
    // Only the entry's name gets the prefix; the channel goes through as it is.
    Forward(_library.App_Lum_Ch_LogI, keyValues, CText(channelName), CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::Ch_Debug(const QString& channelName, const QString& eventName, const QString& eventValue,
                               const LumData& keyValues) {
    Forward(_library.App_Lum_Ch_LogD, keyValues, CText(channelName), CText(eventName, kLogPrefix), CText(eventValue));
}

void EngineLumTarget::SetGlobal(const QString& key, const QString& value) {
    _library.App_Lum_SetGlobal(CText(key), CText(value));
}

QString EngineLumTarget::GetGlobal(const QString& key) {
    const CText name(key);
    // A negative size counts as zero, which leads to an empty result.
    const int size = std::max(_library.App_Lum_GetGlobalSize(name), 0);
    // One byte more than the size passed to the library, kept for the terminator set below: a size
    // of 5 gives a buffer of 6. The conversion then stops at the first zero byte, so a shorter
    // value ends where it should.
    std::vector<char> text(size + 1);
    _library.App_Lum_GetGlobal(name, text.data(), size);
    text.back() = '\0';
    return QString::fromUtf8(text.data());
}

} // namespace Quor::Tumbo
