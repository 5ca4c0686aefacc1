#pragma once

#include "engine/types/Codecs.h"

#include <string>

namespace Template {

/// The install-attribution service's credentials, authored in the runtime configuration. Secrets:
/// never logged, shown or written anywhere else.
struct AttributionSettings {
    std::string apiKey;
    std::string apiSecret;

    static void Describe(Engine::RecordBuilder<AttributionSettings>& record) {
        record.Field("apiKey", &AttributionSettings::apiKey)
            .Field("apiSecret", &AttributionSettings::apiSecret);
    }
};

} // namespace Template
