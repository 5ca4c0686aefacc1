/*
 * Plays the device's side of the install referrer and advertising id requests. A test starts a
 * request, lets a frame run so that the plug-in is asked, and then sends the answers as named text
 * messages to the scene object that receives them. Results arrive through callbacks over the
 * following frames and are collected for checking. A referrer answer is also stored in the
 * preferences, and a stored answer decides whether a later request asks the device at all.
 */
#include "data/device/InstallReferrer.h"

#include "data/DataTestApp.h"
#include "data/crypto/AesGcmCipher.h"
#include "engine/object/SceneObject.h"
#include "platform/device/AdvertisingId.h"

#include <cctype>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Torvane::AdvertisingIdentifier;
using Torvane::InstallReferrer;
using Result = InstallReferrer::Result;

/// A device plug-in that answers only what the test tells it to.
class ScriptedPlugin final : public Torvane::IInstallReferrerPlugin, public Torvane::IAdvertisingIdPlugin {
public:
    // Counts the call and answers nothing, so a request stays open until the test sends a message.
    void Activate() override { ++activations; }
    void Request() override { ++requests; }
    int activations = 0;
    int requests = 0;
};

class InstallReferrerTest : public DataTest::AppTest {
protected:
    std::shared_ptr<ScriptedPlugin> UseScriptedPlugin() {
        auto plugin = std::make_shared<ScriptedPlugin>();
        // One object is registered under both interfaces, so neither kind of request gets the
        // desktop's own answer any more.
        app.GetServices().Set<Torvane::IInstallReferrerPlugin>(plugin);
        app.GetServices().Set<Torvane::IAdvertisingIdPlugin>(plugin);
        return plugin;
    }
    void Send(const std::string& object, const std::string& message, const std::string& text) {
        Torvane::PluginMessenger::Current().Send(object, message, text);
    }
    // Answers are delivered, and finished objects removed, as frames run; the default of three
    // leaves room for both.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// Starts a referrer request that records what it delivers.
    void Activate() {
        InstallReferrer::Activate(
            [this](const std::optional<Result>& result) { delivered.push_back(result); });
    }

    // An entry without a value is a delivery that carried no result. That differs from no
    // delivery, which leaves the list empty, so the tests check the size first and the value
    // second.
    std::vector<std::optional<Result>> delivered;
};

/// The campaign record sealed under `hexKey` as the advertising network writes it.
std::string SealedCampaign(const std::string& hexKey, const std::string& hexNonce) {
    Torvane::AesGcmCipher cipher(256, 128, 96);
    cipher.SetHexKey(hexKey);
    cipher.SetHexNonce(hexNonce);
    cipher.SetTextMessage(R"({"ad_id":"6101","campaign_name":"Spring"})");
    cipher.Encrypt();
    const std::string sealed = cipher.HexMessage(); // nonce, cipher text, tag
    // The nonce leads the sealed hex text. Cutting off its 24 digits leaves cipher text and tag
    // for "data", while the nonce travels in a field of its own.
    return R"({"source":{"data":")" + sealed.substr(hexNonce.size()) + R"(","nonce":")" + hexNonce + R"("}})";
}

// 64 hex digits make the 256-bit key and 24 make the 96-bit nonce, the sizes the cipher above is
// created with.
const std::string Key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const std::string Nonce = "a1a2a3a4a5a6a7a8a9aaabac";

// Keeps letters and digits and writes the other bytes as %XX, so a quote becomes %22. The casts
// matter because isalnum is undefined for a negative char.
std::string PercentEncode(const std::string& text) {
    std::string encoded;
    for (const char c : text)
        encoded += std::isalnum(static_cast<unsigned char>(c))
                       ? std::string(1, c)
                       : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

} // namespace

TEST(InstallReferrerResult, ReferrerTextDecodesIntoParameters) {
    Result result;
    // Pairs are split first and decoded afterwards, so "eq=%3D" yields "=". "a=b=c" is dropped for
    // its second equals sign and "=x" for its empty name, a plus sign stays as it is, and the
    // later of two equal names wins.
    result.DecodeReferrerUrl(
        "utm_source=google-play&utm_medium=organic&a=b=c&=x&plus=a+b&eq=%3D&utm_source=later");
    EXPECT_EQ(result.ParameterMap,
              (std::map<std::string, std::string>{
                  {"utm_source", "later"}, {"utm_medium", "organic"}, {"plus", "a+b"}, {"eq", "="}}));
}

TEST_F(InstallReferrerTest, TheFirstLaunchStoresTheAnswerAndLaterLaunchesDeliverIt) {
    Activate();
    Frames();
    ASSERT_EQ(delivered.size(), 1u) << "the desktop answers with a result without referrer";
    ASSERT_TRUE(delivered[0].has_value());
    EXPECT_EQ(delivered[0]->ReferrerUrl, "");
    EXPECT_TRUE(delivered[0]->ParameterMap.empty());
    EXPECT_TRUE(preferences->Has(InstallReferrer::ResultKey));

    // Installed after the first answer was stored, so a count of 0 shows that the second request
    // was served from the preferences.
    const auto plugin = UseScriptedPlugin();
    delivered.clear();
    Activate();
    Frame();
    EXPECT_EQ(plugin->activations, 0) << "a stored result is delivered without asking the device";
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].has_value());
}

TEST_F(InstallReferrerTest, ACampaignRecordIsDecryptedWithTheKeyAndAWrongKeyStillDelivers) {
    const auto plugin = UseScriptedPlugin();
    Activate();
    Frame();
    ASSERT_EQ(plugin->activations, 1);
    // The record is JSON inside a link inside a JSON string. Without the encoding, its first quote
    // would end the referrerUrl value early.
    const std::string referrer = "utm_source=fb&utm_content=" + PercentEncode(SealedCampaign(Key, Nonce));
    Send(InstallReferrer::ObjectName, "OnSetup", "0");
    Send(InstallReferrer::ObjectName, "OnGet",
         R"({"referrerUrl":")" + referrer + R"(","referrerClickTime":17})");
    Frames();
    ASSERT_EQ(delivered.size(), 1u);
    Result result = *delivered[0];
    EXPECT_EQ(result.ReferrerClickTime, 17);
    EXPECT_EQ(result.ParameterMap.at("utm_source"), "fb");
    ASSERT_TRUE(result.Facebook.has_value());
    EXPECT_EQ(result.Facebook->Source.Nonce, Nonce);
    // The wrong key is tried on a copy, so the failed attempt cannot disturb the record decoded
    // below. The key has the right length but does not fit the tag, and Decode then leaves Decoded
    // empty instead of throwing.
    Result::FacebookData wrong = *result.Facebook;
    wrong.Decode(std::string(64, 'f'));
    EXPECT_FALSE(wrong.Decoded.has_value());
    result.Facebook->Decode(Key);
    ASSERT_TRUE(result.Facebook->Decoded.has_value());
    EXPECT_EQ(result.Facebook->Decoded->AdId, "6101");
    EXPECT_EQ(result.Facebook->Decoded->CampaignName, "Spring");
    EXPECT_NE(result.ToString().find(R"("referrerClickTime":17)"), std::string::npos);
}

TEST_F(InstallReferrerTest, FailedSetUpsErrorsAndDisconnectionsEndTheRequestSilently) {
    UseScriptedPlugin();
    // Set-up code "0" and the unreadable "x" let the request go on, while "1", "2", an error and a
    // disconnection end it. OnGet follows in each round, so an ended request must also ignore a
    // good answer.
    for (const auto& [message, text, delivers] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"OnSetup", "0", true},
                                                                 {"OnSetup", "x", true},
                                                                 {"OnSetup", "1", false},
                                                                 {"OnSetup", "2", false},
                                                                 {"OnError", "broken", false},
                                                                 {"OnDisconnect", "", false}}) {
        // A result stored by an earlier round would be delivered without asking the device and
        // would spoil this one.
        preferences->Delete(InstallReferrer::ResultKey);
        delivered.clear();
        Activate();
        Frame();
        Send(InstallReferrer::ObjectName, message, text);
        Send(InstallReferrer::ObjectName, "OnGet", R"({"referrerUrl":"a=1"})");
        Frames();
        EXPECT_EQ(delivered.size(), delivers ? 1u : 0u) << message << " " << text;
        // The receiving object is still there after the request has ended, so it is removed by
        // hand, and a frame runs before the next round starts a new one.
        app.Destroy(*app.FindByName(InstallReferrer::ObjectName));
        Frame();
    }
}

TEST_F(InstallReferrerTest, AnUnreadableAnswerIsStoredAndDeliveredAsNone) {
    UseScriptedPlugin();
    Activate();
    Frame();
    // No OnSetup comes first: the answer alone completes the request.
    Send(InstallReferrer::ObjectName, "OnGet", "not json");
    Frames();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(delivered[0].has_value());
    // The raw text is stored as it came, even though it could not be read.
    EXPECT_EQ(preferences->Get(InstallReferrer::ResultKey), "not json");
}

TEST_F(InstallReferrerTest, TheAdvertisingIdIsALocalRandomIdThatStaysTheSame) {
    std::vector<std::string> ids;
    const auto record = [&](const std::string& id, bool tracking, const std::string& error) {
        EXPECT_TRUE(tracking);
        EXPECT_EQ(error, "");
        ids.push_back(id);
    };
    // Both requests start before a frame has run; each callback must still be called once, with
    // the same id.
    EXPECT_TRUE(AdvertisingIdentifier::Request(record));
    EXPECT_TRUE(AdvertisingIdentifier::Request(record));
    Frames();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(Platform::IsVersion4Uuid(ids[0])) << ids[0];
    EXPECT_EQ(ids[0], ids[1]);
    // Once the requests are answered, their scene object is gone.
    EXPECT_EQ(app.FindByName(AdvertisingIdentifier::ObjectName), nullptr);
}

TEST_F(InstallReferrerTest, AnUnavailableAdvertisingIdCompletesWithTheErrorAndGoes) {
    UseScriptedPlugin();
    std::vector<std::tuple<std::string, bool, std::string>> answers;
    AdvertisingIdentifier::Request([&](const std::string& id, bool tracking, const std::string& error) {
        answers.emplace_back(id, tracking, error);
    });
    Frame();
    // A log message does not complete the request. The first real answer does, so the OnAvailable
    // sent after OnUnavailable changes nothing.
    Send(AdvertisingIdentifier::ObjectName, "Log", "hello");
    Send(AdvertisingIdentifier::ObjectName, "OnUnavailable", "no services");
    Send(AdvertisingIdentifier::ObjectName, "OnAvailable", "late");
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_tuple(std::string(), false, std::string("no services")));
    EXPECT_EQ(app.FindByName(AdvertisingIdentifier::ObjectName), nullptr);
}
