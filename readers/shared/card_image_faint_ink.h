#pragma once
// Preparation steps that keep faded value ink. Worn cards print their
// values in grey rather than black, unevenly along a line, under a glare
// band that lifts everything towards white: a fixed threshold drops them.
// These steps decide on what each card itself shows instead: the paper
// level around every pixel and the level of the card's own value ink.
// Each is switched on by its own side settings key and is off by default.
class CkrvImage;

/// Evens out glare bands and stains on a grey image. The paper level
/// around every pixel is estimated from a closed, reduced copy that drops
/// letters but keeps anything wider (a stain, a glare band). Glare moves every pixel a share of the way towards white,
/// so ink and paper under it keep the ratio of their darkness (255 minus the level): where the paper is lighter than
/// the typical paper there (a plane fitted to the paper, so that light falling off across the card stays typical),
/// darkness is multiplied by how much lighter. A stain darkens paper and ink alike: where the paper is darker than
/// typical (down to 70 percent of it; darker is print, such as a photo), the level is multiplied by how much darker.
/// Every gain is at most `highestGainPercent` percent. Colour images are turned grey first; other depths, an empty
/// image and a gain below 101 percent are left as they are. Returns true when the image was changed.
bool EvenOutGlareAndStains(CkrvImage& image, int highestGainPercent);

/// The grey levels of the card's value ink and paper, measured on a grey
/// image: the paper is the image's median level; the ink is the median
/// level under the letter-sized marks (see CountLetterSizedMarks) of a
/// first cut at the level that best splits the image's histogram into dark
/// and light (Otsu), and the core the level of their darkest tenth (the
/// middle of the strokes, which a blurred scan leaves dark when the ink
/// is). found is false when the image is empty, not grey, or shows no
/// letter-sized mark darker than its paper.
struct MeasuredInk {
  bool found = false;
  int ink = 0;
  int core = 0;
  int paper = 0;
};
MeasuredInk MeasureValueInk(const CkrvImage& image);

/// The threshold level `sharePercent` percent of the way from the measured
/// value ink up to the measured paper, so that faded ink is cut relative to
/// its own level; `fallback` (the side's fixed level) when nothing was
/// measured or the share lies outside 1..99. Dark label print lighter than
/// black values may come through with them: this is a level for reading
/// faint values, not for telling them from labels.
int LevelFromMeasuredInk(const CkrvImage& image, int sharePercent, int fallback);

/// True when even the core of the card's value ink measured on the grey
/// image is no darker than the side's threshold `level`: a cut there would
/// leave little of any value (faded values). Print that is dark but blurred
/// keeps a dark core and is not faded. False when nothing was measured.
bool IsValueInkFaded(const CkrvImage& image, int level);

/// On a two-level image (ink = 1), whitens straight runs of ink, upright or
/// level, longer than the tallest letter of a value (an eighth of the
/// image's short side; see CountLetterSizedMarks): the streaks a dirty
/// scanner glass draws down a scan, and ruled lines. Letters have no
/// straight stroke that long and keep every pixel that is not on such a
/// run. Other depths and an empty image are left as they are. Returns true
/// when the image was changed.
bool ClearLongStraightLines(CkrvImage& image);
