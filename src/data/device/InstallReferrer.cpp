/*
 * Asks the device for the install referrer and for the advertising identifier, each through a
 * component on a named scene object. A static method creates the object and subscribes the
 * callback, OnStarted calls the plugin, and the answer comes back as a named text message that
 * OnPluginMessage dispatches. The referrer's answer is also stored as text, and once it is stored
 * later starts read it and leave the plugin alone. Decoding splits the referrer into parameters
 * and reads the encrypted campaign record from one of them; decrypting that record is a separate
 * step that needs a key.
 */
#include "data/device/InstallReferrer.h"

#include "data/crypto/AesGcmCipher.h"
#include "data/crypto/Hex.h"
#include "data/json/JsonDotNetHelper.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/text/Hex.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "platform/store/PreferenceStore.h"

namespace Torvane {

namespace {

/// "%3D" becomes "="; "+" and malformed escapes stay as they are.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A negative value stands for "no valid escape here", and the character is then copied
        // unchanged. For "%3D" the byte is 0x3D; the skip of 2 plus the loop's own step passes all
        // three characters.
        const int byte = text[i] == '%' ? Engine::Hex::ByteAt(text, i + 1) : -1;
        if (byte >= 0) {
            decoded += static_cast<char>(byte);
            i += 2;
            continue;
        }
        decoded += text[i];
    }
    return decoded;
}

// Gives one part more than there are separators, empty ones included: "a&&b" has three parts and
// empty text has one. The parts are views into the text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<InstallReferrer::Result> ReadResult(const std::string& text) {
    return JsonDotNetHelper::TryDeserialiseObject<InstallReferrer::Result>(text, false,
                                                                           JsonTypeHandling::Auto)
        .value;
}

Platform::PreferenceStore& Store() {
    return Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>();
}

// The interface is looked up first at each call, so a plugin installed later takes over from the
// local fallback.
template <typename Plugin, typename Local>
Plugin& PluginOf() {
    Engine::Services& services = Engine::Application::Current().GetServices();
    if (Plugin* installed = services.Find<Plugin>())
        return *installed;
    return services.FindOrCreate<Local>();
}

} // namespace

void InstallReferrer::Result::FacebookData::SourceData::DescribeJson(JsonClass<SourceData>& json) {
    json.Field("Data", &SourceData::Data, SerialiseNameAttribute{"data"})
        .Field("Nonce", &SourceData::Nonce, SerialiseNameAttribute{"nonce"});
}

void InstallReferrer::Result::FacebookData::DecodedData::DescribeJson(JsonClass<DecodedData>& json) {
    json.Field("AdId", &DecodedData::AdId, SerialiseNameAttribute{"ad_id"})
        .Field("AdObjectiveName", &DecodedData::AdObjectiveName, SerialiseNameAttribute{"ad_objective_name"})
        .Field("AdGroupId", &DecodedData::AdGroupId, SerialiseNameAttribute{"adgroup_id"})
        .Field("AdGroupName", &DecodedData::AdGroupName, SerialiseNameAttribute{"adgroup_name"})
        .Field("CampaignId", &DecodedData::CampaignId, SerialiseNameAttribute{"campaign_id"})
        .Field("CampaignName", &DecodedData::CampaignName, SerialiseNameAttribute{"campaign_name"})
        .Field("CampaignGroupId", &DecodedData::CampaignGroupId, SerialiseNameAttribute{"campaign_group_id"})
        .Field("CampaignGroupName", &DecodedData::CampaignGroupName,
               SerialiseNameAttribute{"campaign_group_name"})
        .Field("AccountId", &DecodedData::AccountId, SerialiseNameAttribute{"account_id"});
}

// The decrypted record is excluded from the JSON, so it must be decrypted again after a result has
// been written and read back.
void InstallReferrer::Result::FacebookData::DescribeJson(JsonClass<FacebookData>& json) {
    json.Field("Source", &FacebookData::Source, SerialiseNameAttribute{"source"})
        .Field("Decoded", &FacebookData::Decoded, SerialiseIgnoreAttribute{});
}

// These names are the keys expected in the device's answer and in the stored copy of it; renaming
// one would make results already stored lose that field.
void InstallReferrer::Result::DescribeJson(JsonClass<Result>& json) {
    json.Field("ReferrerUrl", &Result::ReferrerUrl, SerialiseNameAttribute{"referrerUrl"})
        .Field("ReferrerClickTime", &Result::ReferrerClickTime, SerialiseNameAttribute{"referrerClickTime"})
        .Field("AppInstallTime", &Result::AppInstallTime, SerialiseNameAttribute{"appInstallTime"})
        .Field("InstantExperienceLaunched", &Result::InstantExperienceLaunched,
               SerialiseNameAttribute{"instantExperienceLaunched"})
        .Field("ParameterMap", &Result::ParameterMap)
        .Field("Facebook", &Result::Facebook);
}

void InstallReferrer::Result::FacebookData::Decode(const std::string& hexKey) {
    try {
        // Each hexadecimal digit carries 4 bits: a key of 64 digits gives 256 and a nonce of 24
        // gives 96. The cipher is built inside the try because both lengths come from input, so an
        // exception over a bad size is caught too.
        AesGcmCipher cipher(static_cast<int>(hexKey.size() * 4), AesGcmCipher::DefaultMacBitSize,
                            static_cast<int>(Source.Nonce.size() * 4));
        cipher.SetHexKey(hexKey);
        cipher.SetHexNonce(Source.Nonce);
        cipher.SetHexMessage(Source.Data);
        cipher.Decrypt();
        // Parsed into a local first, so that text which is not the expected JSON does not replace
        // an earlier decoded record.
        if (auto decoded = JsonDotNetHelper::TryDeserialiseObject<DecodedData>(cipher.TextMessage(), false,
                                                                               JsonTypeHandling::Auto)
                               .value)
            Decoded = std::move(decoded);
    } catch (const std::exception&) { // a wrong key or a damaged record: nothing to learn from it
    }
}

// The parameters must be filled first, as the campaign record is looked up among them. The record
// is reset before the lookup so that one from an earlier decode does not survive when the
// parameter is absent. Only its encrypted form is read here.
void InstallReferrer::Result::Decode() {
    DecodeReferrerUrl(ReferrerUrl);
    Facebook.reset();
    if (const auto content = ParameterMap.find("utm_content"); content != ParameterMap.end())
        Facebook = JsonDotNetHelper::TryDeserialiseObject<FacebookData>(content->second, false,
                                                                        JsonTypeHandling::Auto)
                       .value;
}

void InstallReferrer::Result::DecodeReferrerUrl(const std::string& text) {
    ParameterMap.clear();
    // Split before unescaping, so that an escaped "&" or "=" inside a value is not taken for a
    // separator: "a=x%26y" gives the single parameter a with the value "x&y". Names are kept
    // without unescaping.
    for (std::string_view piece : Split(text, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        // "a=" has two parts and is kept with an empty value, while "a" and "a=b=c" are skipped.
        if (parts.size() == 2 && !parts[0].empty())
            ParameterMap[std::string(parts[0])] = PercentDecode(parts[1]);
    }
}

std::string InstallReferrer::Result::ToString() const {
    return JsonDotNetHelper::SerialiseObject(*this, false, JsonTypeHandling::Auto);
}

// The callback is subscribed only after AddComponent has returned, so OnStarted must not run
// within that call, or a stored result would be delivered to nobody.
InstallReferrer& InstallReferrer::Activate(Callback completion) {
    auto& referrer = Engine::SceneObject::Create(ObjectName).AddComponent<InstallReferrer>();
    referrer.HasCompleted.Subscribe(std::move(completion));
    return referrer;
}

void InstallReferrer::OnStarted() {
    Platform::PreferenceStore& store = Store();
    if (!store.Has(ResultKey)) {
        PluginOf<IInstallReferrerPlugin, LocalInstallReferrerPlugin>().Activate();
        return;
    }
    HasCompleted.Invoke(ReadResult(store.Get(ResultKey))); // stored results are delivered as read
    HasCompleted.Clear();
}

// A failure or a disconnect drops the waiting callbacks without calling them. Other messages are
// ignored.
void InstallReferrer::OnPluginMessage(std::string_view message, const std::string& text) {
    if (message == "OnSetup")
        OnSetup(text);
    else if (message == "OnGet")
        OnGet(text);
    else if (message == "OnError" || message == "OnDisconnect")
        HasCompleted.Clear();
}

// Only a readable code other than Ok ends the wait: "2" drops the callbacks, while "0" or text
// that is no number leaves them waiting for OnGet.
void InstallReferrer::OnSetup(const std::string& text) {
    std::int64_t response = 0;
    if (Engine::TryParseInt64(text, response) && response != static_cast<std::int64_t>(Response::Ok))
        HasCompleted.Clear();
}

void InstallReferrer::OnGet(const std::string& text) {
    // The text is stored exactly as it arrived, before parsing and decoding, so the parameters
    // worked out below are not part of the stored copy.
    Store().Set(ResultKey, text);
    std::optional<Result> result = ReadResult(text);
    if (result && !result->ReferrerUrl.empty()) {
        result->Decode();
    } else if (result) { // nothing to decode: delivered without parameters
        result->ParameterMap.clear();
        result->Facebook.reset();
    }
    // When the text could not be parsed the callbacks still run, with an empty result.
    HasCompleted.Invoke(result);
}

// Each call makes its own object, so overlapping requests do not share a callback list.
bool AdvertisingIdentifier::Request(Callback callback) {
    Engine::SceneObject& object = Engine::SceneObject::Create(ObjectName);
    object.KeepAcrossScenes();
    object.AddComponent<AdvertisingIdentifier>().HasCompleted.Subscribe(std::move(callback));
    return true;
}

void AdvertisingIdentifier::OnStarted() {
    PluginOf<IAdvertisingIdPlugin, LocalAdvertisingIdPlugin>().Request();
}

// A limited answer still passes on the identifier, with tracking disallowed; callers must look at
// the flag and not only at whether the identifier is empty. For an unavailable one the text is the
// error.
void AdvertisingIdentifier::OnPluginMessage(std::string_view message, const std::string& text) {
    if (message == "OnAvailable")
        Complete(text, true, {});
    else if (message == "OnLimited")
        Complete(text, false, {});
    else if (message == "OnUnavailable")
        Complete({}, false, text);
}

void AdvertisingIdentifier::Complete(const std::string& identifier, bool trackingAllowed,
                                     const std::string& error) {
    // Answered: the name goes at once, so that later messages reach the next request or nothing.
    GetSceneObject().SetName(std::string(ObjectName) + " (answered)");
    if (!HasCompleted.Empty())
        HasCompleted.Invoke(identifier, trackingAllowed, error);
    // Last, because the callbacks run from an event that belongs to this component.
    Engine::Application::Current().Destroy(GetSceneObject());
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::InstallReferrer)
VANTREL_REGISTER(Torvane::AdvertisingIdentifier)
