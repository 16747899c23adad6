// The account-ban message decided by the server (counter 80, set by the login reply).
#pragma once

// Tag of the ban message on the running scene.
inline constexpr int kBanMessageTag = 963852;
// The message shown when the caller gives none; %d is the account id.
inline constexpr const char* kDefaultBanText = "账号%d被封，请联系客服人员";

// Shows the ban message while the account is banned and hides it once it is not. `text` (with
// one %d for the account id, `counter::kAccountId`) replaces the default message; nullptr = the default.
void checkBan(const char* text = nullptr);

// Whether the ban message is up.
bool isBanMessageShown();
