import { singularize } from "../../navigation/pageTitle";
import type { MenuItem, MenuSection } from "../../navigation/menuTypes";
import { isItemAvailable, isMenuColumnVisible, isMenuSectionVisible } from "../../navigation/visibility";

export type PaletteEntryKind = "nav" | "create" | "account" | "product" | "document";

export type PaletteEntry = {
  id: string;
  label: string;
  hint?: string;
  icon: string;
  kind: PaletteEntryKind;
  to?: string;
  params?: Record<string, string>;
  search?: Record<string, unknown>;
  href?: string;
};

const json = (value: unknown) => JSON.stringify(value ?? {});

function navEntry(item: MenuItem, section: MenuSection): PaletteEntry {
  const target = item.to ?? item.href ?? "";
  return {
    id: `nav:${item.label}:${target}:${json(item.params)}:${json(item.search)}`,
    label: item.label,
    hint: section.label,
    icon: item.icon ?? "fa-arrow-right",
    kind: "nav",
    ...(item.to ? { to: item.to, params: item.params, search: item.search } : { href: item.href }),
  };
}

function createEntry(item: MenuItem): PaletteEntry {
  return {
    id: `create:${item.createTo}:${json(item.createParams)}:${json(item.createSearch)}`,
    label: `New ${singularize(item.label)}`,
    hint: "Create",
    icon: "fa-plus",
    kind: "create",
    to: item.createTo,
    params: item.createParams,
    search: item.createSearch,
  };
}

/**
 * The palette's navigation and create entries of the top menus `sections` (a component's from
 * `useMenus`) for the company's modules, settings and regime.
 */
export function buildPaletteEntries(
  isModuleEnabled: (module: string) => boolean,
  isSettingOn: (name: string) => boolean,
  regime: string,
  sections: MenuSection[],
): PaletteEntry[] {
  const entries: PaletteEntry[] = [];
  const seen = new Set<string>();
  const add = (entry: PaletteEntry) => {
    if (seen.has(entry.id)) return;
    seen.add(entry.id);
    entries.push(entry);
  };
  for (const section of sections) {
    if (!isMenuSectionVisible(section, isModuleEnabled, isSettingOn)) continue;
    if (section.to || section.href) {
      add({
        id: `sec:${section.key}`,
        label: section.label,
        hint: "Section",
        icon: section.icon ?? "fa-folder",
        kind: "nav",
        ...(section.to
          ? { to: section.to, params: section.params, search: section.search }
          : { href: section.href }),
      });
    }
    const items = [
      ...(section.columns ?? [])
        .filter((column) => isMenuColumnVisible(column, isModuleEnabled))
        .flatMap((column) => column.items),
      ...(section.items ?? []),
    ];
    for (const item of items) {
      if (!isItemAvailable(item, regime, isModuleEnabled)) continue;
      if (item.to || item.href) add(navEntry(item, section));
      if (item.createTo) add(createEntry(item));
    }
  }
  return entries;
}

/**
 * The menu entries for the typed text: with nothing typed the first six create and
 * the first six navigation entries; otherwise the best eight matches of the labels.
 */
export function rankPaletteEntries(entries: PaletteEntry[], typed: string): PaletteEntry[] {
  const needle = typed.trim().toLowerCase();
  if (needle === "") {
    return [
      ...entries.filter((entry) => entry.kind === "create").slice(0, 6),
      ...entries.filter((entry) => entry.kind === "nav").slice(0, 6),
    ];
  }
  return entries
    .map((entry, order) => {
      const label = entry.label.toLowerCase();
      const rank = label === needle ? 0 : label.startsWith(needle) ? 1 : label.includes(needle) ? 2 : -1;
      return { entry, order, rank };
    })
    .filter((ranked) => ranked.rank !== -1)
    .sort((a, b) => a.rank - b.rank || a.entry.label.length - b.entry.label.length || a.order - b.order)
    .slice(0, 8)
    .map((ranked) => ranked.entry);
}
