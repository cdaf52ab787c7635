/** Pure functions on grid placements: every grid change goes through these. None changes its input. */
import type { GridLayout, GridPlacement, LayoutSpecEntry } from "../model/designFormat";

export type Rect = { col: number; row: number; colSpan: number; rowSpan: number };
export type Cell = { col: number; row: number };

export function isEnabled(placement: { status?: unknown }): boolean {
  return placement.status !== false;
}

export function columnsOverlap(a: Rect, b: Rect): boolean {
  return a.col < b.col + b.colSpan && b.col < a.col + a.colSpan;
}

function rowsOverlap(a: Rect, b: Rect): boolean {
  return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan;
}

export function placementsOverlap(a: Rect, b: Rect): boolean {
  return columnsOverlap(a, b) && rowsOverlap(a, b);
}

export function isCellRangeOccupied(
  placements: readonly GridPlacement[],
  rect: Rect,
  exceptId?: string | null,
): boolean {
  return placements.some((p) => isEnabled(p) && p.id !== exceptId && placementsOverlap(p, rect));
}

export function clampPlacement<T extends Rect>(rect: T, columns = 24): T {
  const colSpan = Math.min(columns, Math.max(1, rect.colSpan));
  return {
    ...rect,
    colSpan,
    rowSpan: Math.max(1, rect.rowSpan),
    col: Math.min(columns - colSpan + 1, Math.max(1, rect.col)),
    row: Math.max(1, rect.row),
  };
}

export type GridRect = { left: number; top: number; width: number };

/** The cell under a point of the drawn grid; `grab` is the cell of the block held by the pointer. */
export function pointToCell(
  gridRect: GridRect,
  point: { x: number; y: number },
  rowHeight: number,
  columns: number,
  grab: Cell = { col: 0, row: 0 },
): Cell {
  return {
    col: Math.floor((point.x - gridRect.left) / (gridRect.width / columns)) + 1 - grab.col,
    row: Math.floor((point.y - gridRect.top) / rowHeight) + 1 - grab.row,
  };
}

export function maxUsedColumn(placements: readonly GridPlacement[]): number {
  return placements.filter(isEnabled).reduce((most, p) => Math.max(most, p.col + p.colSpan - 1), 0);
}

export function lastUsedRow(placements: readonly GridPlacement[]): number {
  return placements.reduce((most, p) => Math.max(most, p.row + p.rowSpan - 1), 0);
}

export function growGridRows<T extends GridLayout>(grid: T): T {
  const wanted = lastUsedRow(grid.placements) + 6;
  if ((grid.config.rows ?? 0) >= wanted) return grid;
  return { ...grid, config: { ...grid.config, rows: wanted } };
}

let placementCounter = 0;

export function newPlacementId(now: number = Date.now()): string {
  placementCounter += 1;
  return `p_${now.toString(36)}${placementCounter.toString(36)}`;
}

export function layoutFromSpec(spec: readonly LayoutSpecEntry[], columns = 24, rowHeight = 24): GridLayout {
  const placements: GridPlacement[] = spec.map(([blockId, col, row, colSpan, rowSpan]) => ({
    id: newPlacementId(),
    blockId,
    col,
    row,
    colSpan,
    rowSpan,
    status: true,
    style: {},
    content: null,
  }));
  return { config: { columns, rowHeightPx: rowHeight, rows: lastUsedRow(placements) + 6 }, placements };
}

export function uniqueBlockIds(spec: readonly LayoutSpecEntry[]): string[] {
  return [...new Set(spec.map(([blockId]) => blockId))];
}

export function emptyGrid(): GridLayout {
  return { config: { columns: 24, rowHeightPx: 24, rows: 0 }, placements: [] };
}

export function stripSampleMarker<T extends Record<string, unknown>>(content: T): Omit<T, "_sample"> {
  const { _sample: _dropped, ...rest } = content;
  return rest;
}

const pushPassLimit = 1000;

/**
 * Makes room for `rect` by moving the blocks under it down. Answers the placements with their new
 * rows, or null when the room cannot be made.
 */
export function pushDownToFit(
  placements: readonly GridPlacement[],
  rect: Rect,
  movingId?: string | null,
): GridPlacement[] | null {
  const others = placements.filter((p) => isEnabled(p) && p.id !== movingId);
  const rows = new Map(others.map((p) => [p.id, p.row]));
  const at = (p: GridPlacement): Rect => ({
    col: p.col,
    row: rows.get(p.id) ?? p.row,
    colSpan: p.colSpan,
    rowSpan: p.rowSpan,
  });
  let passes = 0;
  for (let changed = true; changed;) {
    changed = false;
    passes += 1;
    if (passes > pushPassLimit) return null;
    for (const p of others) {
      for (const other of [null, ...others]) {
        if (other === p) continue;
        const r = other ? at(other) : rect;
        const mine = at(p);
        const same =
          r.col === mine.col &&
          r.row === mine.row &&
          r.colSpan === mine.colSpan &&
          r.rowSpan === mine.rowSpan;
        if (same || !columnsOverlap(mine, r) || !rowsOverlap(mine, r) || mine.row < r.row) continue;
        if (mine.row === r.row) return null;
        const below = r.row + r.rowSpan;
        if (mine.row < below) {
          rows.set(p.id, below);
          changed = true;
        }
      }
    }
  }
  const result = placements.map((p) => {
    const row = rows.get(p.id) ?? p.row;
    return row === p.row ? p : { ...p, row };
  });
  const rects: Rect[] = [...result.filter((p) => isEnabled(p) && p.id !== movingId), rect];
  if (rects.some((a, i) => rects.some((b, j) => j > i && placementsOverlap(a, b)))) return null;
  return result;
}

const tidyRowLimit = 5000;

/** Packs blocks upwards in reading order so that no two overlap; the same grid when nothing moves. */
export function normalizeGrid<T extends GridLayout>(grid: T): T {
  const columns = grid.config.columns ?? 24;
  const order = [...grid.placements].sort((a, b) => a.row - b.row || a.col - b.col);
  const put: GridPlacement[] = [];
  let moved = false;
  for (const placement of order) {
    const clamped = clampPlacement(placement, columns);
    let row = 1;
    while (row < tidyRowLimit && put.some((q) => isEnabled(q) && placementsOverlap(q, { ...clamped, row })))
      row += 1;
    const next = { ...clamped, row };
    if (next.col !== placement.col || next.colSpan !== placement.colSpan || next.row !== placement.row) {
      moved = true;
      put.push(next);
    } else {
      put.push(placement);
    }
  }
  if (!moved) return grid;
  return growGridRows({ ...grid, placements: put });
}

function deepCopy<T>(value: T): T {
  return value === undefined ? value : (JSON.parse(JSON.stringify(value)) as T);
}

/** Adds a copy of `source` at `row` (duplicate and paste), pushing blocks down or going below all. */
export function insertPlacement<T extends GridLayout>(
  grid: T,
  source: Partial<GridPlacement> & { blockId: string; colSpan: number; rowSpan: number },
  newId: string,
  row: number,
): T {
  const columns = grid.config.columns ?? 24;
  let rect = clampPlacement(
    { col: source.col || 1, row, colSpan: source.colSpan, rowSpan: source.rowSpan },
    columns,
  );
  let placements: GridPlacement[] = grid.placements;
  if (isCellRangeOccupied(placements, rect)) {
    const pushed = pushDownToFit(placements, rect, newId);
    if (pushed) placements = pushed;
    else rect = { ...rect, row: lastUsedRow(placements) + 1 };
  }
  const added: GridPlacement = {
    id: newId,
    blockId: source.blockId,
    ...rect,
    status: true,
    style: { ...(source.style ?? {}) },
    settings: { ...(source.settings ?? {}) },
    content: source.content ? deepCopy(source.content) : null,
  };
  return growGridRows({ ...grid, placements: [...placements, added] });
}

/** Gives the placements of a new layout the contents written in the old one, else sample content. */
export function carryOverContent<T extends GridLayout>(
  oldGrid: GridLayout | null | undefined,
  newGrid: T,
  sampleContent?: Record<string, Record<string, unknown>> | null,
): T {
  const written = new Map<string, Record<string, unknown>[]>();
  for (const p of oldGrid?.placements ?? []) {
    if (p.content == null) continue;
    written.set(p.blockId, [...(written.get(p.blockId) ?? []), p.content]);
  }
  const taken = new Map<string, number>();
  const placements = newGrid.placements.map((p) => {
    const list = written.get(p.blockId) ?? [];
    const next = taken.get(p.blockId) ?? 0;
    const carried = list[next];
    if (carried) {
      taken.set(p.blockId, next + 1);
      return { ...p, content: deepCopy(carried) };
    }
    const sample = sampleContent?.[p.blockId];
    if (sample) return { ...p, content: { ...deepCopy(sample), _sample: true } };
    return p;
  });
  return { ...newGrid, placements };
}
