#pragma once

#include <deque>
#include <vector>

#include "platform/soap/SoapErrors.h"
#include "platform/soap/SoapPoster.h"

namespace zefra::test {

// Answers SOAP posts from a queue and keeps what was posted; installed for
// its lifetime.
class FakePoster : public soap::SoapPoster {
public:
    FakePoster() { soap::setSoapPoster(this); }
    ~FakePoster() override { soap::setSoapPoster(nullptr); }

    soap::SoapPostReply post(const soap::SoapPost& request) override {
        posts.push_back(request);
        if (replies.empty()) throw soap::ESOAPTransportError(QStringLiteral("sem resposta"));
        soap::SoapPostReply r = replies.front();
        replies.pop_front();
        return r;
    }
    void reply(int status, const QByteArray& body) { replies.push_back({status, body}); }

    std::vector<soap::SoapPost> posts;
    std::deque<soap::SoapPostReply> replies;
};

}  // namespace zefra::test
