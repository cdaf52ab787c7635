/** A panel's left edge: under its button, but at least 8 px inside both window edges. */
export function panelLeft(buttonLeft: number, windowWidth: number, panelWidth: number): number {
  return Math.round(Math.max(8, Math.min(buttonLeft, windowWidth - panelWidth - 8)));
}
