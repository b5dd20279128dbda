// The channel editor without its window: the form's values, filling them from a slot, the field
// events (leaving the receive field, the duplex buttons, the shift, the band defaults button),
// and OK / Next / Previous, which validate the form and build the new 22-byte record in the
// WorkingCopy. The dialog copies widgets into a ChannelForm, calls these, and copies it back.
// Texts are radio bytes (name, comment) or plain ASCII (frequencies, shift).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "core/editors/channel_defaults.h"
#include "core/model/group_table.h"
#include "core/model/radio_data_file.h"
#include "core/model/step_lists.h"

namespace zq4 {

inline constexpr const char* kReceiveRequiredText = "A valid receive frequency is required";
inline constexpr const char* kTransmitRequiredText = "A valid transmit frequency is required";
inline constexpr const char* kShiftErrorCaption = "Tx Shift Error";
inline constexpr const char* kShiftTooLargeText = "Tx Shift must be less than 99.95MHz.";
inline constexpr const char* kShiftStepText = "Tx Shift must be a 50kHz step.";

// The shift list's entries.
inline constexpr const char* kShiftChoices[] = {"600 kHz", "1 MHz", "1.6 MHz",
                                                "3 MHz",   "5 MHz", "7.6 MHz"};
inline constexpr const char* kToneModeChoices[] = {"None", "Tone Encode", "Tone Squelch", "DCS"};
inline constexpr const char* kModeChoices[] = {"FM-Narrow", "AM", "FM-Wide"};
inline constexpr const char* kPowerChoices[] = {"Low1", "Low2", "Low3", "High"};
// "%d.%d" of each CTCSS tone and "%03d" of each DCS code, in table order.
std::vector<std::string> CtcssChoices();
std::vector<std::string> DcsChoices();

// "Edit Memory Channel %s", "Edit VFO A %s", "Edit VFO B %s" or "Edit Home %s".
std::string ChannelEditorTitle(const RadioDataFile& file, int n);

// Everything the editor's widgets hold.
struct ChannelForm {
  std::string receive, transmit, shift;  // the three frequency texts
  int duplex = 0;                        // 0 simplex, 1 minus, 2 plus, 3 split
  bool transmitEnabled = false;
  int toneMode = 0, ctcss = 0, dcs = 0, mode = 0, power = 3;  // list selections (-1 none)
  std::vector<StepChoice> steps;                              // the step list as shown
  std::optional<int> step;                                    // the selected entry's StepCode
  bool stepEnabled = true;
  std::string name, comment;  // radio bytes
  bool skip = false, masked = false, mark = false, option1 = false, option2 = false;
  int picture = 0;  // the picture list's top item
  // What the slot looks like to the editor (set when it is filled).
  bool memory = false;       // a memory channel (comment, flags and picture apply)
  bool maskable = false;     // the masked box is enabled (not channel 1)
  bool showName = true;      // false for the VFO slots
  bool splitAllowed = true;  // false for the band slots
  int slotStep = 0;  // the step the slot opened with, re-chosen when the receive field is left
};

// The form for slot n of the WorkingCopy: an empty form from the defaults for an unused memory
// channel, otherwise the slot's values.
ChannelForm FillChannelForm(const RadioDataFile& wc, int n, const ChannelDefaults& defaults,
                            bool nineKhzMode);

// The shift the form stands for: the shift text's value, divided by 1000 when it is so large that
// it must have been typed in Hz.
std::int32_t StoredShift(const ChannelForm& form);
// Rebuilds the receive and transmit texts from the receive text, the duplex and the shift
// (rewriting the shift text too when asked). Nothing happens while the receive text reads as 0 or
// is not a frequency (anything but blanks, digits and one point).
void RecomputeTransmit(ChannelForm& form, bool rewriteShift);

// Checks the shift text: below 99.95 MHz and a whole 5 kHz. On failure the text is reset to the
// defaults' shift and the message is returned; either way the transmit text is rebuilt from the
// shift the form then shows.
std::optional<Message> ValidateShift(ChannelForm& form, const ChannelDefaults& defaults);

// Leaving the receive field: the step list follows the frequency; the transmit text is rebuilt;
// option 1 is cleared, in the slot at once, when the frequency differs from the stored one.
void LeaveReceiveField(ChannelForm& form, RadioDataFile& wc, int n, bool nineKhzMode);
// A duplex button or leaving the transmit field.
void ChooseDuplex(ChannelForm& form, int duplex);
// The band defaults button: shift and step of the receive frequency's band.
void ApplyBandDefaults(ChannelForm& form, bool nineKhzMode);

enum class EditorCommand { Ok, Next, Previous };
enum class EditorField { None, Receive, Transmit, Shift };

struct EditorOutcome {
  bool beep = false;  // the exclamation sound; nothing else happened
  std::optional<Message> message;
  EditorField focus = EditorField::None;
  bool saved = false;         // the slot was written (or deleted); its list line must be rebuilt
  bool close = false;         // OK: the editor closes
  std::optional<int> moveTo;  // Next / Previous: the channel the editor shows now
};

// What OK / Next / Previous work on: the WorkingCopy, the memory list's group table (none for the
// band slots), the defaults, and the program's NineKhzMode.
struct EditorContext {
  RadioDataFile& wc;
  GroupTable* groups;
  ChannelDefaults& defaults;
  bool nineKhzMode;
};

// Validates the form for slot n and writes it; a memory channel whose receive text reads as 0 is
// deleted. A split channel's transmit frequency must be covered and on a grid as well.
EditorOutcome RunEditorCommand(EditorContext& ctx, int n, ChannelForm& form, EditorCommand cmd);

}  // namespace zq4
