/*
 * Sends one mail over SMTP with libcurl, without blocking the caller. Submit builds a Submission,
 * whose constructor sets every option and queues the transfer. The transfer then advances only
 * inside Poll, which has to be called until it returns an outcome. Bad input and refused options
 * throw from Submit, while network and server failures come back through Poll.
 */
#include "platform/mail/CurlMail.h"

#include "platform/mail/MailHeaders.h"

#include <curl/curl.h>

namespace Engine {

namespace {

// A unique_ptr whose deleter is a compile-time function, so it takes no space for a function
// pointer.
template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Free), Free>>;
using TextList = Owned<curl_slist, &curl_slist_free_all>;

constexpr long ConnectSeconds = 30;
// Covers the whole transfer, connecting included.
constexpr long TotalSeconds = 300;

TextList MakeList(const std::vector<std::string>& texts) {
    curl_slist* list = nullptr;
    // Appending copies the text and returns the list's head. No texts give a null list.
    for (const std::string& text : texts)
        list = curl_slist_append(list, text.c_str());
    return TextList(list);
}

std::string UrlOf(const MailServer& server) {
    // These characters would end the host part of the URL or turn what precedes them into a login.
    if (server.host.empty() || server.host.find_first_of("/@?# ") != std::string::npos)
        throw ArgumentError("the mail server's host is not a plain name");
    return fmt::format("smtp://{0}:{1}", server.host, server.port);
}

class Submission final : public IMailSubmission {
public:
    Submission(const MailServer& server, const MailMessage& message)
        : _headers(MakeList(MailHeaders(message, std::chrono::system_clock::now()))),
          _recipients(MakeList({message.receiver})) {
        Connect(server);
        Set(CURLOPT_MAIL_FROM, message.sender.c_str());
        // libcurl keeps the pointers to both lists without copying them, so they are members that
        // last as long as the transfer.
        Set(CURLOPT_MAIL_RCPT, _recipients.get());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Attach(message.body);
        if (const CURLMcode code = curl_multi_add_handle(_multi.get(), _easy.get()); code != CURLM_OK)
            throw IoError(curl_multi_strerror(code));
    }

    // Runs before the members are freed, as a handle must leave its multi handle before either is
    // cleaned up. Destroying an unfinished submission abandons it.
    ~Submission() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<MailOutcome> Poll() override {
        int count = 0;
        // Does what can be done at once and returns without waiting.
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK)
            return MailOutcome{curl_multi_strerror(code)};
        const CURLMsg* done = curl_multi_info_read(_multi.get(), &count);
        if (!done)
            return std::nullopt;
        if (done->data.result == CURLE_OK)
            return MailOutcome{};
        // The buffer has the more detailed text but can be empty, and then the code's general
        // description serves.
        return MailOutcome{_error[0] ? _error : curl_easy_strerror(done->data.result)};
    }

private:
    /// An option that does not take could be the one that demands TLS, so none may fail quietly.
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK)
            throw IoError(curl_easy_strerror(code));
    }

    void Connect(const MailServer& server) {
        // libcurl writes here through a bare pointer, so the object must stay at its address.
        Set(CURLOPT_ERRORBUFFER, _error);
        Set(CURLOPT_URL, UrlOf(server).c_str());
        Set(CURLOPT_PROXY, "");
        // Demands TLS: the transfer fails if the server does not offer it, before the login is
        // sent.
        Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host's name.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!server.caFile.empty()) {
            Set(CURLOPT_CAINFO, server.caFile.c_str());
            // Clears the default certificate directory, so that it adds nothing to the given file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        Set(CURLOPT_USERNAME, server.user.c_str());
        Set(CURLOPT_PASSWORD, server.password.c_str());
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_TIMEOUT, TotalSeconds);
    }

    void Attach(const std::string& body) {
        // Base64 keeps very long lines and lone line feeds as they are.
        curl_mimepart* part = curl_mime_addpart(_content.get());
        // Copies the body, so the message need not outlive the constructor.
        curl_mime_data(part, body.data(), body.size());
        curl_mime_type(part, "text/plain; charset=UTF-8");
        curl_mime_encoder(part, "base64");
        // The last argument hands the list to the part, hence the release.
        curl_mime_headers(part, MakeList({"Content-Disposition: inline"}).release(), true);
        Set(CURLOPT_MIMEPOST, _content.get());
    }

    char _error[CURL_ERROR_SIZE] = {};
    TextList _headers;
    TextList _recipients;
    Owned<CURLM, &curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, &curl_easy_cleanup> _easy{curl_easy_init()};
    // Made from the easy handle, so it must be declared after it.
    Owned<curl_mime, &curl_mime_free> _content{curl_mime_init(_easy.get())};
};

} // namespace

std::unique_ptr<IMailSubmission> CurlMail::Submit(const MailServer& server, const MailMessage& message) {
    return std::make_unique<Submission>(server, message);
}

} // namespace Engine
