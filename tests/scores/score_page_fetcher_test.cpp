// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_page_fetcher.h"

#include "event_watch.h"
#include "local_server.h"
#include "qstring_printing.h"
#include "tick_gaps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

using testing_servers::LocalServer;

// The fixture serves files from site_ through a local web server, and the fetcher stores what it
// receives in stored_.
class ScorePageFetcherTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each folder can fail to be created; asserting here stops the test before anything is
        // written to a folder that does not exist.
        ASSERT_TRUE(site_.isValid() && stored_.isValid());
        fetcher_.set_folder(stored_.path());
        // Connected before any fetch, so log_ holds every line the fetcher logs, in the order they
        // were logged.
        QObject::connect(&fetcher_, &ScorePageFetcher::log, [this](const QString& line) { log_.append(line); });
    }

    void put_on_site(const QString& name, const QByteArray& content) { write(site_.filePath(name), content); }
    void put_stored(const QString& name, const QByteArray& content) { write(stored_.filePath(name), content); }
    QByteArray stored(const QString& name) const
    {
        QFile file(stored_.filePath(name));
        // A file that cannot be opened reads as "(missing)", which tells an absent file apart from
        // an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Starts a fetch and lets the event loop run until its result is in.
    PageFetchResult fetch(const QUrl& url)
    {
        PageFetchResult result;
        QEventLoop loop;
        // With the loop as the context object, the connection goes when the loop goes out of
        // scope, so a later fetch in the same test cannot write to this call's result.
        QObject::connect(&fetcher_, &ScorePageFetcher::fetched, &loop, [&](const PageFetchResult& fetched) {
            result = fetched;
            loop.quit();
        });
        // The second argument names the file the page is stored under, whatever the URL or any
        // redirect names.
        EXPECT_TRUE(fetcher_.fetch(url, QStringLiteral("regular_scores.htm")));
        // exec returns only after the fetched signal quits the loop; the fetch runs on this
        // thread's event loop meanwhile.
        loop.exec();
        return result;
    }

    QTemporaryDir site_;
    QTemporaryDir stored_;
    ScorePageFetcher fetcher_;
    QStringList log_;
};

TEST_F(ScorePageFetcherTest, FetchesStoresAndLogsThePage)
{
    // CRLF line ends and the UTF-8 bytes of a name beyond ASCII: the result lines must lose the CR
    // and LF and decode the name, while the stored copy keeps the bytes as they came.
    const QByteArray page = "<HTML>\r\n<!-- first row -->\r\nJ\xc3\xbcrgen\r\n";
    put_on_site(QStringLiteral("regular.htm"), page);
    const auto server = testing_servers::start_web_server(site_.path());
    ASSERT_TRUE(server->ready()) << server->output().toStdString();
    // The network stack starts with the first fetch, not with the high-score
    // dialog that the program makes at its start.
    EXPECT_TRUE(fetcher_.findChildren<QNetworkAccessManager*>().isEmpty());

    // The query string is not part of the stored name, which stays the one given to fetch.
    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("regular.htm?mode=1"))));

    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::fetched);
    EXPECT_EQ(result.page_lines, (QStringList{QStringLiteral("<HTML>"), QStringLiteral("<!-- first row -->"),
                                              QStringLiteral("Jürgen")}));
    EXPECT_EQ(stored(QStringLiteral("regular_scores.htm")), page);
    ASSERT_GE(log_.size(), 3);
    // The first two log lines come in a fixed order: the request's error code, 0 on success, then
    // the HTTP status.
    EXPECT_EQ(log_[0], QStringLiteral("RequestDone Error = 0"));
    EXPECT_EQ(log_[1], QStringLiteral("StatusCode = 200"));
    // Response headers are logged with a "hdr>" prefix in no order that is checked, so the test
    // only searches for one of them.
    EXPECT_TRUE(log_.contains(QStringLiteral("hdr>Content-Length: %1").arg(page.size()))) << log_.join(u'\n').toStdString();
}

TEST_F(ScorePageFetcherTest, EmptyPageReplacesTheEarlierCopyAndLoadsNothing)
{
    put_on_site(QStringLiteral("regular.htm"), QByteArray());
    put_stored(QStringLiteral("regular_scores.htm"), "an earlier fetch");
    const auto server = testing_servers::start_web_server(site_.path());
    ASSERT_TRUE(server->ready());

    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("regular.htm"))));

    // An empty body still counts as fetched: it replaces the stored copy with an empty file and
    // yields no lines.
    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::fetched);
    EXPECT_TRUE(result.page_lines.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("regular_scores.htm")), QByteArray());
}

// Anyone on the path of a plain HTTP request can redirect it: the name the
// page arrives under never chooses the file it is stored in.
TEST_F(ScorePageFetcherTest, RedirectedPageNeverReplacesTheRecordOfPostedEntries)
{
    const QByteArray page = "<HTML>\r\n<!-- first row -->\r\n";
    put_on_site(QStringLiteral("posted.txt"), page);
    put_stored(QStringLiteral("posted.txt"), "1250 Vex\r\n");
    const auto server = testing_servers::start_redirecting_web_server(site_.path());
    ASSERT_TRUE(server->ready()) << server->output().toStdString();

    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("redirect/posted.txt"))));

    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::fetched);
    // Two lines show that the page behind the redirect was read.
    EXPECT_EQ(result.page_lines.size(), 2);
    // The stored file that shares the redirect target's name keeps its earlier content.
    EXPECT_EQ(stored(QStringLiteral("posted.txt")), QByteArray("1250 Vex\r\n"));
    // The page goes to the name given to fetch instead.
    EXPECT_EQ(stored(QStringLiteral("regular_scores.htm")), page);
}

TEST_F(ScorePageFetcherTest, MissingPageFailsWithItsStatus)
{
    put_stored(QStringLiteral("regular_scores.htm"), "an earlier fetch");
    const auto server = testing_servers::start_web_server(site_.path());
    ASSERT_TRUE(server->ready());

    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("regular.htm"))));

    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::failed);
    EXPECT_TRUE(result.page_lines.isEmpty());
    // A failed fetch leaves the earlier stored copy as it was.
    EXPECT_EQ(stored(QStringLiteral("regular_scores.htm")), QByteArray("an earlier fetch"));
    // A failure logs exactly four lines: a nonzero error code, the failure line, the status and
    // the reason; the blanks pad "StatusCode" to line up with "ReasonPhrase".
    ASSERT_EQ(log_.size(), 4);
    EXPECT_TRUE(log_[0].startsWith(QStringLiteral("RequestDone Error = ")));
    EXPECT_NE(log_[0], QStringLiteral("RequestDone Error = 0"));
    EXPECT_EQ(log_[1], QStringLiteral("GET Failed !"));
    EXPECT_EQ(log_[2], QStringLiteral("StatusCode   = 404"));
    EXPECT_EQ(log_[3], QStringLiteral("ReasonPhrase = File not found"));
}

TEST_F(ScorePageFetcherTest, RefusedConnectionFails)
{
    // No server listens on this port, so the connection is refused.
    const quint16 nobody = testing_servers::free_port();

    const PageFetchResult result = fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/regular.htm").arg(nobody)));

    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::failed);
    ASSERT_EQ(log_.size(), 4);
    EXPECT_EQ(log_[1], QStringLiteral("GET Failed !"));
    // Status 0, because no HTTP answer arrived at all.
    EXPECT_EQ(log_[2], QStringLiteral("StatusCode   = 0"));
    // The reason line carries the network error's own text, which mentions the refusal.
    EXPECT_TRUE(log_[3].contains(QStringLiteral("refused"))) << log_[3].toStdString();
}

TEST_F(ScorePageFetcherTest, SilentServerTimesOutWhileEventsGoOn)
{
    // The server accepts the connection but never answers, so only the fetcher's time limit can
    // end the request.
    const auto server = testing_servers::start_silent_server();
    ASSERT_TRUE(server->ready());
    fetcher_.set_time_limit(std::chrono::milliseconds(800));
    const testing_app::EventWatch watch;

    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("regular.htm"))));

    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::failed);
    // The limit is 800 ms; 5000 ms leaves room for a slow machine while still failing a fetch that
    // waits for the network's own timeouts.
    EXPECT_LT(watch.elapsed_ms(), 5000);
    EXPECT_GE(watch.ticks(), 5);  // the game's timers keep running during a fetch
    ASSERT_EQ(log_.size(), 4);
    EXPECT_EQ(log_[1], QStringLiteral("GET Failed !"));
    EXPECT_EQ(log_[3], QStringLiteral("ReasonPhrase = The server did not answer in time"));
}

// The peak of the process's resident memory starts afresh from now.
void reset_peak_memory()
{
    // On Linux, writing 5 to clear_refs resets the peak resident memory of the process; where the
    // file cannot be opened, nothing is reset.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The peak of the process's resident memory, in bytes.
qint64 peak_memory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // peak_memory returns -1 when the status file cannot be read; before and after both read -1
    // then, so their difference is 0.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Anyone on the path can serve the page: one that never ends is dropped
// after 1 MiB, holding little memory, while the window goes on painting.
TEST_F(ScorePageFetcherTest, EndlessPageIsDroppedEarlyWhileEventsGoOn)
{
    const auto server = testing_servers::start_endless_web_server();
    ASSERT_TRUE(server->ready()) << server->output().toStdString();
    // A 10-second limit cannot end the fetch within the 5-second bound below, so only the size cap
    // can stop it in time.
    fetcher_.set_time_limit(std::chrono::seconds(10));
    reset_peak_memory();
    const qint64 memory_before = peak_memory();
    testing_app::TickGaps gaps;
    QElapsedTimer clock;
    clock.start();

    const PageFetchResult result = fetch(QUrl(server->url(QStringLiteral("regular.htm"))));

    // Neither fetched nor failed: the oversized page has its own outcome, and it yields no lines.
    EXPECT_EQ(result.outcome, PageFetchResult::Outcome::too_large);
    EXPECT_TRUE(result.page_lines.isEmpty());
    EXPECT_LT(clock.elapsed(), 5000);
    // A fetch that held the window would hold it until the page is dropped;
    // a busy machine delays ticks by far less. The fine figure is the
    // fetcher benchmark's.
    EXPECT_LT(gaps.largest_ms(), 1000);
    // Peak memory may grow by less than 100 MiB, which leaves plenty of room above the 1 MiB cap.
    EXPECT_LT(peak_memory() - memory_before, 100 * 1024 * 1024);
    // A dropped page writes nothing, not even an empty file.
    EXPECT_EQ(stored(QStringLiteral("regular_scores.htm")), QByteArray("(missing)"));
}

TEST(FetchFailureLines, TellThePlayerWhatToDo)
{
    // The failure text is four lines, and its last line is fixed.
    EXPECT_EQ(fetch_failure_lines().size(), 4);
    EXPECT_EQ(fetch_failure_lines().last(), QStringLiteral("Lumbra after getting online."));
}

}  // namespace
}  // namespace lumbra
