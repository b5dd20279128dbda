// A simulated radio for trying the link without one: it plays the radio's side of both clone
// transfers, with faults on request. The wire itself (echo, pacing) belongs to whoever carries
// the bytes: the LoopbackCable in tests, the pseudo-terminal of zq4m-radio-sim.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/model/radio_data_file.h"

namespace zq4::link {

struct SimFaults {
  int noise = 0;             // bytes before the header (sending radio)
  bool badChecksum = false;  // a checksum one off (sending radio)
  long stopAfter = -1;       // the radio falls silent after this many bytes of the transfer
  bool nak = false;          // a wrong acknowledgement: 0x15 (see RadioSim)
  bool noAck = false;        // the receiving radio never acknowledges the header
  // Faults of the line back to the program (the echo of the single-wire cable).
  bool noEcho = false;  // nothing comes back: a cable that is not a clone cable
  int dropEvery = 0;    // every n-th echo byte is lost on the way back
  int changeEvery = 0;  // every n-th echo byte comes back with a bit changed
};

class RadioSim {
 public:
  enum class Role { Sending, Receiving };
  enum class Phase { Idle, Header, Block0, Rest, Final, Completed, Failed };

  using Image = std::array<std::uint8_t, kImageSize>;

  // A radio sending `image` (the program receives).
  static RadioSim Sender(const Image& image, SimFaults faults = {});
  // A radio taking an image (the program sends).
  static RadioSim Receiver(SimFaults faults = {});

  // The radio's user starts the clone mode (again): a sender queues its header.
  void Start();
  // What the wire carries when the program sends `b`; a radio with the wrong-acknowledgement
  // fault talks over the program's first acknowledgement, so both sides see 0x15.
  std::uint8_t OnWire(std::uint8_t b);
  // A byte the radio hears from the wire.
  void Hear(std::uint8_t b);
  // Whether the line still carries the program's bytes back (false once a receiving radio with
  // a stop went silent: the line is dead).
  bool LineAlive() const { return !silent_ || role_ == Role::Sending; }
  // What comes back to the program of a byte the wire carries: nothing on a dead line or a
  // cable without echo, and what the echo faults make of it.
  std::optional<std::uint8_t> Echo(std::uint8_t onWire);

  bool HasOutput() const;
  std::uint8_t PopOutput();

  Role role() const { return role_; }
  Phase phase() const { return phase_; }
  bool Completed() const { return phase_ == Phase::Completed; }
  bool Aborted() const { return aborted_; }
  SimFaults& Faults() { return faults_; }
  // The image a receiving radio took (complete when Completed()).
  const Image& TakenImage() const { return image_; }

 private:
  RadioSim(Role role, const Image& image, SimFaults faults)
      : role_(role), faults_(faults), image_(image) {}
  void Queue(std::size_t from, std::size_t count);

  Role role_;
  SimFaults faults_;
  Image image_;
  Phase phase_ = Phase::Idle;
  std::deque<std::uint8_t> out_;
  long transferred_ = 0;  // bytes of the transfer this radio sent or took
  bool silent_ = false;
  bool aborted_ = false;
  bool nakDone_ = false;
  int noisePending_ = 0;
  long echoes_ = 0;  // bytes the line carried back (counting the ones it lost)
};

}  // namespace zq4::link
