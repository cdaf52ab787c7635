/** Where the colour picker's floating box goes beside its swatch. */

export const swatchPopoverHeight = 320;
export const swatchPopoverWidth = 248;
const gap = 4;
const margin = 8;

export type SwatchRect = { top: number; bottom: number; left: number };
export type ViewportSize = { width: number; height: number };

/**
 * 4 px under the swatch, or 4 px above it when the box would come within 8 px of the window's
 * bottom (never above 8 px from the top); the left edge stays between 8 px and the width less 248 px.
 */
export function swatchPopoverPosition(
  swatch: SwatchRect,
  viewport: ViewportSize,
): { top: number; left: number } {
  const below = swatch.bottom + gap;
  const fitsBelow = below + swatchPopoverHeight <= viewport.height - margin;
  const top = fitsBelow ? below : Math.max(margin, swatch.top - gap - swatchPopoverHeight);
  const left = Math.max(margin, Math.min(swatch.left, viewport.width - swatchPopoverWidth));
  return { top, left };
}
