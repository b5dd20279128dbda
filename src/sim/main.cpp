// zq4m-radio-sim: a simulated ZQ-4M on a pseudo-terminal, for trying the program and the
// command-line tool without a radio. The first line of standard output is the device to open.
//
//   zq4m-radio-sim send (--rdf FILE | --image FILE) [faults]   a radio sending its image
//   zq4m-radio-sim receive --out FILE [faults]                 a radio taking one
//
// The line is modelled as the single-wire clone cable: one byte at a time in either direction,
// 11 bits per byte at 9600 baud (--fast drops the pacing), and every byte the program sends comes
// back to it as an echo (--no-echo: a cable that passes nothing back; --lossy-echo: one that loses
// and changes bytes of the echo). The radio starts its part when the program clears its receive
// queue (which the program does when its transfer dialog starts); a restart after a failed attempt
// runs without the faults. The simulator serves one transfer and exits, 0 when it completed, or
// after 10 seconds of silence.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/document/atomic_file.h"
#include "core/document/file_read.h"
#include "core/link/radio_sim.h"
#include "core/model/radio_data_file.h"
#include "version_info.h"

namespace {

using Clock = std::chrono::steady_clock;
using zq4::link::RadioSim;
using zq4::link::SimFaults;

constexpr auto kByteTime = std::chrono::nanoseconds(11'000'000'000LL / 9600);
constexpr auto kSilenceLimit = std::chrono::seconds(10);

struct Options {
  bool sending = false;
  std::string rdf, image, out;
  SimFaults faults;
  bool fast = false;
  long delayMs = 100;
};

const char* const kUsage =
    "usage: zq4m-radio-sim send (--rdf FILE | --image FILE) [faults] [--fast] [--delay MS]\n"
    "       zq4m-radio-sim receive --out FILE [faults] [--fast]\n"
    "       zq4m-radio-sim --help | --version\n"
    "faults: --noise N  --bad-checksum  --stop-after BYTES  --nak  --no-ack\n"
    "line:   --no-echo  --lossy-echo\n";

int Usage(const char* problem) {
  if (problem)
    std::fprintf(stderr, "zq4m-radio-sim: %s\n", problem);
  std::fputs(kUsage, stderr);
  return 2;
}

bool ParseNumber(const char* text, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && value >= 0;
}

// The line between the program (the master side of the pseudo-terminal) and the radio.
class Wire {
 public:
  Wire(int master, RadioSim& radio, const Options& options)
      : master_(master), radio_(radio), options_(options) {}

  int Run();

 private:
  void ReadProgram();
  void Deliver(Clock::time_point now);
  void StartRadio();
  void Flush();

  int master_;
  RadioSim& radio_;
  const Options& options_;
  std::deque<std::uint8_t> fromProgram_;  // written by the program, not yet on the wire
  struct InFlight {
    std::uint8_t byte;
    bool fromProgram;
  };
  std::optional<InFlight> inFlight_;
  Clock::time_point wireFree_{};
  std::vector<std::uint8_t> toProgram_;  // delivered, to be written to the master
  Clock::time_point lastActivity_ = Clock::now();
  std::optional<Clock::time_point> startAt_;
  bool engaged_ = false;  // the radio took part in a transfer since its last start
  bool started_ = false;
};

void Wire::StartRadio() {
  if (started_ && engaged_)
    radio_.Faults() = {};  // a retry: the trouble is gone
  radio_.Start();
  started_ = true;
  engaged_ = false;
}

void Wire::ReadProgram() {
  std::uint8_t buf[4096];
  ssize_t n = ::read(master_, buf, sizeof buf);
  if (n <= 0)
    return;
  lastActivity_ = Clock::now();
  if (buf[0] != TIOCPKT_DATA) {
    // The program cleared its receive queue: a transfer dialog starts (or starts again).
    if (buf[0] & TIOCPKT_FLUSHREAD) {
      bool busy =
          radio_.phase() != RadioSim::Phase::Idle && radio_.phase() != RadioSim::Phase::Completed;
      if (!started_ || (busy && engaged_) || radio_.phase() == RadioSim::Phase::Failed) {
        if (options_.sending) {
          startAt_ = Clock::now() + std::chrono::milliseconds(options_.delayMs);
        } else {
          StartRadio();
        }
      }
    }
    return;
  }
  fromProgram_.insert(fromProgram_.end(), buf + 1, buf + n);
}

void Wire::Deliver(Clock::time_point now) {
  for (;;) {
    if (inFlight_) {
      if (!options_.fast && now < wireFree_)
        return;
      InFlight b = *inFlight_;
      inFlight_.reset();
      if (b.fromProgram) {
        // A sending radio hears only acknowledgements and the abort byte from the program.
        if (options_.sending && b.byte == 0xFF)
          std::fprintf(stderr, "zq4m-radio-sim: the program sent the abort byte\n");
        std::uint8_t onWire = radio_.OnWire(b.byte);
        if (std::optional<std::uint8_t> back = radio_.Echo(onWire))
          toProgram_.push_back(*back);
        const RadioSim::Phase before = radio_.phase();
        radio_.Hear(onWire);
        if (options_.sending && before == RadioSim::Phase::Header &&
            radio_.phase() == RadioSim::Phase::Block0)
          std::fprintf(stderr, "zq4m-radio-sim: the program acknowledged the header\n");
      } else {
        toProgram_.push_back(b.byte);
      }
      engaged_ = true;
      lastActivity_ = now;
    }
    if (!fromProgram_.empty()) {
      inFlight_ = InFlight{fromProgram_.front(), true};
      fromProgram_.pop_front();
    } else if (radio_.HasOutput()) {
      inFlight_ = InFlight{radio_.PopOutput(), false};
    } else {
      return;
    }
    // An idle line starts the byte now; a busy one right after the previous byte.
    wireFree_ = std::max(wireFree_, now - kByteTime) + kByteTime;
  }
}

void Wire::Flush() {
  std::size_t done = 0;
  while (done < toProgram_.size()) {
    ssize_t n = ::write(master_, toProgram_.data() + done, toProgram_.size() - done);
    if (n <= 0)
      break;  // nobody listening: the bytes are lost on the line
    done += static_cast<std::size_t>(n);
  }
  toProgram_.clear();
}

int Wire::Run() {
  if (!options_.sending)
    StartRadio();  // a receiving radio simply waits for the header
  for (;;) {
    auto now = Clock::now();
    if (startAt_ && now >= *startAt_) {
      startAt_.reset();
      StartRadio();
    }
    Deliver(now);
    Flush();
    if (radio_.Completed() && !inFlight_ && fromProgram_.empty())
      return 0;
    if (now - lastActivity_ > kSilenceLimit)
      return 1;

    // Sleep until the next byte is due, the radio's start, or the program writes.
    auto wake = now + std::chrono::milliseconds(200);
    if (inFlight_)
      wake = std::min(wake, wireFree_);
    if (startAt_)
      wake = std::min(wake, *startAt_);
    auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(wake - now);
    if (wait.count() < 0)
      wait = {};
    timespec ts{static_cast<time_t>(wait.count() / 1'000'000'000),
                static_cast<long>(wait.count() % 1'000'000'000)};
    pollfd pfd{master_, POLLIN, 0};
    int ready = ::ppoll(&pfd, 1, &ts, nullptr);
    if (ready > 0 && (pfd.revents & POLLIN)) {
      ReadProgram();
    } else if (ready > 0 && (pfd.revents & POLLHUP)) {
      // The program has not opened the device yet, or closed it: nothing to read.
      timespec pause{0, 5'000'000};
      ::nanosleep(&pause, nullptr);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Usage(nullptr);
  Options o;
  std::string mode = argv[1];
  if (mode == "--help" || mode == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (mode == "--version") {
    std::printf("zq4m-radio-sim %s\n", zq4::version::kFileVersion);
    return 0;
  }
  if (mode == "send") {
    o.sending = true;
  } else if (mode != "receive") {
    return Usage("the first argument is send or receive");
  }
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long number = 0;
    if (a == "--rdf" || a == "--image" || a == "--out") {
      const char* v = value();
      if (!v)
        return Usage("a file name is missing");
      (a == "--rdf" ? o.rdf : a == "--image" ? o.image : o.out) = v;
    } else if (a == "--noise" || a == "--stop-after" || a == "--delay") {
      const char* v = value();
      if (!v || !ParseNumber(v, number))
        return Usage("a number is missing");
      if (a == "--noise")
        o.faults.noise = static_cast<int>(number);
      if (a == "--stop-after")
        o.faults.stopAfter = number;
      if (a == "--delay")
        o.delayMs = number;
    } else if (a == "--bad-checksum") {
      o.faults.badChecksum = true;
    } else if (a == "--nak") {
      o.faults.nak = true;
    } else if (a == "--no-ack") {
      o.faults.noAck = true;
    } else if (a == "--no-echo") {
      o.faults.noEcho = true;
    } else if (a == "--lossy-echo") {
      o.faults.dropEvery = 4;    // bytes lost on the way back
      o.faults.changeEvery = 7;  // and bytes changed
    } else if (a == "--fast") {
      o.fast = true;
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }

  RadioSim::Image image{};
  if (o.sending) {
    if (o.rdf.empty() == o.image.empty())
      return Usage("send takes one of --rdf and --image");
    std::size_t want = o.rdf.empty() ? zq4::kImageSize : zq4::kFileSize;
    std::size_t at = o.rdf.empty() ? 0 : zq4::body::kImage;
    std::vector<std::uint8_t> bytes;
    if (!zq4::ReadFileHead(o.rdf.empty() ? o.image : o.rdf, want, bytes) || bytes.size() < want) {
      std::fprintf(stderr, "zq4m-radio-sim: cannot read %zu bytes from the file\n", want);
      return 1;
    }
    std::copy_n(bytes.begin() + static_cast<long>(at), zq4::kImageSize, image.begin());
  } else if (o.out.empty()) {
    return Usage("receive takes --out FILE");
  }

  int master = -1, slave = -1;
  termios raw{};
  ::cfmakeraw(&raw);
  if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) {
    std::perror("zq4m-radio-sim: openpty");
    return 1;
  }
  int on = 1;
  ::ioctl(master, TIOCPKT, &on);
  std::printf("%s\n", ::ttyname(slave));
  std::fflush(stdout);
  ::close(slave);  // the program opens it; until then the line is idle

  RadioSim radio = o.sending ? RadioSim::Sender(image, o.faults) : RadioSim::Receiver(o.faults);
  Wire wire(master, radio, o);
  int status = wire.Run();
  if (status == 0 && !o.sending) {
    if (!zq4::WriteFileAtomically(o.out, radio.TakenImage()).ok) {
      std::fprintf(stderr, "zq4m-radio-sim: cannot write %s\n", o.out.c_str());
      status = 1;
    }
  }
  std::fprintf(stderr, "zq4m-radio-sim: %s\n",
               status == 0 ? "transfer completed" : "no transfer completed");
  ::close(master);
  return status;
}
