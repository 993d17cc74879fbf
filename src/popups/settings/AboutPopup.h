// The page with the contact address, the store link and the feedback mail.
#pragma once

#include "engine/ui/Text.h"
#include "popups/settings/InfoPage.h"

class AboutPopup : public InfoPage {
public:
    Ref<Text> emailText;

    void Rate();
    void Feedback();
    static void SendEmail(std::string_view toEmail, std::string_view emailSubject,
                          std::string_view emailBody);

private:
    void OnEnable() override;
};
