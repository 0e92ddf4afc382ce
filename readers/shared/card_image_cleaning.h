#pragma once
// Leptonica steps of the card image preparation that the tone operations
// lack: evening out uneven light before the threshold, and clearing what the
// trimming leaves of the dark scanner background after it. Each is switched
// on by its own settings key and is off by default.
class CkrvImage;

/// Evens out uneven light and paper tone: estimates the paper level around
/// every pixel from a closed (dark marks removed), reduced copy and scales
/// the pixel so that paper comes out at 200 everywhere, while ink keeps its
/// darkness relative to the paper around it. Works on grey and colour
/// images (each channel alone); other depths, and an empty image, are left
/// as they are. Returns true when the image was changed.
bool FlattenBackground(CkrvImage& image);

/// Hysteresis threshold: `ink` is a two-level image cut at a low level, in
/// which faint strokes (thin typewriter faces, worn ribbons, uneven light)
/// fall apart; `faintInk` is the same picture cut at a higher level, which
/// also catches the lighter label print. `ink` grows into every patch of
/// `faintInk` that it touches (8-connected), so characters come back whole
/// while patches without a single dark pixel stay paper. Both must be
/// two-level images of one size; otherwise nothing changes and false comes
/// back.
bool GrowInkIntoFaintStrokes(CkrvImage& ink, const CkrvImage& faintInk);

/// On a two-level image (ink = 1), whitens every patch of ink that touches
/// the image's edge: the dark scanner background that trimming leaves at a
/// card's rounded corners and along a slanted edge, which OCR reads as stray
/// marks in front of the values. Printed text keeps clear of a card's edge.
/// Other depths and an empty image are left as they are. Returns true when
/// the image was changed.
bool ClearInkAtEdges(CkrvImage& image);

/// Counts the marks of a two-level image (ink = 1) that have the size of a
/// value's letter: a longer extent from a thirtieth to an eighth of the
/// image's short side (the card's height), whichever way the card lies.
/// Broken strokes, specks and label print fall below; pictures and lines
/// above.
/// Other depths and an empty image give 0.
int CountLetterSizedMarks(const CkrvImage& image);

/// The threshold level from `level` up to `highest`, in steps, at which the
/// grey `image` first gives enough letter-sized marks: a thin or light face
/// falls apart into specks at a level tuned for bold print and comes back
/// whole a little higher, while a page that is whole at `level` keeps it.
/// From a level with enough, the level goes on up while each step makes a
/// quarter more letters whole (half the letters broken still leaves
/// enough on a full page). A side of short values with fewer letters than
/// enough, but a fair number, all whole (a step up adds no quarter more),
/// keeps `level`: higher up only the background pattern comes out in
/// letter-sized pieces. When no level gives enough, the level with
/// clearly the most letters (half as many again as at `level`), or `level`
/// itself.
int LevelKeepingLettersWhole(const CkrvImage& image, int level, int highest);

/// Whitens the fringes that colour removal leaves around coloured print:
/// the half-mixed edge pixels of a label fail the colour test and come out
/// of the threshold as specks that OCR reads as marks beside the values. A
/// pixel within two pixels of one that colour removal turned white, whose
/// channels still spread by at least `chroma` levels, goes white too; black
/// and grey value ink has no such spread and stays. `beforeRemoval` is the
/// image as it was before colour removal; both must be 32-bit colour images
/// of one size, otherwise nothing changes and false comes back.
bool WhitenColourFringes(CkrvImage& image, const CkrvImage& beforeRemoval, int chroma);

/// Puts back the dark ink that the colour steps took: a pixel whose
/// brightest channel was below `level` in `beforeColourSteps` gets its old
/// value again. Raising saturation turns black print with a slight scanner
/// cast (16,16,28) into a strong dark blue (3,3,39), which colour removal
/// then takes for label print. Both must be 32-bit colour images of one
/// size, otherwise nothing changes and false comes back.
bool RestoreDarkInk(CkrvImage& image, const CkrvImage& beforeColourSteps, int level);
