#pragma once
// The machine-readable zone read from the image of a card's back: found at
// the card's foot, where ICAO 9303 puts it on every card of bank-card size,
// straightened, recognised by Tesseract with the zone's characters only
// ("A"-"Z", "0"-"9", "<"), then parsed and checked (machine_readable_zone.h).
// A step of its own beside the readers' OCR bridge: it runs libtesseract in
// the calling process (English data, which Debian ships).
#include <string>

#include "readers/shared/machine_readable_zone.h"

struct Pix;

/// What the step read: the engine's first text of the card's foot and the
/// zone.
struct ZoneReading {
  bool recognised = false;  // the engine ran; false when it could not start or the image is empty
  std::u16string text;      // the engine's text, lines ended by LF
  MachineReadableZone zone;
};

/// Reads the zone from `card`: the card's back trimmed to its edges and
/// standing upright (the zone along the lower edge), at any depth, about
/// 300 dpi (a resolution tagged on the image is passed to the engine).
/// `card` stays the caller's.
///
/// The lowest 40 percent of the card is straightened by the slant of its
/// character-sized marks, the scan's dark margins at its edges made paper,
/// and recognised as one block; the zone's lines are its last three of
/// twenty characters or more.
/// Each line is then cut into its thirty cells (machine_readable_zone_cells.h):
/// a cell of the filler's shape is a filler, any other takes the engine's
/// character if its field may hold it, else the cell is read alone limited
/// to its field's characters; a character that encloses paper where the
/// mark does not, or the other way round, has the cell read again among
/// those like the mark (a cell read alone to nothing keeps the engine's
/// character, so that the line keeps its length); OCR-B's shapes settle I, E, L, T and 1, 3 and 5, 6
/// and G, 8 and S (machine_readable_zone_cells.h).
/// The foot is read at up to five sizes until every line is settled by two
/// readings (machine_readable_zone_votes.h), then, while a line is open, at
/// the same sizes once more with faded print brought up (paper evened out,
/// fine background lines closed over, contrast stretched tile by tile, cut
/// at mid-grey); otherwise the first reading's zone comes back with `valid`
/// false and the reason in `problem`.
ZoneReading ReadZoneFromCardBack(Pix* card);
