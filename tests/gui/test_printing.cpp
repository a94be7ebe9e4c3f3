/*
 * Tests printing through the Qt platform against a print server run inside the test process, and
 * tests how the program's modules are loaded. The suite setup starts one FakePrintServer and
 * points libcups at it through the environment. Each test then sets the server's mode, prints, and
 * reads back the job requests and documents the server thread recorded under its mutex. The dialog
 * tests queue a step that waits for the modal print dialog and accepts or rejects it, while the
 * print call blocks. The module tests check that a second load returns the first object and that
 * each failure logs one line.
 */
#include "app/HandOverModule.h"
#include "platform/Log.h"
#include "platform/Modules.h"
#include "platform/PdfModule.h"
#include "platform/PrintModule.h"
#include "platform/QtPlatform.h"
#include "support/LoggedLines.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace {

// A print server on the loopback that speaks just enough IPP over HTTP for
// libcups: at most one printer, "desk", the default, which takes jobs or
// refuses them. It serves from its own thread, because libcups blocks the
// thread that prints until the server answers.
class FakePrintServer final {
public:
    // Accepts takes jobs. Refuses advertises the printer as not accepting jobs and answers job
    // operations with NotAcceptingJobs. NoPrinter answers every lookup and job operation with
    // NotFound.
    enum class Mode { Accepts, Refuses, NoPrinter };

    // Atomic because the test thread sets it while the serve thread reads it in answer and
    // printerAttributes.
    std::atomic<Mode> mode{Mode::Accepts};

    // stop joins the thread before the descriptors it polls are closed.
    ~FakePrintServer() { stop(); }

    // Starts listening on a free loopback port; 0 when that failed.
    quint16 start()
    {
        // The zeroed sockaddr_in leaves the port at 0, so bind takes any free port, and
        // getsockname reads back which one.
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // On any failure no thread is started and 0 is returned; descriptors already opened keep
        // their values for stop to close.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_listener, 8) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0
            || ::pipe2(m_wake, O_CLOEXEC) != 0)
            return 0;
        m_port = ntohs(address.sin_port);
        // Started only after the wake pipe exists, since serve polls its read end from its first
        // pass.
        m_thread = std::thread([this] { serve(); });
        return m_port;
    }

    // One byte on the wake pipe makes the blocked poll return with an event on the pipe, so serve
    // leaves its loop and closes its clients before the join. After the reset to -1 and the join,
    // a second call finds nothing to close or join.
    void stop()
    {
        if (m_thread.joinable()) {
            (void)::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_listener, m_wake[0], m_wake[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        m_listener = m_wake[0] = m_wake[1] = -1;
    }

    // The documents the printer took, and the jobs it was asked to create.
    QList<QByteArray> documents() const
    {
        // Returns a copy taken under the lock, because the serve thread appends to these lists
        // while the test reads them.
        const QMutexLocker lock(&m_mutex);
        return m_documents;
    }
    QList<QByteArray> jobRequests() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_jobRequests;
    }
    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_documents.clear();
        m_jobRequests.clear();
    }

private:
    // The operations the server answers; any other code gets OperationNotSupported.
    enum : quint16 {
        PrintJob = 0x0002,
        CreateJob = 0x0005,
        SendDocument = 0x0006,
        GetPrinterAttributes = 0x000b,
        CupsGetDefault = 0x4001,
        CupsGetPrinters = 0x4002,
    };
    enum : quint16 { Ok = 0x0000, NotFound = 0x0406, NotAcceptingJobs = 0x0506, OperationNotSupported = 0x0501 };
    // Delimiter tags open each attribute group, and value tags precede each attribute; both are
    // written as single bytes.
    enum : char { OperationGroup = 0x01, JobGroup = 0x02, EndOfAttributes = 0x03, PrinterGroup = 0x04 };
    enum : char { Integer = 0x21, Boolean = 0x22, Enum = 0x23, Uri = 0x45, Keyword = 0x44 };
    enum : char { Charset = 0x47, Language = 0x48, Name = 0x42 };

    // Encodes one attribute as its tag byte, a two-byte big-endian name length, the name, a
    // two-byte value length, and the value. For example, attribute(Name, "printer-name", "desk")
    // gives 1 + 2 + 12 + 2 + 4 = 21 bytes.
    static QByteArray attribute(char tag, const QByteArray& name, const QByteArray& value)
    {
        QByteArray out(1, tag);
        const auto appendLength = [&out](qsizetype length) {
            out += char((length >> 8) & 0xff);
            out += char(length & 0xff);
        };
        appendLength(name.size());
        out += name;
        appendLength(value.size());
        out += value;
        return out;
    }
    // Four bytes, big-endian: number(7) gives 00 00 00 07.
    static QByteArray number(qint32 value)
    {
        QByteArray out(4, '\0');
        qToBigEndian<qint32>(value, out.data());
        return out;
    }

    // The advertised URI carries this server's own port, so libcups sends its later requests back
    // here. Only Refuses sets printer-is-accepting-jobs to 0.
    QByteArray printerAttributes() const
    {
        const QByteArray uri = QByteArrayLiteral("ipp://127.0.0.1:") + QByteArray::number(m_port) + "/printers/desk";
        QByteArray group(1, PrinterGroup);
        group += attribute(Name, "printer-name", "desk");
        group += attribute(Uri, "printer-uri-supported", uri);
        group += attribute(Uri, "device-uri", "file:///dev/null");
        group += attribute(Enum, "printer-type", number(0x20000 | 0x4)); // default, black and white
        group += attribute(Enum, "printer-state", number(3)); // idle
        group += attribute(Boolean, "printer-is-accepting-jobs", QByteArray(1, mode == Mode::Refuses ? 0 : 1));
        return group;
    }

    QByteArray answer(const QByteArray& request)
    {
        // Bytes 2–3 hold the operation and bytes 4–7 the request id. handle only calls this method
        // with a body of at least 8 bytes, so both reads stay inside the request.
        const quint16 operation = qFromBigEndian<quint16>(request.constData() + 2);
        const quint32 requestId = qFromBigEndian<quint32>(request.constData() + 4);
        quint16 status = Ok;
        // Every response, including errors, opens with an operation group carrying charset and
        // language.
        QByteArray groups(1, OperationGroup);
        groups += attribute(Charset, "attributes-charset", "utf-8");
        groups += attribute(Language, "attributes-natural-language", "en");
        switch (operation) {
        case CupsGetDefault:
        case CupsGetPrinters:
        case GetPrinterAttributes:
            if (mode == Mode::NoPrinter)
                status = NotFound;
            else
                groups += printerAttributes();
            break;
        case PrintJob:
        case CreateJob:
        // PrintJob and CreateJob are counted as job requests even when refused. PrintJob and
        // SendDocument are kept as documents only when the job is accepted. So CreateJob followed
        // by SendDocument records one of each, and a refused job records one request and no
        // document.
        case SendDocument: {
            const QMutexLocker lock(&m_mutex);
            if (operation != SendDocument)
                m_jobRequests.append(request);
            if (mode != Mode::Accepts) {
                status = mode == Mode::Refuses ? NotAcceptingJobs : NotFound;
                break;
            }
            if (operation != CreateJob)
                m_documents.append(request);
            // Accepted jobs all get the same fixed job id, 7.
            groups += char(JobGroup);
            groups += attribute(Integer, "job-id", number(7));
            groups += attribute(Uri, "job-uri", "ipp://127.0.0.1/jobs/7");
            groups += attribute(Enum, "job-state", number(3));
            break;
        }
        default:
            status = OperationNotSupported;
        }
        // The response header is version 2.0, then the status, then the request id echoed back;
        // the groups and the end tag follow.
        QByteArray body;
        body += char(2);
        body += char(0);
        body += char(status >> 8);
        body += char(status & 0xff);
        body += number(qint32(requestId));
        body += groups;
        body += char(EndOfAttributes);
        return body;
    }

    // buffer holds bytes received but not yet taken off as a whole request.
    struct Connection {
        QByteArray buffer;
        bool continued = false; // "100 Continue" sent for the request under way
    };

    // Serves every connection until woken to stop; libcups keeps its
    // connections open between requests.
    void serve()
    {
        // fds is rebuilt on every pass: index 0 is the wake pipe, index 1 the listener, and
        // clients start at index 2 in map order.
        std::map<int, Connection> connections;
        for (;;) {
            std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const auto& [fd, connection] : connections)
                fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0)
                return;
            // Any event on the wake pipe ends serving.
            if (fds[0].revents)
                break;
            if (fds[1].revents & POLLIN) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                // Default-constructs an empty entry; the new client is polled from the next pass
                // on.
                if (client >= 0)
                    connections[client];
            }
            for (std::size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                char chunk[65536];
                const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
                // End of stream or a read error drops the connection and its buffered bytes.
                if (got <= 0) {
                    ::close(fds[i].fd);
                    connections.erase(fds[i].fd);
                    continue;
                }
                Connection& connection = connections[fds[i].fd];
                connection.buffer.append(chunk, got);
                const QByteArray reply = handle(connection);
                // A short or failed write drops the connection rather than trying again.
                if (!reply.isEmpty() && ::write(fds[i].fd, reply.constData(), reply.size()) != reply.size()) {
                    ::close(fds[i].fd);
                    connections.erase(fds[i].fd);
                }
            }
        }
        // Reached only on wake, so connections are closed only after stop has written to the pipe.
        for (const auto& [fd, connection] : connections)
            ::close(fd);
    }

    // Takes every complete HTTP request off the front of the connection's
    // buffer and returns what goes back for them.
    QByteArray handle(Connection& connection)
    {
        QByteArray& buffer = connection.buffer;
        QByteArray reply;
        for (;;) {
            // With no complete header yet, the replies built so far are returned and the partial
            // request stays buffered.
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return reply;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            QHash<QByteArray, QByteArray> headers;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // libcups waits for this before it sends a body; it goes once per request.
            if (headers.contains("expect") && !connection.continued) {
                reply += "HTTP/1.1 100 Continue\r\n\r\n";
                connection.continued = true;
            }
            QByteArray body;
            // consumed is the offset just past the body; the buffer is only cut once the whole
            // request is there.
            qsizetype consumed = headerEnd + 4;
            // Each chunk is a hex size line, the data, and CRLF; size 0 ends the body. For
            // example, "5\r\nhello\r\n0\r\n\r\n" takes 10 then 5 bytes and gives the body "hello".
            if (headers.value("transfer-encoding").toLower() == "chunked") {
                for (;;) {
                    const qsizetype lineEnd = buffer.indexOf("\r\n", consumed);
                    if (lineEnd < 0)
                        return reply;
                    const qsizetype size =
                        buffer.mid(consumed, lineEnd - consumed).split(';').first().trimmed().toLongLong(nullptr, 16);
                    // The chunk is incomplete. The buffer is left untouched and the whole request
                    // is parsed again on the next read; continued stops a second 100 Continue from
                    // being sent.
                    if (buffer.size() < lineEnd + 2 + size + 2)
                        return reply;
                    body += buffer.mid(lineEnd + 2, size);
                    consumed = lineEnd + 2 + size + 2;
                    if (size == 0)
                        break;
                }
            } else {
                // A missing Content-Length reads as 0, so the request is taken as having no body.
                const qsizetype length = headers.value("content-length").toLongLong();
                if (buffer.size() < consumed + length)
                    return reply;
                body = buffer.mid(consumed, length);
                consumed += length;
            }
            const bool get = lines.first().startsWith("GET ");
            buffer.remove(0, consumed);
            // Reset so the next request on this connection can get its own 100 Continue.
            connection.continued = false;

            if (get) {
                // No PPD files: the printer is described by its attributes alone.
                reply += "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
                continue;
            }
            // A body too short for an IPP header gets a 200 with an empty body.
            const QByteArray response = body.size() >= 8 ? answer(body) : QByteArray();
            reply += "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
                + QByteArray::number(response.size()) + "\r\n\r\n" + response;
        }
    }

    int m_listener = -1;
    // [0] is the read end serve polls; [1] is the write end stop writes to.
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::thread m_thread;
    // Guards m_documents and m_jobRequests, which are shared by the serve thread and the test
    // thread.
    mutable QMutex m_mutex;
    QList<QByteArray> m_documents;
    QList<QByteArray> m_jobRequests;
};

} // namespace

// The real platform printing through libcups, against a print server that
// answers as the test wants. libcups reads its server once per process, so
// every test here shares one server.
class QtPrintingTest : public testing::Test {
protected:
    // Runs once, before any test prints, because libcups reads its server only once per process. A
    // failed start aborts the suite's setup through the ASSERT.
    static void SetUpTestSuite()
    {
        s_home = std::make_unique<QTemporaryDir>();
        s_server = std::make_unique<FakePrintServer>();
        const quint16 port = s_server->start();
        ASSERT_NE(port, 0);
        // Only this server counts: no user's lpoptions, no system's client.conf.
        qputenv("HOME", s_home->path().toLocal8Bit());
        // Points libcups at the port the fake server got.
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(port));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }
    // Destroying the server stops and joins its thread.
    static void TearDownTestSuite() { s_server.reset(); }
    // Clears the recorded requests only; mode is not reset, so each test sets it.
    void SetUp() override { s_server->clear(); }

    // Returns printDocument's result; the server's lists show what actually arrived.
    static bool print()
    {
        platform::QtPlatform platform(QStringLiteral("Corvalen"));
        QTextDocument document;
        document.setPlainText(QStringLiteral("Name: Ann\n\n\nReport Generated By the test"));
        return platform.printDocument(document);
    }

    static std::unique_ptr<QTemporaryDir> s_home;
    static std::unique_ptr<FakePrintServer> s_server;
};

std::unique_ptr<QTemporaryDir> QtPrintingTest::s_home;
std::unique_ptr<FakePrintServer> QtPrintingTest::s_server;

TEST_F(QtPrintingTest, APrinterThatTakesTheJobGetsTheLaidOutPages)
{
    s_server->mode = FakePrintServer::Mode::Accepts;
    EXPECT_TRUE(print());
    // One job, titled with the program's name; its document is the PDF the
    // pages were laid out into, after the request's attributes.
    const QList<QByteArray> jobs = s_server->jobRequests();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs.front().contains("Corvalen"));
    const QList<QByteArray> documents = s_server->documents();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_TRUE(documents.front().contains("%PDF-"));
    EXPECT_TRUE(documents.front().trimmed().endsWith("%%EOF"));
}

// Refused: the job request reaches the server and is recorded, but no document is kept. No
// printer: the case expects no job request at all, since every lookup is answered NotFound.
TEST_F(QtPrintingTest, NothingPrintedIsReportedAsFalse)
{
    struct Case {
        const char* name;
        FakePrintServer::Mode mode;
        int jobRequests;
    };
    for (const Case& c : {Case{"printer refuses the job", FakePrintServer::Mode::Refuses, 1},
                          Case{"no printer at all", FakePrintServer::Mode::NoPrinter, 0}}) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for both cases, so each case clears the previous case's records itself.
        s_server->clear();
        s_server->mode = c.mode;
        EXPECT_FALSE(print());
        EXPECT_EQ(s_server->jobRequests().size(), c.jobRequests);
        EXPECT_TRUE(s_server->documents().isEmpty());
    }
}

namespace {

// Runs the step on the print dialog once it is up; the step must close it.
void whenPrintDialog(std::function<void(QPrintDialog&)> step)
{
    // The zero timer fires from the event loop that runs while the print call blocks. qWaitFor
    // then polls for the active modal widget being a QPrintDialog, for up to 10000 ms.
    QTimer::singleShot(0, [step = std::move(step)] {
        QPrintDialog* dialog = nullptr;
        const bool up = QTest::qWaitFor(
            [&dialog] {
                dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            },
            10000);
        ASSERT_TRUE(up && dialog) << "no print dialog came up";
        step(*dialog);
    });
}

// Asks for landscape, so the dialog test can check that the dialog's printer was preset to it.
platform::PrintResult printWithDialog(QWidget* parent)
{
    platform::QtPlatform platform(QStringLiteral("Corvalen"));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Ann\tBob\nTeam Reading"));
    return platform.printDocumentWithDialog(document, platform::PageOrientation::Landscape, parent);
}

} // namespace

// The team's Print: the standard dialog over the window, the default printer
// chosen and landscape preset; what the user accepts goes to that printer.
TEST_F(QtPrintingTest, TheDialogOffersThePrinterInLandscapeAndPrintsWhatTheUserAccepts)
{
    s_server->mode = FakePrintServer::Mode::Accepts;
    // Shown so it can serve as the dialog's parent; the test checks parentWidget against it.
    QWidget window;
    window.show();
    QString printerName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QWidget* parent = nullptr;
    whenPrintDialog([&](QPrintDialog& dialog) {
        printerName = dialog.printer()->printerName();
        orientation = dialog.printer()->pageLayout().orientation();
        parent = dialog.parentWidget();
        dialog.accept();
    });
    EXPECT_EQ(printWithDialog(&window), platform::PrintResult::Printed);
    EXPECT_EQ(printerName, QStringLiteral("desk"));
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(parent, &window);
    const QList<QByteArray> jobs = s_server->jobRequests();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs.front().contains("Corvalen"));
    ASSERT_EQ(s_server->documents().size(), 1);
    EXPECT_TRUE(s_server->documents().front().contains("%PDF-"));
}

// A rejected dialog must give Cancelled and send no request to the server.
TEST_F(QtPrintingTest, ClosingTheDialogPrintsNothing)
{
    s_server->mode = FakePrintServer::Mode::Accepts;
    whenPrintDialog([](QPrintDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(printWithDialog(nullptr), platform::PrintResult::Cancelled);
    EXPECT_TRUE(s_server->jobRequests().isEmpty());
    EXPECT_TRUE(s_server->documents().isEmpty());
}

// The program's modules as it finds them: this test is built beside the
// program, as the modules are.
TEST(Modules, LoadOnceOrSayWhyNot)
{
    struct Case {
        const char* fileName;
        bool exists;
    };
    for (const Case& c : {Case{"libcorvalen_print.so", true}, Case{"libcorvalen_handover.so", true},
                          Case{"libcorvalen_pdf.so", true}, Case{"libcorvalen_absent.so", false}}) {
        SCOPED_TRACE(c.fileName);
        const LoggedLines log;
        // The category passed in decides the prefix that the absent case checks on each log line.
        QObject* first = platform::loadModule(c.fileName, lcPrint());
        // For a module that exists, the second call must return the same object and log nothing.
        QObject* again = platform::loadModule(c.fileName, lcPrint());
        if (c.exists) {
            ASSERT_NE(first, nullptr) << log.lines().join(u'\n').toStdString();
            EXPECT_EQ(again, first) << "loaded once";
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(again, nullptr);
            // Every attempt says why, under the caller's category.
            ASSERT_EQ(log.lines().size(), 2);
            for (const QString& line : log.lines()) {
                EXPECT_TRUE(line.startsWith(QStringLiteral("corvalen.print: "))) << line.toStdString();
                EXPECT_TRUE(line.contains(QLatin1String(c.fileName))) << line.toStdString();
            }
        }
    }
}

// Each module offers its own interface and no other: a module built against
// another version of an interface is refused before anything in it is called.
TEST(Modules, OfferOnlyTheInterfaceTheyWereBuiltFor)
{
    const LoggedLines log;
    // Asking each library for its own interface succeeds with no log line.
    EXPECT_NE(platform::loadModule<platform::PrintModule>("libcorvalen_print.so", lcPrint()), nullptr);
    EXPECT_NE(platform::loadModule<HandOverModule>("libcorvalen_handover.so", lcPrint()), nullptr);
    EXPECT_NE(platform::loadModule<platform::PdfModule>("libcorvalen_pdf.so", lcPrint()), nullptr);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();

    // The print library asked for the hand-over interface gives nullptr and exactly one line
    // naming the IID it lacks.
    EXPECT_EQ(platform::loadModule<HandOverModule>("libcorvalen_print.so", lcPrint()), nullptr);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().front(), QStringLiteral("corvalen.print: the module libcorvalen_print.so does not offer "
                                                  CORVALEN_HAND_OVER_MODULE_IID));
}
