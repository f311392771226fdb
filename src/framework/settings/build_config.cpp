/*
 * Ties each key of the packed build settings to the member that holds its value. A key renamed
 * here alone would no longer match the packed data.
 */
#include "framework/settings/build_config.h"

#include "engine/assets/fields.h"

namespace sdk {

void BuildConfig::Describe(engine::Fields& fields) {
    fields("channel", _Channel);
    fields("isAntiAdd", IsAntiAdd);
    fields("cameraUsage", CameraUsage);
    fields("bluetooth", Bluetooth);
    fields("calendars", Calendars);
    fields("contacts", Contacts);
    fields("location", Location);
    fields("locationAlwaysUsage", LocationAlwaysUsage);
    fields("locationWhenInUseUsage", LocationWhenInUseUsage);
    fields("microphoneUsage", MicrophoneUsage);
}

}  // namespace sdk
