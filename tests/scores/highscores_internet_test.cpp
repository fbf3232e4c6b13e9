// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscores.h"

#include "enter_hall_of_fame.h"

#include "local_server.h"
#include "mail_folder.h"
#include "modal_player.h"
#include "name_enter.h"
#include "posted_record.h"
#include "qstring_printing.h"
#include "score_page_fixture.h"
#include "settings_sandbox.h"
#include "tick_gaps.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace lumbra {
namespace {

using testing_pages::falling_rows;
using testing_pages::page_with_rows;
using testing_pages::row;
using testing_servers::LocalServer;
using testing_servers::received_mails;

// What a message box told the player.
struct Told {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    qint64 at_ms = 0;  // since the fixture was made
};

// What the address-and-country dialog looked like when it came up.
struct Asked {
    QString caption;
    QStringList labels;
    QSize size;  // the client area; the window with its frame is 29 pixels taller
    bool edit1_hidden = false;
    QString edit1;
    QString offered_address;
};

class HighscoresInternet : public SettingsSandbox {
protected:
    HighscoresInternet()
    {
        clock.start();
        settings.page_folder = stored.path();
        settings.version_text = QStringLiteral("2.51");
        settings.color_depth = [] { return 24; };
        settings.addresses = {QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")};
        settings.relay.relay_host = QStringLiteral("127.0.0.1");
        settings.relay.helo_name = QStringLiteral("lumbra-test");
        dialog.set_internet_settings(settings);
    }

    // The web host serves these rows as both modes' pages.
    void serve_rows(const QList<score>& rows) { serve_page(page_with_rows(rows).join(QStringLiteral("\r\n")).toUtf8()); }

    void serve_page(const QByteArray& page)
    {
        for (const char* name : {"regular.htm", "difficult.htm"}) {
            QFile file(site.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(page);
        }
        start_web_host();
    }

    void start_web_host()
    {
        web_host = testing_servers::start_web_server(site.path());
        ASSERT_TRUE(web_host->ready()) << web_host->output().toStdString();
        use_pages(*web_host);
    }

    void use_pages(const LocalServer& host)
    {
        settings.regular_page = QUrl(host.url(QStringLiteral("regular.htm")));
        settings.difficult_page = QUrl(host.url(QStringLiteral("difficult.htm")));
        dialog.set_internet_settings(settings);
    }

    void use_relay(const LocalServer& relay, std::chrono::seconds reply_limit = std::chrono::seconds(15))
    {
        settings.relay.relay_port = relay.port();
        settings.relay.reply_limit = reply_limit;
        dialog.set_internet_settings(settings);
    }

    void reach_hall_of_fame(const QList<score>& entries)
    {
        for (int index = 0; index < int(entries.size()); ++index)
            dialog.hall_of_fame().insert(index, entries[index].points, entries[index].name);
    }

    // Shows the dialog for a mode (changing to it first when another is
    // played), runs the player's clicks while it shows and closes it with OK.
    void while_shown(bool regular_mode, const std::function<void()>& clicks)
    {
        if (dialog.regular_mode() != regular_mode)
            dialog.use_mode(!dialog.regular_mode());
        // Runs from the dialog's own event loop, once it shows.
        QTimer::singleShot(0, &dialog, [&] {
            clicks();
            ok_button()->click();
        });
        EXPECT_EQ(dialog.show_highscores(), 1);
    }

    static void wait_until(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(done());
    }

    // Lets the event loop run until a fetch the player started has ended.
    void settle_fetch()
    {
        wait_until([this] { return dialog.protocol_log().value(0).startsWith(QStringLiteral("RequestDone")); });
    }

    // The player clicks the button while no page is held, and the page comes.
    void fetch()
    {
        post_button()->click();
        settle_fetch();
    }

    // Lets the event loop run until every dialog expected has been answered
    // and nothing is on its way to or from a server any more.
    void settle()
    {
        wait_until([this] { return answers.all_answered(); });
    }

    // The player types an address and a country and clicks "OK".
    void will_type(const QString& address, const QString& country)
    {
        answers.expect<Tname_enter>([this, address, country](Tname_enter& shown) {
            Asked seen;
            seen.caption = shown.windowTitle();
            for (QLabel* label : {shown.label1(), shown.label2(), shown.label3(), shown.label4()})
                seen.labels.append(label->text());
            seen.size = shown.size();
            seen.edit1_hidden = shown.edit1()->isHidden();
            seen.edit1 = shown.edit1()->text();
            seen.offered_address = shown.edit2()->text();
            asked.append(seen);
            shown.edit2()->setText(address);
            shown.edit3()->setText(country);
            shown.findChild<QPushButton*>(QStringLiteral("okbtn"))->click();
        });
    }

    // The player reads a message box and clicks "OK".
    void will_read_message()
    {
        answers.expect<QMessageBox>([this](QMessageBox& box) {
            told.append({box.icon(), box.windowTitle(), box.text(), clock.elapsed()});
            box.button(QMessageBox::Ok)->click();
        });
    }

    QPushButton* post_button() const { return dialog.findChild<QPushButton*>(QStringLiteral("post_button")); }
    QPushButton* ok_button() const { return dialog.findChild<QPushButton*>(QStringLiteral("okbtn")); }
    QStringList display() const
    {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("Display"))->toPlainText().split(u'\n');
    }

    static QByteArray posted_file()
    {
        QFile file(posted_record_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // The page of falling_rows() on the web host, the entries in the hall of
    // fame and a relay that refuses the given addresses, ready for a post.
    void ready_to_post(const QList<score>& entries, const QStringList& refused = {})
    {
        serve_rows(falling_rows());
        reach_hall_of_fame(entries);
        relay = testing_servers::start_mail_relay(mail_folder.path(), refused);
        ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
        use_relay(*relay);
    }

    // The post ended in the failure message, and nothing was recorded.
    void expect_post_failed() const
    {
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].icon, QMessageBox::Critical);
        EXPECT_EQ(told[0].caption, QStringLiteral("Error while posting highscores"));
        EXPECT_EQ(told[0].text, QStringLiteral("Please check your internet connection"));
        EXPECT_TRUE(post_enabled_after_post);
        EXPECT_EQ(posted_file(), QByteArray("(none)"));
    }

    // Ann's 300 and Bo Lee's 190 are posted from Peru as ann@example.org,
    // and the player reads the message that follows.
    void post_ann_and_bo()
    {
        ready_to_post({row(300, QStringLiteral("Ann")), row(190, QStringLiteral("Bo Lee"))});
        will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
        will_read_message();
        fetch_and_post();
    }

    // Fetches the page, then posts with the given answers.
    void fetch_and_post()
    {
        while_shown(true, [&] {
            fetch();
            post_button()->click();
        });
        settle();
        post_enabled_after_post = post_button()->isEnabled();
    }

    QWidget main_window;
    Tname_enter name_dialog{&main_window};
    THighscores dialog{&main_window};
    InternetSettings settings = InternetSettings::built_in();
    QTemporaryDir site;
    QTemporaryDir stored;
    QTemporaryDir mail_folder;
    std::unique_ptr<LocalServer> web_host;
    std::unique_ptr<LocalServer> relay;
    ModalPlayer answers{ModalPlayer::Others::wait};
    QList<Asked> asked;
    QList<Told> told;
    bool post_enabled_after_post = true;
    QElapsedTimer clock;
};

// --- the fetch ---------------------------------------------------------------

TEST_F(HighscoresInternet, FetchShowsThePageTableAndOffersThePost)
{
    serve_rows(falling_rows());
    reach_hall_of_fame({row(190, QStringLiteral("Ann"))});

    while_shown(true, [&] { fetch(); });

    ASSERT_EQ(display().size(), 9);
    EXPECT_EQ(display()[0], table_line(row(200, QStringLiteral("Web 1"))));
    EXPECT_EQ(display()[8], table_line(row(40, QStringLiteral("Web 9"))));
    EXPECT_EQ(post_button()->text(), QStringLiteral("Post My Highscores To The Homepage!"));
    EXPECT_TRUE(post_button()->isEnabled());
    EXPECT_EQ(dialog.page_lines().size(), 2 + 3 * 9 + 1);
    EXPECT_TRUE(QFile::exists(QDir(stored.path()).filePath(QStringLiteral("regular_scores.htm"))));
    EXPECT_EQ(dialog.protocol_log().value(1), QStringLiteral("StatusCode = 200"));
    EXPECT_TRUE(answers.all_answered());
}

TEST_F(HighscoresInternet, DifficultModeFetchesItsOwnPage)
{
    QFile file(site.filePath(QStringLiteral("difficult.htm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page_with_rows(falling_rows()).join(u'\n').toUtf8());
    file.close();
    start_web_host();

    while_shown(false, [&] { fetch(); });

    EXPECT_EQ(display().size(), 9);
    EXPECT_TRUE(QFile::exists(QDir(stored.path()).filePath(QStringLiteral("difficult_scores.htm"))));
}

TEST_F(HighscoresInternet, NoQualifyingEntryLeavesThePostDisabled)
{
    serve_rows(falling_rows());

    while_shown(true, [&] { fetch(); });

    EXPECT_EQ(post_button()->text(), QStringLiteral("Post My Highscores To The Homepage!"));
    EXPECT_FALSE(post_button()->isEnabled());
}

TEST_F(HighscoresInternet, HeldPageShowsAgainWithoutANewRequest)
{
    serve_rows(falling_rows());
    while_shown(true, [&] { fetch(); });
    web_host.reset();

    while_shown(true, [] {});

    EXPECT_EQ(display().size(), 9);
    EXPECT_EQ(display()[0], table_line(row(200, QStringLiteral("Web 1"))));
}

TEST_F(HighscoresInternet, ModeChangeDropsTheHeldPage)
{
    serve_rows(falling_rows());
    while_shown(true, [&] { fetch(); });

    dialog.use_mode(!dialog.regular_mode());
    while_shown(false, [] {});

    EXPECT_TRUE(dialog.page_lines().isEmpty());
    EXPECT_EQ(post_button()->text(), QStringLiteral("Display The Website Highscores!"));
    EXPECT_EQ(display(), QStringList{QString()});
}

TEST_F(HighscoresInternet, DroppingThePageKeepsBothHallsOfFameInPlace)
{
    serve_rows(falling_rows());
    while_shown(true, [&] { fetch(); });
    const QStringList halls = dialog.hall_of_fame().lines();

    dialog.drop_internet_page();

    EXPECT_TRUE(dialog.page_lines().isEmpty());
    EXPECT_EQ(display(), QStringList{QString()});
    EXPECT_EQ(dialog.hall_of_fame().lines(), halls);
}

// Whatever a name holds, each row of the internet list reads left to right:
// the points on the left, then the name, then the country, as the list draws
// them.
TEST_F(HighscoresInternet, EveryRowReadsLeftToRightWhateverTheNamesHold)
{
    struct Row {
        QString name;
        QString country;
        QString name_seen;     // a piece of the name as the list shows it
        QString country_seen;  // a piece of the country
    };
    const QList<Row> rows = {
        {QStringLiteral("\u200fVex"), QStringLiteral("Peru"), QStringLiteral("Vex"), QStringLiteral("Peru")},
        {QStringLiteral("Ann \u202ereversed"), QStringLiteral("Chile"), QStringLiteral("Ann"), QStringLiteral("Chile")},
        {QStringLiteral("\u05d3\u05e0\u05d4"), QStringLiteral("\u05d9\u05e9\u05e8\u05d0\u05dc"), QStringLiteral("\u05d3"),
         QStringLiteral("\u05d9")},
        {QStringLiteral("\u2069\u202eout"), QStringLiteral("Norway"), QStringLiteral("out"), QStringLiteral("Norway")},
        {QStringLiteral("\u0639\u0644\u064a 2"), QStringLiteral("Oman"), QStringLiteral("\u0639"), QStringLiteral("Oman")},
        {QStringLiteral("\u202bBo"), QStringLiteral("\u200fMali"), QStringLiteral("Bo"), QStringLiteral("Mali")},
        {QStringLiteral("Cy"), QStringLiteral("Peru"), QStringLiteral("Cy"), QStringLiteral("Peru")},
        {QStringLiteral("Di"), QStringLiteral("Peru"), QStringLiteral("Di"), QStringLiteral("Peru")},
        {QStringLiteral("Ed"), QStringLiteral("Peru"), QStringLiteral("Ed"), QStringLiteral("Peru")},
    };
    QList<score> page_rows;
    for (const Row& r : rows)
        page_rows.append(row(900 - 100 * int(page_rows.size()), r.name, r.country));
    serve_rows(page_rows);

    QImage drawn;
    while_shown(true, [&] {
        fetch();
        drawn = dialog.grab().toImage();  // lays the list out, as the player sees it
    });

    auto* list = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Display"));
    const qreal left_edge = list->document()->documentMargin();
    for (int r = 0; r < int(rows.size()); ++r) {
        const QTextBlock block = list->document()->findBlockByNumber(r);
        ASSERT_TRUE(block.isValid() && block.layout() != nullptr && block.layout()->lineCount() == 1) << r;
        const QTextLine line = block.layout()->lineAt(0);
        const QString text = block.text();
        const qreal points_x = line.cursorToX(0);
        const qreal name_x = line.cursorToX(text.indexOf(rows[r].name_seen));
        const qreal country_x = line.cursorToX(text.lastIndexOf(rows[r].country_seen));
        EXPECT_NEAR(points_x, left_edge, 1) << "row " << r;
        EXPECT_LT(points_x, name_x) << "row " << r;
        EXPECT_LT(name_x, country_x) << "row " << r;
    }
    if (qEnvironmentVariableIsSet("LUMBRA_SCREENSHOTS"))
        drawn.save(QDir(qEnvironmentVariable("LUMBRA_SCREENSHOTS")).filePath(QStringLiteral("internet_list_rows.png")));
}

const QStringList fetch_failed = {QStringLiteral("Highscore retrieval failed, please check your"),
                                  QStringLiteral("connection to the Internet and try again."),
                                  QStringLiteral("If that does not help, You might have to restart"),
                                  QStringLiteral("Lumbra after getting online.")};

TEST_F(HighscoresInternet, MissingPageShowsTheFailureAndOffersTheFetchAgain)
{
    start_web_host();  // serving an empty folder

    while_shown(true, [&] { fetch(); });

    EXPECT_EQ(display(), fetch_failed);
    EXPECT_EQ(post_button()->text(), QStringLiteral("Display The Website Highscores!"));
    EXPECT_TRUE(post_button()->isEnabled());
    EXPECT_TRUE(dialog.page_lines().isEmpty());
    EXPECT_TRUE(dialog.protocol_log().contains(QStringLiteral("StatusCode   = 404")));
}

TEST_F(HighscoresInternet, SecondClickAfterAFailureTriesAgain)
{
    start_web_host();
    while_shown(true, [&] {
        fetch();
        serve_page(page_with_rows(falling_rows()).join(u'\n').toUtf8());
        fetch();
    });

    EXPECT_EQ(display().size(), 9);
}

TEST_F(HighscoresInternet, SilentHostTimesOut)
{
    const auto silent = testing_servers::start_silent_server();
    ASSERT_TRUE(silent->ready());
    use_pages(*silent);
    settings.page_time_limit = std::chrono::milliseconds(800);
    dialog.set_internet_settings(settings);

    while_shown(true, [&] { fetch(); });

    EXPECT_EQ(display(), fetch_failed);
    EXPECT_TRUE(post_button()->isEnabled());
}

// Closed with OK while the page is on its way, the dialog shows again at
// once when asked, waiting for the page with its button disabled.
TEST_F(HighscoresInternet, ClosedDuringAFetchTheDialogShowsAgainAtOnce)
{
    const auto silent = testing_servers::start_silent_server();
    ASSERT_TRUE(silent->ready());
    use_pages(*silent);
    settings.page_time_limit = std::chrono::milliseconds(3000);
    dialog.set_internet_settings(settings);
    while_shown(true, [&] { post_button()->click(); });

    bool shown_again = false;
    QElapsedTimer shown_within;
    shown_within.start();
    while_shown(true, [&] {
        shown_again = true;
        EXPECT_FALSE(post_button()->isEnabled());
    });

    EXPECT_TRUE(shown_again);
    // Not held until the 3 s page limit ends the fetch.
    EXPECT_LT(shown_within.elapsed(), 2500);
    settle_fetch();
    EXPECT_EQ(display(), fetch_failed);
}

TEST_F(HighscoresInternet, UnreadablePageIsDroppedWithOneSentence)
{
    QList<score> rows = falling_rows();
    rows.removeLast();
    serve_rows(rows);

    while_shown(true, [&] { fetch(); });

    EXPECT_EQ(display(), QStringList{QStringLiteral("The high-score page could not be read.")});
    EXPECT_TRUE(dialog.page_lines().isEmpty());
    EXPECT_EQ(post_button()->text(), QStringLiteral("Display The Website Highscores!"));
    EXPECT_TRUE(post_button()->isEnabled());
}

TEST_F(HighscoresInternet, EmptyPageLeavesTheListEmptyAndTheFetchOnOffer)
{
    serve_page(QByteArray());

    while_shown(true, [&] { fetch(); });

    EXPECT_EQ(display(), QStringList{QString()});
    EXPECT_TRUE(dialog.page_lines().isEmpty());
    EXPECT_EQ(post_button()->text(), QStringLiteral("Display The Website Highscores!"));
}

// --- the post ---

// The first post, then play goes on, a new entry reopens the dialog while the
// page is held, and that entry is posted too; neither is offered again.
TEST_F(HighscoresInternet, EveryPostedEntryIsRecordedAndNeverOfferedAgain)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();
    fetch_and_post();
    ASSERT_EQ(posted_file(), QByteArray("300 Ann\r\n"));

    dialog.hall_of_fame().insert(1, 250, QStringLiteral("Bo"));
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();
    while_shown(true, [&] {
        EXPECT_TRUE(post_button()->isEnabled());
        post_button()->click();
    });
    settle();

    EXPECT_EQ(posted_file(), QByteArray("300 Ann\r\n250 Bo\r\n"));
    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[1].body.mid(5), QStringList{QStringLiteral("250 points  by Bo from Peru")});
    for (int showing = 0; showing < 2; ++showing) {
        while_shown(true, [] {});
        EXPECT_EQ(post_button()->text(), QStringLiteral("Post My Highscores To The Homepage!"));
        EXPECT_FALSE(post_button()->isEnabled()) << "showing " << showing;
    }
    EXPECT_EQ(received_mails(mail_folder.path()).size(), 2);
}

// A game that ends while the address question is open asks for the name with
// a dialog of its own, and the list comes up to date in the open dialog.
TEST_F(HighscoresInternet, GameEndingDuringTheAddressQuestionAsksForTheName)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    answers.expect<Tname_enter>([this](Tname_enter&) {
        QTimer::singleShot(0, &dialog, [this] { enter_hall_of_fame(500, name_dialog, dialog); });
    });
    answers.expect<Tname_enter>(&name_dialog, [](Tname_enter& asked_name) {
        EXPECT_TRUE(asked_name.edit2()->isHidden());
        asked_name.edit1()->setText(QStringLiteral("Cy"));
        asked_name.findChild<QPushButton*>(QStringLiteral("okbtn"))->click();
    });
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    while_shown(true, [&] {
        fetch();
        post_button()->click();
    });
    settle();

    EXPECT_EQ(dialog.hall_of_fame().lines().value(0), QStringLiteral("1.    500       Cy"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].caption, QStringLiteral("Your score has been successfully posted"));
    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    // The open dialog came up to date, so the new entry went along.
    EXPECT_EQ(mails[0].body.mid(5), (QStringList{QStringLiteral("500 points  by Cy from Peru"),
                                                 QStringLiteral("300 points  by Ann from Peru")}));
}

TEST_F(HighscoresInternet, PostSendsTheMailAsComposedAndRecordsTheEntries)
{
    post_ann_and_bo();

    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].sender, QStringLiteral("ann@example.org"));
    EXPECT_EQ(mails[0].recipients, (QStringList{QStringLiteral("keeper@example.org"), QStringLiteral("archive@example.org")}));
    EXPECT_EQ(header_field(mails[0], QStringLiteral("From")), QStringLiteral("ann@example.org"));
    EXPECT_EQ(header_field(mails[0], QStringLiteral("To")), QStringLiteral("keeper@example.org"));
    EXPECT_EQ(header_field(mails[0], QStringLiteral("Subject")), QStringLiteral("regular Lumbra 2.1 highscore"));
    EXPECT_EQ(mails[0].body, (QStringList{QStringLiteral("regular mode highscore"), QStringLiteral("Version: 2.51"),
                                          QStringLiteral("Color Depth: 24"),
                                          QStringLiteral("__________________________________"),
                                          QStringLiteral("ann@example.org"), QStringLiteral("300 points  by Ann from Peru"),
                                          QStringLiteral("190 points  by Bo Lee from Peru")}));
    EXPECT_EQ(posted_file(), QByteArray("300 Ann\r\n190 Bo Lee\r\n"));
    EXPECT_FALSE(post_enabled_after_post);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(told[0].caption, QStringLiteral("Your score has been successfully posted"));
    EXPECT_EQ(told[0].text, QStringLiteral("The score should be on the website within a few days"));
    EXPECT_TRUE(answers.all_answered());
}

TEST_F(HighscoresInternet, AddressAndCountryAreAskedWithTheNameDialog)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    fetch_and_post();

    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Posting Your Highscores To The Internet"));
    EXPECT_EQ(asked[0].labels, (QStringList{QStringLiteral("Lumbra needs some additional information to post"),
                                            QStringLiteral("your highscores"), QStringLiteral("What's your e-mail adress?"),
                                            QStringLiteral("Where are you from (Country)?")}));
    EXPECT_EQ(asked[0].size, QSize(369, 270 - 29));
    EXPECT_TRUE(asked[0].edit1_hidden);
    EXPECT_EQ(asked[0].edit1, QStringLiteral("d"));
}

TEST_F(HighscoresInternet, DifficultModeHasItsOwnSubjectAndFirstLine)
{
    dialog.use_mode(!dialog.regular_mode());
    ready_to_post({row(300, QStringLiteral("Ann"))});
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    while_shown(false, [&] {
        fetch();
        post_button()->click();
    });
    settle();

    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(header_field(mails[0], QStringLiteral("Subject")), QStringLiteral("diffcult Lumbra 2.1 highscore"));
    EXPECT_EQ(mails[0].body.value(0), QStringLiteral("difficult mode highscore"));
}

TEST_F(HighscoresInternet, PostedEntriesAreNeverOfferedAgain)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();
    fetch_and_post();

    while_shown(true, [] {});

    EXPECT_FALSE(post_button()->isEnabled());
    EXPECT_TRUE(dialog.posted().contains(QStringLiteral("300 Ann")));
}

TEST_F(HighscoresInternet, RefusedRecipientLeavesThePostOnOffer)
{
    ready_to_post({row(300, QStringLiteral("Ann"))}, {QStringLiteral("archive@example.org")});
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    fetch_and_post();

    expect_post_failed();
    EXPECT_TRUE(received_mails(mail_folder.path()).isEmpty());
}

TEST_F(HighscoresInternet, SilentRelayEndsInTheFailureMessage)
{
    serve_rows(falling_rows());
    reach_hall_of_fame({row(300, QStringLiteral("Ann"))});
    relay = testing_servers::start_silent_server();
    ASSERT_TRUE(relay->ready());
    use_relay(*relay, std::chrono::seconds(1));
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    fetch_and_post();

    expect_post_failed();
}

// The relay took the mail: the player is told so, with a second sentence
// about the record, and the entries are not offered again in this run.
TEST_F(HighscoresInternet, RecordThatCannotBeWrittenStillTellsThePostAndKeepsItsEntriesPosted)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    ASSERT_TRUE(QDir().mkpath(posted_record_path()));  // a folder where the record should be
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    fetch_and_post();

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(told[0].caption, QStringLiteral("Your score has been successfully posted"));
    EXPECT_EQ(told[0].text, QStringLiteral("The score should be on the website within a few days. Lumbra could not "
                                           "save its list of posted scores, so after a restart it may offer these "
                                           "scores again."));
    EXPECT_FALSE(post_enabled_after_post);
    EXPECT_EQ(received_mails(mail_folder.path()).size(), 1);
    while_shown(true, [] {});
    EXPECT_FALSE(post_button()->isEnabled());
    EXPECT_TRUE(dialog.posted().contains(QStringLiteral("300 Ann")));
}

// A player called "Data" from "OK": the body's words are not the relay's answer.
TEST_F(HighscoresInternet, SecondAttemptInTheSameShowingAfterARefusal)
{
    ready_to_post({row(300, QStringLiteral("Data"))}, {QStringLiteral("data@example.org")});
    will_type(QStringLiteral("data@example.org"), QStringLiteral("OK"));
    will_read_message();
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("OK"));
    will_read_message();

    while_shown(true, [&] {
        fetch();
        post_button()->click();
        wait_until([this] { return told.size() == 1; });
        EXPECT_TRUE(post_button()->isEnabled());
        post_button()->click();
    });
    settle();

    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].caption, QStringLiteral("Error while posting highscores"));
    EXPECT_EQ(told[1].caption, QStringLiteral("Your score has been successfully posted"));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].offered_address, QStringLiteral("data@example.org"));
    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].body.size(), 6);
    EXPECT_EQ(mails[0].body.value(5), QStringLiteral("300 points  by Data from OK"));
    EXPECT_FALSE(post_button()->isEnabled());
}

// What cannot go into the envelope safely is refused below the field, with
// the dialog open; what a relay can take goes out.
TEST_F(HighscoresInternet, AddressThatCannotBeSentIsRefusedBelowTheField)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    QStringList problems;
    answers.expect<Tname_enter>([&problems](Tname_enter& shown) {
        auto* ok = shown.findChild<QPushButton*>(QStringLiteral("okbtn"));
        for (const QString& address : {QStringLiteral("ann@example.org>\r\nRCPT TO:<x@example.org"),
                                       QStringLiteral("ann lee@example.org"), QStringLiteral("ann")}) {
            shown.edit2()->setText(address);
            shown.edit3()->setText(QStringLiteral("Peru"));
            ok->click();
            EXPECT_TRUE(shown.isVisible()) << address.toStdString();
            EXPECT_TRUE(shown.problem()->isVisible()) << address.toStdString();
            problems.append(shown.problem()->text());
        }
        shown.edit2()->setText(QStringLiteral(" ann@b\u00fccher.example "));
        EXPECT_FALSE(shown.problem()->isVisible());
        ok->click();
    });
    will_read_message();

    fetch_and_post();

    for (const QString& problem : problems)
        EXPECT_FALSE(problem.isEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].caption, QStringLiteral("Your score has been successfully posted"));
    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    // An internationalised domain goes in its ASCII form.
    EXPECT_EQ(mails[0].sender, QStringLiteral("ann@xn--bcher-kva.example"));
    EXPECT_EQ(mails[0].body.value(4), QStringLiteral("ann@b\u00fccher.example"));
}

// A name before the "@" in any script goes with SMTPUTF8 where the relay
// offers it, and is refused with a sentence that says why where it does not.
TEST_F(HighscoresInternet, AddressInAnyScriptGoesWhereTheRelayOffersSmtpUtf8)
{
    serve_rows(falling_rows());
    reach_hall_of_fame({row(300, QStringLiteral("Ann"))});
    relay = testing_servers::start_mail_relay(mail_folder.path(), {}, true);
    ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
    use_relay(*relay);
    will_type(QStringLiteral("\u0142ukasz@example.org"), QStringLiteral("Polska"));
    will_read_message();

    fetch_and_post();

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].caption, QStringLiteral("Your score has been successfully posted"));
    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].sender, QStringLiteral("\u0142ukasz@example.org"));
}

TEST_F(HighscoresInternet, AddressInAnyScriptIsRefusedWithAReasonWhereTheRelayCannotTakeIt)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    will_type(QStringLiteral("\u0142ukasz@example.org"), QStringLiteral("Polska"));
    will_read_message();

    fetch_and_post();

    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].caption, QStringLiteral("Error while posting highscores"));
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("another address"))) << told[0].text.toStdString();
    EXPECT_TRUE(received_mails(mail_folder.path()).isEmpty());
    EXPECT_TRUE(post_enabled_after_post);
}

// The player is never trapped: the close box backs out of the posting.
TEST_F(HighscoresInternet, CloseBoxBacksOutOfThePosting)
{
    ready_to_post({row(300, QStringLiteral("Ann"))});
    answers.expect<Tname_enter>([](Tname_enter& shown) {
        shown.edit2()->setText(QStringLiteral("not an address"));
        EXPECT_TRUE(shown.close());
    });

    fetch_and_post();

    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(post_enabled_after_post);
    EXPECT_TRUE(dialog.protocol_log().filter(QStringLiteral("MAIL FROM")).isEmpty());
}

// Two running copies share "posted.txt". The second, its dialog open since
// it fetched the page, mails only what the first has posted in the meantime.
struct SecondCopyCase {
    const char* name;
    QList<score> entries;       // of the second copy; the first has only Ann's
    QStringList mailed;         // the second copy's entry lines, if it mails
    QString told;
};

void PrintTo(const SecondCopyCase& second, std::ostream* out) { *out << second.name; }

class SecondRunningCopy : public HighscoresInternet, public testing::WithParamInterface<SecondCopyCase> {
protected:
    // The first copy fetches the page and posts Ann's entry while the second
    // copy's dialog stays open.
    void post_from_first_copy()
    {
        THighscores first_copy{&main_window};
        first_copy.set_internet_settings(settings);
        first_copy.hall_of_fame().insert(0, 300, QStringLiteral("Ann"));
        auto* button = first_copy.findChild<QPushButton*>(QStringLiteral("post_button"));
        QTimer::singleShot(0, &first_copy, [&] {
            button->click();
            wait_until([&] { return !first_copy.page_lines().isEmpty(); });
            button->click();
            wait_until([&] { return told.size() == 1; });
            first_copy.findChild<QPushButton*>(QStringLiteral("okbtn"))->click();
        });
        EXPECT_EQ(first_copy.show_highscores(), 1);
    }
};

TEST_P(SecondRunningCopy, MailsOnlyWhatTheFirstHasNotPosted)
{
    ready_to_post(GetParam().entries);
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();
    if (!GetParam().mailed.isEmpty())
        will_type(QStringLiteral("bo@example.org"), QStringLiteral("Chile"));
    else
        will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    will_read_message();

    while_shown(true, [&] {
        fetch();
        post_from_first_copy();
        EXPECT_TRUE(post_button()->isEnabled());
        post_button()->click();
    });
    settle();

    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), GetParam().mailed.isEmpty() ? 1 : 2);
    EXPECT_EQ(mails[0].body.mid(5), QStringList{QStringLiteral("300 points  by Ann from Peru")});
    if (mails.size() == 2)
        EXPECT_EQ(mails[1].body.mid(5), GetParam().mailed);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1].caption, QStringLiteral("Your score has been successfully posted"));
    EXPECT_EQ(told[1].text, GetParam().told);
    EXPECT_FALSE(post_button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, SecondRunningCopy,
    testing::Values(
        SecondCopyCase{"one_entry_left_to_mail",
                       {row(300, QStringLiteral("Ann")), row(250, QStringLiteral("Bo"))},
                       {QStringLiteral("250 points  by Bo from Chile")},
                       QStringLiteral("The score should be on the website within a few days")},
        SecondCopyCase{"nothing_left_to_mail",
                       {row(300, QStringLiteral("Ann"))},
                       {},
                       QStringLiteral("These scores have already been posted by another Lumbra running at the same "
                                      "time.")}),
    [](const testing::TestParamInfo<SecondCopyCase>& info) { return info.param.name; });

// The relay falls silent at a point where the mail library itself waits for
// its reply: the window keeps painting all along, and the failure is told
// within the reply limit.
struct StallCase {
    const char* name;
    const char* silent_after;
};

void PrintTo(const StallCase& stall, std::ostream* out) { *out << stall.name; }

class StallingRelay : public HighscoresInternet, public testing::WithParamInterface<StallCase> {};

TEST_P(StallingRelay, WindowKeepsPaintingAndTheFailureFollowsWithinTheReplyLimit)
{
    serve_rows(falling_rows());
    reach_hall_of_fame({row(300, QStringLiteral("Ann"))});
    relay = testing_servers::start_stalling_relay(QString::fromLatin1(GetParam().silent_after));
    ASSERT_TRUE(relay->ready()) << relay->output().toStdString();
    use_relay(*relay, std::chrono::seconds(2));
    will_type(QStringLiteral("ann@example.org"), QStringLiteral("Peru"));
    // Measured from the moment the mail is on its way until the failure is
    // told, so showing the dialogs themselves does not count.
    std::optional<testing_app::TickGaps> gaps;
    qint64 largest_gap_ms = -1;
    answers.expect<QMessageBox>([&](QMessageBox& box) {
        largest_gap_ms = gaps ? gaps->largest_ms() : -1;
        told.append({box.icon(), box.windowTitle(), box.text(), clock.elapsed()});
        box.button(QMessageBox::Ok)->click();
    });
    qint64 posted_at = 0;

    while_shown(true, [&] {
        fetch();
        posted_at = clock.elapsed();
        post_button()->click();
        gaps.emplace();
    });
    settle();

    // A window that waited on the relay itself would freeze for the whole
    // reply limit of 2 s; a busy machine delays ticks by far less. The fine
    // figure is the mail benchmark's.
    EXPECT_GE(largest_gap_ms, 0);
    EXPECT_LT(largest_gap_ms, 1500);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].caption, QStringLiteral("Error while posting highscores"));
    // Told after the 2 s reply limit, well before the built-in 15 s one.
    EXPECT_LT(told[0].at_ms - posted_at, 2000 + 8000);
    EXPECT_EQ(posted_file(), QByteArray("(none)"));
}

INSTANTIATE_TEST_SUITE_P(Relays, StallingRelay,
                         testing::Values(StallCase{"silent_after_data_command", "data"},
                                         StallCase{"silent_after_end_of_data", "end_of_data"}),
                         [](const testing::TestParamInfo<StallCase>& info) { return info.param.name; });

// --- the mail in every language -----------------------------------------------

// The translation of a language installed before a test's dialogs are made,
// as the program installs it at start; none for English ("").
class GameLanguage {
protected:
    explicit GameLanguage(const char* language)
    {
        if (*language != '\0') {
            EXPECT_TRUE(translator_.load(QStringLiteral("lumbra_") + QString::fromLatin1(language),
                                         QStringLiteral(LUMBRA_STAGE_DIR "/translations")));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    ~GameLanguage() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

class PostingInALanguage : public GameLanguage,
                           public HighscoresInternet,
                           public testing::WithParamInterface<const char*> {
protected:
    PostingInALanguage() : GameLanguage(GetParam()) {}
};

// The score keeper reads the mail by its words: a German or a Russian game
// sends the very bytes an English one sends, all but the date.
TEST_P(PostingInALanguage, SendsTheMailOfAnEnglishGameByteForByte)
{
    post_ann_and_bo();

    const auto mails = received_mails(mail_folder.path());
    ASSERT_EQ(mails.size(), 1);
    QByteArray mail = mails[0].raw;
    static const QRegularExpression english_date(
        QStringLiteral("^Date: ((Mon|Tue|Wed|Thu|Fri|Sat|Sun), )?\\d{1,2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                       "\\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}\r\n"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch date = english_date.match(QString::fromLatin1(mail));
    ASSERT_TRUE(date.hasMatch()) << mail.toStdString();
    mail.remove(date.capturedStart(), date.capturedLength());
    EXPECT_EQ(mail, QByteArray("From: ann@example.org\r\n"
                               "To: keeper@example.org\r\n"
                               "Subject: regular Lumbra 2.1 highscore\r\n"
                               "MIME-Version: 1.0\r\n"
                               "Content-Type: text/plain; charset=iso-8859-1\r\n"
                               "Content-Transfer-Encoding: quoted-printable\r\n"
                               "\r\n"
                               "regular mode highscore\r\n"
                               "Version: 2.51\r\n"
                               "Color Depth: 24\r\n"
                               "__________________________________\r\n"
                               "ann@example.org\r\n"
                               "300 points  by Ann from Peru\r\n"
                               "190 points  by Bo Lee from Peru\r\n"));
    EXPECT_EQ(posted_file(), QByteArray("300 Ann\r\n190 Bo Lee\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PostingInALanguage, testing::Values("", "de", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return *info.param == '\0' ? std::string("en") : std::string(info.param);
                         });

}  // namespace
}  // namespace lumbra
