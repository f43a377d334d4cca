#include "services/mail/Email.h"
#include "services/mail/EmailToDevs.h"
#include "support/Driver.h"

using namespace VantorelTools;
using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* Failure = "Error - can't send a message";

struct Mail : SceneTest {
    // The ending completes the JSON after the password. The default closes the string and the
    // object; a bare line break leaves both open, so parsing fails right beside the password.
    void Configure(const std::string& ending = R"("})") {
        platform.files.SetAsset(
            "settings/MailSettings.json",
            R"({"host": "h", "sender": "game@x", "receiver": "devs@x", "password": "sesame)" + ending);
    }
};

TEST_F(Mail, GoesOutOverFramesWithADecoratedSubject) {
    Configure();
    // With no outcome the server has not answered yet, so the sending stays open over the three
    // steps; the empty outcome set later means success.
    platform.mail.outcome.reset();
    const auto sending = EmailToDevs::Send("Logs", "text");
    Step(3);
    EXPECT_FALSE(sending.done());
    platform.mail.outcome.emplace();
    Step();
    EXPECT_EQ(sending.result(), "");

    const auto& [server, message] = platform.mail.submitted.at(0);
    // The settings give no port, so 587 is the default, and the sender doubles as the user name.
    EXPECT_EQ(std::tie(server.port, server.user, server.password, message.receiver),
              std::tuple(587, "game@x", "sesame", "devs@x"));
    EXPECT_THAT(message.subject, testing::StartsWith("Logs from Tarquen Test Phone 00:00 build 1.0"));
}

TEST_F(Mail, FailuresAreLoggedWithoutThePassword) {
    Configure();
    for (const MailOutcome& outcome : {MailOutcome{"535 sesame is wrong"}, MailOutcome{.cancelled = true}}) {
        platform.mail.outcome = outcome;
        EXPECT_EQ(EmailToDevs::Send("text").result(), Failure);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("535 *** is wrong", "sending cancelled"));
}

TEST_F(Mail, WithoutUsableSettingsNothingIsSentAndNothingLeaks) {
    Configure("\n");
    EXPECT_EQ(EmailToDevs::Send("text").result(), Failure);
    EXPECT_TRUE(platform.mail.submitted.empty());
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(2), Each(Not(HasSubstr("sesame")))));
}

TEST_F(Mail, TitlesAndLinks) {
    // Ten bytes are short enough to be the title whole, line break included. Longer bodies give
    // their first line, cut to 30.
    EXPECT_EQ(EmailToDevs::GetTitleFromBody("short\nbody"), "short\nbody");
    EXPECT_EQ(EmailToDevs::GetTitleFromBody("first\n" + std::string(30, 'x')), "first");
    EXPECT_EQ(EmailToDevs::GetTitleFromBody(std::string(40, 'x')), std::string(30, 'x'));
    // A space becomes %20, as a plus sign in a mailto link stands for itself; ż is two bytes in
    // UTF-8, hence %C5%BC.
    Email::SendFromDefaultApplication("devs@x", "a b+c", "ż&");
    EXPECT_THAT(platform.urlOpener.opened, ElementsAre("mailto:devs@x?subject=a%20b%2Bc&body=%C5%BC%26"));
}

} // namespace
