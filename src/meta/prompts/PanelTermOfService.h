// Asks the player to accept the terms of service; the back key declines, and quits.
#pragma once

#include "meta/prompts/Notice.h"

/// Switching it on opens it.
class PanelTermOfService : public Notice {
public:
    std::string termsOfService, privacyPolicy;  ///< Addresses; an empty one opens nothing.

    void TermsOfService() { Open(termsOfService); }
    void PrivacyPolicy() { Open(privacyPolicy); }
    void Accept();

private:
    void OnEnable() override { Arrive(); }
    void Update() override;
    static void Open(const std::string& address);
};
