import type { DocumentDesignState } from "../model/designFormat";
import type { DesignerState } from "../model/designerState";
import type { DesignerAction } from "./designerActions";
import { designerUiReducer } from "./designerUiReducer";
import { documentDesignReducer } from "./documentDesignReducer";
import { documentSettingsReducer } from "./documentSettingsReducer";
import { detectSingleEdit } from "./perTypeSettings";
import { perTypeSettingsReducer } from "./perTypeSettingsReducer";

/** How many earlier design values undo can bring back. */
export const designerHistoryLimit = 50;

export type DesignerHistory = { past: DocumentDesignState[]; future: DocumentDesignState[] };

/**
 * While a gesture that changes the design many times runs (a colour picker dragged), its changes
 * make one history entry: "open" until the first change, "recorded" after it.
 */
export type EditGroup = "open" | "recorded" | null;

export type DesignerStoreState = DesignerState & { history: DesignerHistory; editGroup?: EditGroup };

const emptyHistory = (): DesignerHistory => ({ past: [], future: [] });

export function withEmptyHistory(state: DesignerState): DesignerStoreState {
  return {
    lastEdit: null,
    isDirty: false,
    canUndo: false,
    canRedo: false,
    ...state,
    history: emptyHistory(),
  };
}

const pipeline = [designerUiReducer, documentSettingsReducer, documentDesignReducer, perTypeSettingsReducer];

export function designerRootReducer(state: DesignerStoreState, action: DesignerAction): DesignerStoreState {
  switch (action.type) {
    case "BEGIN_EDIT_GROUP":
      return { ...state, editGroup: "open" };
    case "END_EDIT_GROUP":
      return state.editGroup ? { ...state, editGroup: null } : state;
    case "MARK_CLEAN":
      return { ...state, isDirty: false };
    case "SET_ACTIVE_DOCUMENT_TYPE":
      return { ...state, activeDocumentType: action.activeDocumentType ?? null };
    case "RELOAD_DESIGNER":
      return {
        ...state,
        document_design: action.document_design,
        ...(action.designDefault ? { designDefault: action.designDefault } : {}),
        ...(action.labels ? { labels: action.labels } : {}),
        ...(action.placeholders ? { placeholders: action.placeholders } : {}),
        ...(action.documentTypes ? { documentTypes: action.documentTypes } : {}),
        lastEdit: null,
        isDirty: false,
        canUndo: false,
        canRedo: false,
        history: emptyHistory(),
        ...reopenedGroup(state),
      };
    case "UNDO": {
      const previous = state.history.past.at(-1);
      if (!previous) return state;
      const past = state.history.past.slice(0, -1);
      return {
        ...state,
        document_design: previous,
        history: { past, future: [...state.history.future, state.document_design] },
        ...reopenedGroup(state),
        lastEdit: null,
        isDirty: true,
        canUndo: past.length > 0,
        canRedo: true,
      };
    }
    case "REDO": {
      const next = state.history.future.at(-1);
      if (!next) return state;
      const future = state.history.future.slice(0, -1);
      return {
        ...state,
        document_design: next,
        history: { past: [...state.history.past, state.document_design], future },
        ...reopenedGroup(state),
        lastEdit: null,
        isDirty: true,
        canUndo: true,
        canRedo: future.length > 0,
      };
    }
    default:
      break;
  }
  const after = pipeline.reduce((current, reducer) => reducer(current, action), state);
  if (after.document_design === state.document_design) return after;
  const setsOwnEdit = action.type === "NARROW_LAST_EDIT" || action.type === "APPLY_LAST_EDIT_TO";
  const groupStart = state.editGroup === "recorded" ? state.history.past.at(-1) : undefined;
  if (groupStart) {
    // A later change of the same gesture: its entry keeps the design from before the gesture.
    return {
      ...after,
      lastEdit: setsOwnEdit ? after.lastEdit : detectSingleEdit(groupStart, after.document_design),
      history: { past: state.history.past, future: [] },
      isDirty: true,
      canUndo: true,
      canRedo: false,
    };
  }
  return {
    ...after,
    lastEdit: setsOwnEdit ? after.lastEdit : detectSingleEdit(state.document_design, after.document_design),
    history: {
      past: [...state.history.past, state.document_design].slice(-designerHistoryLimit),
      future: [],
    },
    ...(state.editGroup === "open" ? { editGroup: "recorded" as const } : {}),
    isDirty: true,
    canUndo: true,
    canRedo: false,
  };
}

/** After undo, redo or a reload a running gesture's next change makes a new entry. */
function reopenedGroup(state: DesignerStoreState): { editGroup?: EditGroup } {
  return state.editGroup ? { editGroup: "open" } : {};
}
