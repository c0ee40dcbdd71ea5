#pragma once

#include "core/records/Json.h"

/// A field of an outside service's answer, which may come as a text, a number or a boolean: it reads as its text.
struct ScalarText : QString {};

inline bool Read(const json::value& in, ScalarText& out) {
    if (in.is_number() || in.is_bool()) {
        out = {ToQString(JsonText(in))};
        return true;
    }
    return json_codec::Read(in, static_cast<QString&>(out));
}
