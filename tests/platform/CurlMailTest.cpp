/*
 * Sends mail through CurlMail to a small Python server on this machine and checks what arrived.
 * The server and the tests meet in a temporary folder: the server leaves its port, the envelope,
 * the headers and the body there as files, and Left reads them back.
 */
#include "platform/mail/CurlMail.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Talks to a real server on loopback.
class CurlMailTest : public testing::Test {
protected:
    CurlMailTest() { std::filesystem::create_directories(_folder); }

    ~CurlMailTest() override {
        // pclose waits for the server to exit, so the folder is removed only after nothing writes
        // to it.
        if (_process)
            pclose(_process);
        std::filesystem::remove_all(_folder);
    }

    void StartServer(const std::string& mode) {
        const std::string command =
            fmt::format("/usr/bin/python3 '{0}/platform/mail_server.py' '{1}' {2} >'{1}/port'",
                        TARQUEN_TESTS_FOLDER, _folder, mode);
        _process = popen(command.c_str(), "w");
        // Waits up to 30 seconds for the closing newline, which shows that the port number is
        // complete and not half written.
        for (int tries = 0; tries < 3000 && !Left("port").ends_with('\n'); ++tries)
            std::this_thread::sleep_for(10ms);
        server.port = std::stoi(Left("port"));
    }

    /// The error; empty on success.
    std::string Send() {
        const auto submission = CurlMail().Submit(server, message);
        for (;; std::this_thread::sleep_for(1ms)) {
            if (const auto outcome = submission->Poll())
                return outcome->error;
        }
    }

    std::string Left(const std::string& name) const {
        std::ostringstream content;
        // A file that was never written reads as empty, so an empty envelope means that no mail
        // was taken.
        content << std::ifstream(_folder + "/" + name).rdbuf();
        return content.str();
    }

private:
    std::string _folder = fmt::format("{0}tarquen-mail-{1}", testing::TempDir(), getpid());
    FILE* _process = nullptr;

protected:
    // Declared after _folder, whose value the certificate path needs.
    MailServer server{"localhost", 0, "game@example.com", "sesame", _folder + "/cert.pem"};
    MailMessage message{"game@example.com", "devs@example.com", "Hello", "Text"};
};

TEST_F(CurlMailTest, AwkwardSubjectsAndBodiesArriveUnchanged) {
    StartServer("tls");
    message.subject = "Збереження ☺ =?_ from a phone with a rather long name\r\nBcc: thief@example.com";
    // The long first line exceeds what SMTP allows in one line, and a lone dot would end the
    // message if sent as it is.
    message.body = std::string(200'000, 'A') + "\n.\nżółw";
    ASSERT_EQ(Send(), "");
    EXPECT_EQ(Left("envelope"), "game@example.com devs@example.com");
    EXPECT_EQ(Left("subject"), message.subject);
    EXPECT_THAT(Left("headers"), Not(HasSubstr("Bcc")));
    // Compared inside EXPECT_TRUE, so a failure does not print two bodies of 200000 characters.
    EXPECT_TRUE(Left("body") == message.body);
}

TEST_F(CurlMailTest, AWrongNameAnUnknownCertificateOrAWrongPasswordFails) {
    StartServer("tls");
    const MailServer good = server;
    // Each row spoils one field of a working server, and the error must not give the password
    // away.
    for (const auto& [field, value] : {std::pair(&MailServer::host, "127.0.0.1"),
                                       {&MailServer::caFile, ""},
                                       {&MailServer::password, "barley"}}) {
        server = good;
        server.*field = value;
        EXPECT_THAT(Send(), AllOf(Not(""), Not(HasSubstr(server.password)))) << value;
    }
    EXPECT_EQ(Left("envelope"), "");
}

TEST_F(CurlMailTest, AServerWithoutTlsGetsNothing) {
    StartServer("plain");
    EXPECT_THAT(Send(), HasSubstr("STARTTLS"));
    EXPECT_EQ(Left("envelope"), "");
}

TEST_F(CurlMailTest, AnAddressCannotCarryALineBreak) {
    // No server is started here, so the refusal has to come from the sending side.
    message.receiver += "\r\nBcc: thief";
    EXPECT_THROW(Send(), ArgumentError);
}

} // namespace
