#pragma once

#include <optional>
#include <string>
#include <string_view>

// A refresh request that a count-down sends when its end has passed. It goes out once for
// each end (the text naming the end it was sent for) and not again while that end stays,
// so the pass a second does not repeat it while the reply is on its way; once the reply
// has moved the end, or the count-down is no longer expired, the next expiry sends again.
class ExpiryRequest {
 public:
  // True the first time this end is seen expired: the caller sends.
  bool Due(std::string_view end) {
    if (m_sentFor == end) return false;
    m_sentFor = std::string(end);
    return true;
  }
  // The count-down is running again or its screen closed.
  void Clear() { m_sentFor.reset(); }
  bool Waiting() const { return m_sentFor.has_value(); }

 private:
  std::optional<std::string> m_sentFor;
};
