import type { PaletteEntry } from "./paletteEntries";

/** One kind of record the palette searches on the service as the user types. */
export type PaletteSearch = {
  kind: string;
  /** The group's title: translation key and English default. */
  title: { key: string; defaultValue: string };
  /** The search address; the typed term is appended, encoded. */
  address: string;
  /** The entries for the service's answer; hits it cannot read are left out. */
  toEntries: (hits: unknown[]) => PaletteEntry[];
};

let installed: PaletteSearch[] = [];

/** The app installs the subsystems' searches, in the order their groups are shown. */
export function installPaletteSearches(searches: PaletteSearch[]): void {
  installed = searches;
}

export function paletteSearches(): PaletteSearch[] {
  return installed;
}
