/*
 * Shows the contact address and turns feedback into a mailto link that the device opens. Feedback
 * takes address, subject and body from GameConfig; SendEmail escapes the last two and hands over
 * the link.
 */
#include "popups/settings/AboutPopup.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "engine/outside/Device.h"

namespace {

/// As a whole URI is escaped: RFC 3986's reserved characters stay as they are.
std::string Escaped(std::string_view text) {
    // The percent sign is not among them, so it becomes %25; a space becomes %20.
    constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char sign : text) {
        // char may be signed, and isalnum takes no such negative value. A letter outside ASCII is
        // escaped byte by byte.
        const auto byte = uint8_t(sign);
        const bool kept = (byte < 0x80 && std::isalnum(byte)) || kKept.find(sign) != std::string_view::npos;
        escaped += kept ? std::string(1, sign) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

void AboutPopup::OnEnable() {
    if (GameConfig::Instance) emailText->text = GameConfig::Instance->email;
    InfoPage::OnEnable();
}

void AboutPopup::Rate() {
    GameConfig::Instance->OpenStorePage();
}

void AboutPopup::Feedback() {
    const GameConfig& config = *GameConfig::Instance;
    SendEmail(config.email, config.emailSubject, config.emailBody);
}

void AboutPopup::SendEmail(std::string_view toEmail, std::string_view emailSubject,
                           std::string_view emailBody) {
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", toEmail, Escaped(emailSubject), Escaped(emailBody));
    DEBUG::Log("SendEmail mailto = " + link);
    Device::Current().OpenUrl(link);
}
