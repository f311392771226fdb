/*
 * Reads a response's body as text and ends a call, with Cancel going through Finish so that
 * response and done flag change together.
 */
#include "engine/net/http.h"

namespace engine {

std::string HttpResponse::Text() const {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const std::string_view text = AsText(body);
    // Only a mark at the very start is cut.
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

void HttpCall::Cancel() {
    if (!_isDone) Finish({.outcome = HttpResponse::Outcome::Cancelled, .error = "cancelled"});
}

void HttpCall::Finish(HttpResponse response) {
    _response = std::move(response);
    _isDone = true;
}

}  // namespace engine
