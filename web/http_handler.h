// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/http_message.h"

/// What the web server asks for the reply to each request. The server calls it on its own
/// thread, one request at a time, in the order in which the requests arrived whole.
class HttpHandler {
  public:
    virtual ~HttpHandler() = default;
    /// The reply to one request. An exception ends the connection without a reply.
    virtual HttpReply handle(const HttpRequest& request) const = 0;
};
