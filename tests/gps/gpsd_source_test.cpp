// SPDX-License-Identifier: GPL-3.0-or-later
// The GPS through gpsd's socket, against a gpsd scripted here on the loopback: the fix it
// answers with, however its lines come; nothing when it has no fix, sends what is not
// gpsd's, or closes; the reports that waited thrown away; one connection kept from call to
// call and made again once gpsd drops it. And with no gpsd: nothing, within the bound.
#include "gps/gpsd_source.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gpsd_reports.h"

namespace {

using namespace std::chrono;

const std::string WATCH(GPSD_WATCH_REQUEST.substr(0, GPSD_WATCH_REQUEST.size() - 1));
const std::string POLL(GPSD_POLL_REQUEST.substr(0, GPSD_POLL_REQUEST.size() - 1));

const std::string BANNER =
    "{\"class\":\"VERSION\",\"release\":\"3.22\",\"rev\":\"3.22\",\"proto_major\":3,"
    "\"proto_minor\":14}\r\n"
    "{\"class\":\"DEVICES\",\"devices\":[{\"class\":\"DEVICE\",\"path\":\"/dev/ttyUSB0\"}]}\r\n"
    "{\"class\":\"WATCH\",\"enable\":true,\"json\":true}\r\n";

std::string tpv(const char* time, double lat_deg, double lon_deg) {
  return "{\"class\":\"TPV\",\"device\":\"/dev/ttyUSB0\",\"mode\":3,\"time\":\"" +
         std::string(time) + "\",\"lat\":" + std::to_string(lat_deg) +
         ",\"lon\":" + std::to_string(lon_deg) + "}";
}

std::string poll_answer(const std::string& tpvs) {
  return "{\"class\":\"POLL\",\"time\":\"2026-12-24T17:30:06.010Z\",\"active\":1,\"tpv\":[" + tpvs +
         "],\"sky\":[]}\r\n";
}

const std::string FIX_TPV = tpv("2026-12-24T17:30:05.000Z", -33.5, -18.25);
const std::string NO_FIX_POLL = poll_answer("{\"class\":\"TPV\",\"mode\":1}");
const std::string NO_RECEIVER_POLL =
    "{\"class\":\"POLL\",\"time\":\"2026-12-24T17:30:06.010Z\",\"active\":0,\"tpv\":[]}\r\n";
const UtcTime FIX_UTC = sys_days{year{2026} / December / 24} + hours{17} + minutes{30} + seconds{5};

// A socket of the loopback listening at a free port, never accepting.
int listening_socket() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 4) != 0) {
    throw std::runtime_error("cannot listen on the loopback");
  }
  return fd;
}

std::uint16_t port_of(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

GpsdAddress loopback(std::uint16_t port) {
  return {"127.0.0.1", port};
}

// What the scripted gpsd writes for a request: pieces written one after another, a few
// milliseconds apart, so a line can arrive in parts.
using Answer = std::vector<std::string>;
using Script = std::function<Answer(const std::string& request, int connection)>;

// A gpsd on the loopback that answers each request line as its script says. It takes one
// client at a time (a new one replaces the last) and counts connections and requests.
class ScriptedGpsd {
 public:
  explicit ScriptedGpsd(Script script)
      : script_(std::move(script)), listener_(listening_socket()), thread_([this] { serve(); }) {}
  ScriptedGpsd(const ScriptedGpsd&) = delete;
  ScriptedGpsd& operator=(const ScriptedGpsd&) = delete;
  ~ScriptedGpsd() {
    stop_ = true;
    thread_.join();
    close_client();
    ::close(listener_);
  }

  GpsdAddress address() const { return loopback(port_of(listener_)); }

  // Writes bytes to the client now, unasked (a report streamed while nobody reads).
  void send(const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    write_all(bytes);
  }

  // Ends the connection, as gpsd does with a client that reads too slowly.
  void close_client() {
    const std::lock_guard lock(mutex_);
    if (client_ >= 0) ::close(client_);
    client_ = -1;
  }

  int connections() const { return connections_; }
  std::vector<std::string> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void write_all(const std::string& bytes) {
    if (client_ >= 0) (void)::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  void serve() {
    std::string pending;
    while (!stop_) {
      int client = -1;
      {
        const std::lock_guard lock(mutex_);
        client = client_;
      }
      std::vector<pollfd> fds = {{listener_, POLLIN, 0}};
      if (client >= 0) fds.push_back({client, POLLIN, 0});
      if (::poll(fds.data(), fds.size(), 10) <= 0) continue;
      if ((fds[0].revents & POLLIN) != 0) {
        const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        close_client();
        const std::lock_guard lock(mutex_);
        client_ = accepted;
        ++connections_;
        pending.clear();
        continue;
      }
      if (fds.size() < 2 || (fds[1].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[1024];
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) {
        close_client();
        continue;
      }
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t lf = pending.find('\n'); lf != std::string::npos; lf = pending.find('\n')) {
        const std::string request = pending.substr(0, lf);
        pending.erase(0, lf + 1);
        int connection = 0;
        {
          const std::lock_guard lock(mutex_);
          requests_.push_back(request);
          connection = connections_;
        }
        for (const std::string& piece : script_(request, connection)) {
          send(piece);
          std::this_thread::sleep_for(milliseconds{3});
        }
      }
    }
  }

  Script script_;
  int listener_;
  mutable std::mutex mutex_;
  int client_ = -1;
  std::atomic<int> connections_ = 0;
  std::vector<std::string> requests_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

void expect_the_fix(const std::optional<GpsFix>& fix, UtcTime utc, double lat_deg, double lon_deg) {
  ASSERT_TRUE(fix);
  EXPECT_EQ(fix->utc, utc);
  EXPECT_EQ(fix->lat_deg, lat_deg);
  EXPECT_EQ(fix->lon_deg, lon_deg);
}

TEST(AGpsdSource, ReadsTheFixGpsdAnswersWithHoweverItsLinesArrive) {
  const std::string answer = BANNER + poll_answer(FIX_TPV);
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request != WATCH) return {};
    return {answer.substr(0, 7), answer.substr(7, 150), answer.substr(157, 61), answer.substr(218)};
  });
  GpsdSource source(gpsd.address());
  expect_the_fix(source.current_fix(), FIX_UTC, -33.5, -18.25);
  EXPECT_EQ(gpsd.requests(), std::vector<std::string>{WATCH});
}

TEST(AGpsdSource, ReadsPastALineLongerThanGpsdEverSends) {
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request != WATCH) return {};
    return {BANNER, std::string(3 * GPSD_REPORT_MAX_BYTES, '{'), "\r\n", poll_answer(FIX_TPV)};
  });
  GpsdSource source(gpsd.address());
  expect_the_fix(source.current_fix(), FIX_UTC, -33.5, -18.25);
}

TEST(AGpsdSource, SaysNothingWhenTheReceiverHasNoFix) {
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request != WATCH) return {};
    return {BANNER + NO_FIX_POLL, FIX_TPV + "\r\n"};  // a fix after the answer is too late
  });
  GpsdSource source(gpsd.address());
  EXPECT_FALSE(source.current_fix());
}

TEST(AGpsdSource, SaysNothingOfWhatIsNotGpsds) {
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request != WATCH) return {};
    return {std::string("\x00\x01\xff\x1b[2J\r\n", 9),
            "$GPRMC,173000.00,A,3351.2000,S,01825.4000,W,10.0,45.0,241226,,,A*59\r\n",
            "HTTP/1.1 400 Bad Request\r\n", "{\"class\":\"TPV\",\"mode\":3,\"lat\":1e999,"};
  });
  GpsdSource source(gpsd.address());
  EXPECT_FALSE(source.current_fix());
}

TEST(AGpsdSource, ThrowsAwayTheReportsThatWaitedAndAsksAgain) {
  const std::string fresh = tpv("2026-12-24T17:31:00.000Z", -33.25, -18.5);
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request == WATCH) return {BANNER + NO_RECEIVER_POLL};
    if (request == POLL) return {poll_answer(fresh)};
    return {};
  });
  GpsdSource source(gpsd.address());
  EXPECT_FALSE(source.current_fix());              // the receiver is opened only now
  gpsd.send(FIX_TPV + "\r\n" + FIX_TPV + "\r\n");  // streamed while nobody asked
  std::this_thread::sleep_for(milliseconds{50});
  expect_the_fix(source.current_fix(), FIX_UTC + seconds{55}, -33.25, -18.5);
  EXPECT_EQ(gpsd.requests(), (std::vector<std::string>{WATCH, POLL}));
  EXPECT_EQ(gpsd.connections(), 1);
}

TEST(AGpsdSource, KeepsOneConnectionFromCallToCall) {
  ScriptedGpsd gpsd([&](const std::string& request, int) -> Answer {
    if (request == WATCH) return {BANNER + poll_answer(FIX_TPV)};
    if (request == POLL) return {poll_answer(FIX_TPV)};
    return {};
  });
  GpsdSource source(gpsd.address());
  for (int call = 0; call < 3; ++call) expect_the_fix(source.current_fix(), FIX_UTC, -33.5, -18.25);
  EXPECT_EQ(gpsd.connections(), 1);
  EXPECT_EQ(gpsd.requests(), (std::vector<std::string>{WATCH, POLL, POLL}));
}

TEST(AGpsdSource, ConnectsAgainOnceGpsdHasClosedTheConnection) {
  ScriptedGpsd gpsd([&](const std::string& request, int connection) -> Answer {
    if (request != WATCH) return {};
    return {BANNER + (connection == 1 ? NO_FIX_POLL : poll_answer(FIX_TPV))};
  });
  GpsdSource source(gpsd.address());
  EXPECT_FALSE(source.current_fix());
  gpsd.close_client();
  std::this_thread::sleep_for(milliseconds{20});
  expect_the_fix(source.current_fix(), FIX_UTC, -33.5, -18.25);
  EXPECT_EQ(gpsd.connections(), 2);
}

TEST(AGpsdSource, SaysNothingWhenGpsdClosesBeforeAnswering) {
  ScriptedGpsd gpsd([&](const std::string&, int) -> Answer { return {}; });
  GpsdSource source(gpsd.address());
  std::thread closer([&] {
    std::this_thread::sleep_for(milliseconds{30});
    gpsd.close_client();
  });
  EXPECT_FALSE(source.current_fix());
  closer.join();
}

// With no gpsd: nothing, and within the bound (the time is the benchmarks' to measure).
TEST(WithoutGpsd, NothingListeningGivesNothing) {
  const int fd = listening_socket();
  const std::uint16_t port = port_of(fd);
  ::close(fd);  // the port is free again, and nothing listens there
  GpsdSource source(loopback(port));
  EXPECT_FALSE(source.current_fix());
  EXPECT_FALSE(source.current_fix());
}

TEST(WithoutGpsd, APortThatNeverAnswersGivesNothing) {
  const int fd = listening_socket();  // the connection is made, and nothing is ever said
  GpsdSource source(loopback(port_of(fd)));
  EXPECT_FALSE(source.current_fix());
  ::close(fd);
}

TEST(WithoutGpsd, AnAddressThatCannotBeReachedGivesNothing) {
  GpsdSource source({"192.0.2.1", GPSD_DEFAULT_PORT});  // TEST-NET-1: never routed
  EXPECT_FALSE(source.current_fix());
}

}  // namespace
