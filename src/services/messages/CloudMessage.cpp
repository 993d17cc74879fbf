/*
 * Receives pushed update notices and keeps the details of a newer version in DataPlayer, raising
 * `notification` for it. The object survives scene changes, so its subscription lasts from Awake
 * until OnDestroy.
 */
#include "services/messages/CloudMessage.h"

#include "core/kit/Debug.h"
#include "core/progress/DataPlayer.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "services/messages/UpdateNotice.h"

namespace {

constexpr char VERSION[] = "version", TITLE[] = "title", MESSAGE[] = "message", LINK_UPDATE[] = "link_update";

/// The token is a secret: it is never logged or stored.
void OnTokenReceived(const std::string& /*token*/) {
    DEBUG::Log("Received a registration token");
}

}  // namespace

void CloudMessage::Awake() {
    instance = this;
    Object().KeepAcrossScenes();
    DEBUG::LogError("Messaging Add Event");
    if (auto* push = Outside::Find<PushClient>())
        push->Subscribe(OnTokenReceived, {this, &CloudMessage::OnMessageReceived});
}

void CloudMessage::OnDestroy() {
    DEBUG::LogError("Message Destroy");
    if (auto* push = Outside::Find<PushClient>()) push->Unsubscribe();
}

void CloudMessage::OnMessageReceived(const PushClient::Message& message) {
    if (!message.contains(VERSION)) return DEBUG::LogError("Key Null");
    // The copy serves the operator[] lookups below, which standard maps offer only on a non-const
    // object.
    PushClient::Message dictionary = message;
    const std::string& version = dictionary[VERSION];
    // A version that cannot be parsed is only logged here; IsNewer below still decides whether to
    // go on.
    if (!UpdateNotice::ParseVersion(Device::Current().AppVersion()) || !UpdateNotice::ParseVersion(version)) {
        DEBUG::LogError(Object().name, " FormatException = a version is not a decimal number");
    }
    if (!UpdateNotice::IsNewer(version)) return DEBUG::Log("Version was Updated");

    DEBUG::Log("You have a new message");
    notification = true;
    DataPlayer::version_Update = version;
    DataPlayer::title_Update = dictionary[TITLE];
    DataPlayer::message_Update = dictionary[MESSAGE];
    // What is stored is the result of SafeLink, not the text as it arrived.
    DataPlayer::link_Update = UpdateNotice::SafeLink(dictionary[LINK_UPDATE]);
    // Comes last, so that the four fields are in place when it runs.
    DataPlayer::Set(DataPlayer::Species::update);
}
