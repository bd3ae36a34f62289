#pragma once
// The "ads" section of the settings file: which advert kinds are on, the cool-down and the
// production identifiers. A missing or unusable value keeps what the field holds and says so.
#include <string>

namespace qv {

class AdsManager;
class Content;

/// Applies the "ads" section of content "settings.json" to `ads`; every value that is
/// missing, of the wrong kind or out of range is logged as a warning and left as it was.
void readAdsSettings(const Content& content, AdsManager& ads);

/// The same, from the settings file's text (`where` names it in messages).
void applyAdsSettings(const std::string& text, const std::string& where, AdsManager& ads);

} // namespace qv
