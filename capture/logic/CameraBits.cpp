#include "capture/logic/CameraBits.h"

#include <QString>

#include "core/textnum.h"

namespace kestrane::capture {

int cameraBits(QStringView camera) {
    // A camera text is a few digits; building the "&h" text on the stack keeps
    // the reading of a whole capture list free of allocations.
    constexpr qsizetype kShort = 30;
    if (camera.size() <= kShort) {
        char16_t text[kShort + 2] = {u'&', u'h'};
        for (qsizetype i = 0; i < camera.size(); ++i)
            text[i + 2] = camera[i].unicode();
        return textInt(QStringView(text, camera.size() + 2));
    }
    return textInt(QStringLiteral("&h") + camera.toString());
}

} // namespace kestrane::capture
