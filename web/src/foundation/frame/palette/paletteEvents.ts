/** The window event that opens the command palette (search buttons dispatch it). */
export const openCommandPaletteEvent = "qv:open-command-palette";

export function openCommandPalette(): void {
  window.dispatchEvent(new Event(openCommandPaletteEvent));
}
