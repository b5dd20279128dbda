// Which owner (the main view or an editor) claims which bits of the settings bytes. Every field
// row claims the bits it stores; an owner's defaults share is made from its claims, so the masks
// that divide a shared byte between the main view and an editor follow from the fields. A share
// may also carry bits none of the owner's fields shows: those are declared as carried bits, and
// where another owner's field shows them, the carried row says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/editors/editor_defaults.h"
#include "core/editors/editor_fields.h"

namespace zq4 {

// Bits an owner's defaults share moves although none of its fields shows them.
struct CarriedBits {
  std::size_t image;
  std::uint8_t mask;
  std::size_t defaults;
  std::optional<FieldOwner> sharedWith;  // the owner whose field shows these bits, if any
};

// One owner's claim on the bits of one image byte, with the defaults byte that keeps them.
struct BitClaim {
  FieldOwner owner;
  std::size_t image;
  std::uint8_t mask;
  std::size_t defaults;
  std::optional<FieldOwner> sharedWith;
  bool operator==(const BitClaim&) const = default;
};

// The claims of `owner`: every byte of every field (a field of whole bytes claims them whole, a
// check box or a pair of buttons its mask), then the carried bits.
std::vector<BitClaim> ClaimsOf(FieldOwner owner, std::span<const FieldRow> fields,
                               std::span<const CarriedBits> carried);

// The defaults share of one owner's claims: one row per image byte, the claimed bits together, in
// the order of the image.
std::vector<DefaultsRow> DefaultsRowsOf(std::span<const BitClaim> claims);

// Two claims on the same bit of which neither names the other's owner as sharing it.
struct UnsaidSharing {
  BitClaim first;
  BitClaim second;
};
std::vector<UnsaidSharing> FindUnsaidSharing(std::span<const BitClaim> claims);

}  // namespace zq4
