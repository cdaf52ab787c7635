import { configureStore } from "@reduxjs/toolkit";
import type { DesignerState, PlacementClipboard } from "../model/designerState";
import type { GridPlacement, GridLayout } from "../model/designFormat";
import { rememberEditorMode, type EditorMode } from "../model/editorModes";
import { newPlacementId } from "../geometry/placements";
import type { DesignerAction } from "./designerActions";
import { designerRootReducer, withEmptyHistory, type DesignerStoreState } from "./designerRootReducer";

/** One store per open design (or per read-only canvas). */
export function createDesignerStore(initial: DesignerState) {
  const start = withEmptyHistory(initial);
  return configureStore({
    reducer: (state: DesignerStoreState | undefined, action: DesignerAction) =>
      designerRootReducer(state ?? start, action),
    preloadedState: start,
    // Design values are plain JSON and never changed in place; the development checks would walk
    // every history entry on each action.
    middleware: (getDefault) => getDefault({ serializableCheck: false, immutableCheck: false }),
  });
}

export type DesignerStore = ReturnType<typeof createDesignerStore>;
type Dispatch = (action: DesignerAction) => unknown;

export function clearFocus(dispatch: Dispatch): void {
  dispatch({ type: "UPDATE_STATE", fieldName: "focusPlacementId", value: null });
  dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: null });
}

export function focusPlacement(dispatch: Dispatch, id: string, blockId: string): void {
  dispatch({ type: "UPDATE_STATE", fieldName: "focusPlacementId", value: id });
  dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: blockId });
}

export function tidyGrid(dispatch: Dispatch): void {
  dispatch({ type: "NORMALIZE_GRID" });
  clearFocus(dispatch);
}

export function restoreGrid(dispatch: Dispatch, grid: GridLayout, activeBlockIds: string[]): void {
  dispatch({ type: "RESET_GRID", grid, activeBlockIds, preserveContent: false });
  clearFocus(dispatch);
}

export function copyPlacement(dispatch: Dispatch, placement: GridPlacement | null | undefined): void {
  if (!placement) return;
  const clipboard: PlacementClipboard = {
    blockId: placement.blockId,
    colSpan: placement.colSpan,
    rowSpan: placement.rowSpan,
    style: placement.style,
    settings: placement.settings,
    content: placement.content,
  };
  dispatch({ type: "UPDATE_STATE", fieldName: "placementClipboard", value: clipboard });
}

export function pastePlacement(
  dispatch: Dispatch,
  clipboard: PlacementClipboard | null | undefined,
  cell?: { col: number; row: number },
): string | null {
  if (!clipboard?.blockId) return null;
  const newId = newPlacementId();
  dispatch({ type: "PASTE_PLACEMENT", clipboard, newId, ...(cell ? { col: cell.col, row: cell.row } : {}) });
  focusPlacement(dispatch, newId, clipboard.blockId);
  return newId;
}

export function duplicatePlacement(dispatch: Dispatch, id: string, blockId: string): string {
  const newId = newPlacementId();
  dispatch({ type: "DUPLICATE_PLACEMENT", id, newId });
  focusPlacement(dispatch, newId, blockId);
  return newId;
}

export function removePlacement(dispatch: Dispatch, id: string): void {
  dispatch({ type: "REMOVE_BLOCK", id });
  clearFocus(dispatch);
}

/** Switches between basic and advanced, remembering the choice for the next design opened. */
export function chooseEditorMode(dispatch: Dispatch, current: EditorMode, mode: EditorMode): void {
  if (mode === current) return;
  rememberEditorMode(mode);
  dispatch({ type: "SET_EDITOR_MODE", mode });
}
