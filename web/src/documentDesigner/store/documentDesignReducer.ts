import type { DesignTemplate, GridLayout, GridPlacement, PageArea } from "../model/designFormat";
import { pageAreaNames } from "../model/designFormat";
import type { DesignerState } from "../model/designerState";
import { defaultBlockSpans, fallbackBlockSpan } from "../geometry/defaultLayout";
import { gridColumnsForPage } from "../geometry/pageGeometry";
import {
  carryOverContent,
  clampPlacement,
  emptyGrid,
  growGridRows,
  insertPlacement,
  isCellRangeOccupied,
  lastUsedRow,
  maxUsedColumn,
  newPlacementId,
  normalizeGrid,
  pushDownToFit,
  stripSampleMarker,
} from "../geometry/placements";
import type { DesignerAction } from "./designerActions";
import { splitStyle } from "./styleKeys";

type Bag = Record<string, unknown>;

function isPageArea(name: string): boolean {
  return (pageAreaNames as readonly string[]).includes(name);
}

/** A new design value with `change` applied to its template; `clearHtml` drops the service's rendering. */
function withTemplate<S extends DesignerState>(
  state: S,
  change: (template: DesignTemplate) => DesignTemplate,
  clearHtml = true,
): S {
  const design = state.document_design;
  const template = change(design.design.template);
  return {
    ...state,
    document_design: {
      ...design,
      design: { ...design.design, template: clearHtml ? { ...template, html: null } : template },
    },
  };
}

function withPageArea(
  template: DesignTemplate,
  area: string,
  change: (area: PageArea) => PageArea,
): DesignTemplate {
  return { ...template, page: { ...template.page, [area]: change(template.page[area] ?? {}) } };
}

function withBlockStatus(template: DesignTemplate, blockId: string, status: boolean): DesignTemplate {
  return { ...template, blocks: { ...template.blocks, [blockId]: { ...template.blocks[blockId], status } } };
}

function gridOf(template: DesignTemplate): GridLayout {
  return template.grid ?? emptyGrid();
}

function columnsOf(grid: GridLayout): number {
  return grid.config.columns ?? 24;
}

/** Grid actions keep the old design value when the grid does not change. */
function withGrid<S extends DesignerState>(
  state: S,
  grid: GridLayout | null,
  blocks?: (template: DesignTemplate) => DesignTemplate,
): S {
  const template = state.document_design.design.template;
  if (!grid || grid === gridOf(template)) return state;
  return withTemplate(state, (current) => {
    const next = { ...current, grid };
    return blocks ? blocks(next) : next;
  });
}

function placementById(grid: GridLayout, id: string): GridPlacement | undefined {
  return grid.placements.find((p) => p.id === id);
}

function replacePlacement(grid: GridLayout, placement: GridPlacement): GridLayout {
  return { ...grid, placements: grid.placements.map((p) => (p.id === placement.id ? placement : p)) };
}

function sameRect(
  a: GridPlacement,
  b: { col: number; row: number; colSpan: number; rowSpan: number },
): boolean {
  return a.col === b.col && a.row === b.row && a.colSpan === b.colSpan && a.rowSpan === b.rowSpan;
}

function placeBlock<S extends DesignerState>(
  state: S,
  action: Extract<DesignerAction, { type: "PLACE_BLOCK_AT_CELL" }>,
): S {
  const template = state.document_design.design.template;
  const grid = gridOf(template);
  const span =
    template.blocks[action.blockId]?.defaultSpan ?? defaultBlockSpans[action.blockId] ?? fallbackBlockSpan;
  const rect = clampPlacement(
    {
      col: action.col,
      row: action.row,
      colSpan: action.colSpan ?? span.colSpan,
      rowSpan: action.rowSpan ?? span.rowSpan,
    },
    columnsOf(grid),
  );
  if (isCellRangeOccupied(grid.placements, rect)) return state;
  const placement: GridPlacement = {
    id: newPlacementId(),
    blockId: action.blockId,
    ...rect,
    status: true,
    style: {},
    settings: {},
    content: null,
  };
  return withGrid(state, growGridRows({ ...grid, placements: [...grid.placements, placement] }), (next) =>
    withBlockStatus(next, action.blockId, true),
  );
}

function moveBlock<S extends DesignerState>(
  state: S,
  action: Extract<DesignerAction, { type: "MOVE_BLOCK" }>,
): S {
  const grid = gridOf(state.document_design.design.template);
  const placement = placementById(grid, action.id);
  if (!placement) return state;
  const rect = clampPlacement({ ...placement, col: action.col, row: action.row }, columnsOf(grid));
  if (sameRect(placement, rect) || isCellRangeOccupied(grid.placements, rect, placement.id)) return state;
  return withGrid(state, growGridRows(replacePlacement(grid, rect)));
}

function resizeBlock<S extends DesignerState>(
  state: S,
  action: Extract<DesignerAction, { type: "RESIZE_BLOCK" }>,
): S {
  const grid = gridOf(state.document_design.design.template);
  const placement = placementById(grid, action.id);
  if (!placement) return state;
  const rect = clampPlacement(
    { ...placement, colSpan: action.colSpan, rowSpan: action.rowSpan },
    columnsOf(grid),
  );
  if (sameRect(placement, rect)) return state;
  if (!isCellRangeOccupied(grid.placements, rect, placement.id)) {
    return withGrid(state, growGridRows(replacePlacement(grid, rect)));
  }
  const pushed = pushDownToFit(grid.placements, rect, placement.id);
  if (!pushed) return state;
  return withGrid(state, growGridRows(replacePlacement({ ...grid, placements: pushed }, rect)));
}

function removeBlock<S extends DesignerState>(state: S, id: string): S {
  const grid = gridOf(state.document_design.design.template);
  const placement = placementById(grid, id);
  if (!placement) return state;
  const placements = grid.placements.filter((p) => p.id !== id);
  const stillPlaced = placements.some((p) => p.blockId === placement.blockId);
  return withGrid(state, { ...grid, placements }, (next) =>
    stillPlaced ? next : withBlockStatus(next, placement.blockId, false),
  );
}

function updateBlockStyle<S extends DesignerState>(state: S, block: string | null, patch: Bag): S {
  const { style, options } = splitStyle(patch);
  if (block === null) {
    return withTemplate(state, (t) => ({ ...t, baseStyle: { ...t.baseStyle, ...style } }), false);
  }
  const template = state.document_design.design.template;
  const grid = gridOf(template);
  const selected = state.focusPlacementId ? placementById(grid, state.focusPlacementId) : undefined;
  if (selected && selected.blockId === block) {
    const placement = {
      ...selected,
      style: { ...selected.style, ...style },
      settings: { ...selected.settings, ...options },
    };
    return withTemplate(state, (t) => ({ ...t, grid: replacePlacement(grid, placement) }));
  }
  if (isPageArea(block)) {
    return withTemplate(state, (t) =>
      withPageArea(t, block, (area) => ({
        ...area,
        style: { ...area.style, ...style },
        settings: { ...area.settings, ...options },
      })),
    );
  }
  return state;
}

function updateSections<S extends DesignerState>(
  state: S,
  area: string | undefined,
  change: (sections: { id: string; content: string }[]) => { id: string; content: string }[] | null,
): S {
  if (!area) return state;
  const sections = state.document_design.design.template.page[area]?.sections ?? [];
  const next = change(Array.isArray(sections) ? sections : []);
  if (!next) return state;
  return withTemplate(state, (t) => withPageArea(t, area, (current) => ({ ...current, sections: next })));
}

function moveSection(sections: { id: string; content: string }[], id: string, direction: "up" | "down") {
  const index = sections.findIndex((s) => s.id === id);
  const other = direction === "up" ? index - 1 : index + 1;
  if (index < 0 || other < 0 || other >= sections.length) return null;
  return sections.map((section, at) => {
    if (at === index) return sections[other] ?? section;
    if (at === other) return sections[index] ?? section;
    return section;
  });
}

/** The layout: template fields, page areas, block styles and the grid. */
export function documentDesignReducer<S extends DesignerState>(state: S, action: DesignerAction): S {
  const template = state.document_design.design.template;
  switch (action.type) {
    case "UPDATE_DOCUMENT_DESIGN_TEMPLATE":
      return { ...state, document_design: { ...state.document_design, design: action.design } };
    case "UPDATE_DOCUMENT_DESIGN_TEMPLATE_FIELD":
      return withTemplate(state, (t) => ({ ...t, ...action.template }));
    case "UPDATE_DOCUMENT_TEMPLATE":
      return withTemplate(state, (t) => {
        const next = { ...t, ...action.template } as DesignTemplate;
        if (("pageSize" in action.template || "orientation" in action.template) && next.grid?.config) {
          const columns = Math.max(
            gridColumnsForPage(next.pageSize, next.orientation),
            maxUsedColumn(next.grid.placements),
          );
          next.grid = { ...next.grid, config: { ...next.grid.config, columns } };
        }
        return next;
      });
    case "UPDATE_COLUMN_WIDTH":
      return withTemplate(
        state,
        (t) => ({ ...t, columnWidth: { ...t.columnWidth, [action.field]: action.width } }),
        false,
      );
    case "UPDATE_BACKGROUND":
      return withTemplate(state, (t) =>
        withPageArea(t, "background", (area) => ({ ...area, ...action.background })),
      );
    case "SHOW_PAGE_NUMBER":
      return withTemplate(state, (t) =>
        withPageArea(t, "pageNumber", (area) => ({ ...area, status: action.status })),
      );
    case "SET_BLOCK_STATUS":
      return withTemplate(state, (t) =>
        isPageArea(action.blockId)
          ? withPageArea(t, action.blockId, (area) => ({ ...area, status: action.status }))
          : withBlockStatus(t, action.blockId, action.status),
      );
    case "SET_BLOCK_FIELD":
      return withTemplate(state, (t) =>
        isPageArea(action.blockId)
          ? withPageArea(t, action.blockId, (area) => ({ ...area, [action.field]: action.value }))
          : {
              ...t,
              blocks: {
                ...t.blocks,
                [action.blockId]: { ...t.blocks[action.blockId], [action.field]: action.value },
              },
            },
      );
    case "ADD_HF_SECTION":
      if (!action.id) return state;
      return updateSections(state, action.area, (sections) => [
        ...sections,
        { id: action.id ?? "", content: action.content ?? "" },
      ]);
    case "UPDATE_HF_SECTION":
      return updateSections(state, action.area, (sections) =>
        sections.map((s) => (s.id === action.id ? { ...s, content: action.content } : s)),
      );
    case "REMOVE_HF_SECTION":
      return updateSections(state, action.area, (sections) => sections.filter((s) => s.id !== action.id));
    case "MOVE_HF_SECTION":
      return updateSections(state, action.area, (sections) =>
        moveSection(sections, action.id, action.direction),
      );
    case "UPDATE_BLOCK_STYLE":
      return updateBlockStyle(state, action.block, action.style);
    case "UPDATE_PLACEMENT_CONTENT": {
      const grid = gridOf(template);
      const placement = placementById(grid, action.id);
      if (!placement) return state;
      const content = stripSampleMarker({ ...(placement.content ?? {}), ...(action.content ?? {}) });
      return withGrid(state, replacePlacement(grid, { ...placement, content }));
    }
    case "PLACE_BLOCK_AT_CELL":
      return placeBlock(state, action);
    case "MOVE_BLOCK":
      return moveBlock(state, action);
    case "RESIZE_BLOCK":
      return resizeBlock(state, action);
    case "DUPLICATE_PLACEMENT": {
      const grid = gridOf(template);
      const source = placementById(grid, action.id);
      if (!source) return state;
      return withGrid(state, insertPlacement(grid, source, action.newId, source.row + source.rowSpan));
    }
    case "PASTE_PLACEMENT": {
      const clipboard = action.clipboard;
      if (!clipboard?.blockId) return state;
      const grid = gridOf(template);
      const source = { ...clipboard, col: action.col ?? 1 };
      return withGrid(
        state,
        insertPlacement(grid, source, action.newId, action.row ?? lastUsedRow(grid.placements) + 1),
        (next) => withBlockStatus(next, clipboard.blockId, true),
      );
    }
    case "REMOVE_BLOCK":
      return removeBlock(state, action.id);
    case "NORMALIZE_GRID":
      return withGrid(state, normalizeGrid(gridOf(template)));
    case "RESET_GRID": {
      const active = new Set(action.activeBlockIds ?? []);
      const grid = action.preserveContent
        ? carryOverContent(template.grid, action.grid, action.sampleContent)
        : action.grid;
      return withTemplate(state, (t) => ({
        ...t,
        grid,
        blocks: Object.fromEntries(
          Object.entries(t.blocks).map(([id, block]) => [id, { ...block, status: active.has(id) }]),
        ),
        columnWidth: {},
      }));
    }
    case "SET_SUPPORTED_TYPES":
      return withTemplate(
        state,
        (t) => ({
          ...t,
          supportedTypes: Array.isArray(action.supportedTypes) ? (action.supportedTypes as string[]) : [],
        }),
        false,
      );
    case "SET_BLOCK_TYPE_STATUS": {
      if (!action.documentType || !action.blockId) return state;
      return withTemplate(state, (t) => {
        const overrides = t.overrides ?? {};
        const entry = overrides[action.documentType] ?? {};
        const blocks = entry.blocks ?? {};
        return {
          ...t,
          overrides: {
            ...overrides,
            [action.documentType]: {
              ...entry,
              blocks: { ...blocks, [action.blockId]: { ...blocks[action.blockId], status: action.status } },
            },
          },
        };
      });
    }
    case "UPDATE_DOCUMENT_TEMPLATE_ISDEFAULT":
      return {
        ...state,
        document_design: {
          ...state.document_design,
          design: { ...state.document_design.design, isDefault: action.isDefault },
        },
      };
    default:
      return state;
  }
}
