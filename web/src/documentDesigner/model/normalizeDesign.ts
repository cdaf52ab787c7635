import type { BlockConfig, DesignTemplate, DocumentDesignState, GridLayout, StyleBag } from "./designFormat";
import { settingsBags } from "./designFormat";
import { legacyBlockDefaults } from "./legacyBlockDefaults";
import { gridColumnsForPage } from "../geometry/pageGeometry";
import { maxUsedColumn } from "../geometry/placements";

/**
 * A template field that may arrive as JSON text. Text that does not parse reads as `fallback`, so a
 * design with one damaged field still opens.
 */
export function parseJsonOrObject<T>(value: unknown, fallback: T): T | unknown {
  if (typeof value !== "string") return value ?? fallback;
  try {
    return JSON.parse(value) as unknown;
  } catch {
    return fallback;
  }
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function camelCase(name: string): string {
  return name.replace(/-([a-z])/g, (_, letter: string) => letter.toUpperCase());
}

function camelStyle(style: unknown): StyleBag {
  if (!isObject(style)) return {};
  return Object.fromEntries(Object.entries(style).map(([key, value]) => [camelCase(key), value]));
}

function normalizeBlocks(stored: unknown): Record<string, BlockConfig> {
  const legacy = legacyBlockDefaults();
  const given = isObject(stored) ? stored : {};
  const ids = new Set([...Object.keys(legacy), ...Object.keys(given)]);
  return Object.fromEntries(
    [...ids].map((id) => {
      const base = legacy[id];
      const own = isObject(given[id]) ? given[id] : {};
      const status = own.status === false ? false : "status" in own ? true : (base?.status ?? true);
      return [id, { ...base, ...own, style: { ...base?.style, ...camelStyle(own.style) }, status }];
    }),
  );
}

function normalizeGridField(stored: unknown, pageSize?: string, orientation?: string): GridLayout {
  const grid: GridLayout =
    isObject(stored) && Array.isArray(stored.placements)
      ? { ...(stored as GridLayout), config: isObject(stored.config) ? { ...stored.config } : {} }
      : { config: {}, placements: [] };
  grid.config.columns = Math.max(gridColumnsForPage(pageSize, orientation), maxUsedColumn(grid.placements));
  return grid;
}

function normalizeTemplate(template: unknown): DesignTemplate {
  const given = isObject(template) ? template : {};
  const columns = parseJsonOrObject(given.columns, []);
  const page = parseJsonOrObject(given.page, {});
  return {
    ...given,
    blocks: normalizeBlocks(parseJsonOrObject(given.blocks, {})),
    columns: Array.isArray(columns) ? (columns as string[]) : [],
    grid: normalizeGridField(
      parseJsonOrObject(given.grid, null),
      typeof given.pageSize === "string" ? given.pageSize : undefined,
      typeof given.orientation === "string" ? given.orientation : undefined,
    ),
    page: isObject(page) ? (page as DesignTemplate["page"]) : {},
  };
}

/**
 * Fills the missing settings bags with {} and reads the template's text fields, older block layout
 * and grid size. Changes `state` in place and answers it.
 */
export function normalizeDesignBags<T extends Partial<DocumentDesignState>>(state: T): T {
  const target = state as Record<string, unknown>;
  for (const bag of settingsBags) {
    if (!isObject(target[bag])) target[bag] = {};
  }
  const design = isObject(target.design) ? target.design : {};
  design.template = normalizeTemplate(design.template);
  target.design = design;
  return state;
}

/** A `createdOn`-style value: the service sends { date: "..." }. */
export function dateText(value: unknown): string | null {
  return isObject(value) && typeof value.date === "string" ? value.date : null;
}
