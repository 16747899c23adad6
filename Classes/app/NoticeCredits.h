// The credit lines of the health-advice notice: values of this build. An empty company name
// leaves its line out.
#pragma once

namespace notice_credits {

inline constexpr const char* kRightsHolder = "奥斯特维克互动娱乐有限公司";
inline constexpr const char* kPublisher = "奥斯特维克数字出版有限公司";

}  // namespace notice_credits
