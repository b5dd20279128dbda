/*
 * Turns an owner's field rows and carried bits into claims, one per byte, and folds those claims
 * into the rows its defaults share moves. The same claims, gathered from several owners, can be
 * compared in pairs to find bits claimed twice without either side saying so.
 */
#include "core/editors/settings_claims.h"

#include <algorithm>

namespace zq4 {

std::vector<BitClaim> ClaimsOf(FieldOwner owner, std::span<const FieldRow> fields,
                               std::span<const CarriedBits> carried) {
  std::vector<BitClaim> claims;
  for (const FieldRow& row : fields) {
    const std::size_t bytes = FieldBytes(row);
    // A one-byte field claims just its mask; a longer one claims 0xFF in each byte, with image and
    // defaults offsets advancing together.
    for (std::size_t k = 0; k < bytes; ++k)
      claims.push_back({owner, row.offset + k, bytes == 1 ? row.mask : std::uint8_t{0xFF},
                        row.defaults + k, std::nullopt});
  }
  for (const CarriedBits& c : carried)
    claims.push_back({owner, c.image, c.mask, c.defaults, c.sharedWith});
  return claims;
}

std::vector<DefaultsRow> DefaultsRowsOf(std::span<const BitClaim> claims) {
  std::vector<DefaultsRow> rows;
  for (const BitClaim& c : claims) {
    auto same = std::find_if(rows.begin(), rows.end(),
                             [&](const DefaultsRow& r) { return r.image == c.image; });
    // Claims on one image byte merge, so masks 0x01 and 0x40 become 0x41; the first claim's
    // defaults offset is kept.
    if (same != rows.end())
      same->mask = static_cast<std::uint8_t>(same->mask | c.mask);
    else
      rows.push_back({c.image, c.defaults, c.mask});
  }
  std::sort(rows.begin(), rows.end(),
            [](const DefaultsRow& a, const DefaultsRow& b) { return a.image < b.image; });
  return rows;
}

std::vector<UnsaidSharing> FindUnsaidSharing(std::span<const BitClaim> claims) {
  std::vector<UnsaidSharing> found;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    for (std::size_t j = i + 1; j < claims.size(); ++j) {
      const BitClaim& a = claims[i];
      const BitClaim& b = claims[j];
      if (a.image != b.image || (a.mask & b.mask) == 0)
        continue;
      // One side naming the other is enough. Two claims of the same owner are never excused.
      const bool said = (a.sharedWith && *a.sharedWith == b.owner && a.owner != b.owner) ||
                        (b.sharedWith && *b.sharedWith == a.owner && a.owner != b.owner);
      if (!said)
        found.push_back({a, b});
    }
  }
  return found;
}

}  // namespace zq4
