import { configureStore, type Middleware, type ThunkAction, type UnknownAction } from "@reduxjs/toolkit";
import { useDispatch, useSelector, useStore } from "react-redux";
import { editorActions, editorSlice, type EmailEditorState } from "./editorSlice";
import { historyActions, historySlice } from "./historySlice";
import { uiSlice } from "./uiSlice";

/** The edits before which the editor's content is kept for undo. */
export const snapshotActionTypes: ReadonlySet<string> = new Set(
  [
    "addRow",
    "removeRow",
    "moveRow",
    "duplicateRow",
    "updateRowProps",
    "changeColumnsLayout",
    "addBlock",
    "removeBlock",
    "moveBlock",
    "duplicateBlock",
    "updateBlockProps",
    "updateBodySettings",
    "setTemplateName",
    "addRowWithBlock",
  ].map((name) => `editor/${name}`),
);

type SnapshotState = { editor: EmailEditorState };

/** Keeps a copy of the editor's content before every structural edit, even one that changes nothing. */
export const historySnapshotMiddleware: Middleware<object, SnapshotState> = (api) => (next) => (action) => {
  const type = (action as UnknownAction).type;
  if (snapshotActionTypes.has(type)) {
    api.dispatch(historyActions.pushState(structuredClone(api.getState().editor)));
  }
  return next(action);
};

/** A fresh store for one opening of the designer: nothing of another design survives. */
export function createEmailDesignerStore() {
  return configureStore({
    reducer: { editor: editorSlice.reducer, ui: uiSlice.reducer, history: historySlice.reducer },
    middleware: (getDefault) =>
      getDefault({ serializableCheck: false, immutableCheck: false }).concat(historySnapshotMiddleware),
  });
}

export type EmailDesignerStore = ReturnType<typeof createEmailDesignerStore>;
export type EmailDesignerState = ReturnType<EmailDesignerStore["getState"]>;
export type EmailDesignerDispatch = EmailDesignerStore["dispatch"];
type EmailCommand = ThunkAction<void, EmailDesignerState, undefined, UnknownAction>;

function restore(dispatch: EmailDesignerDispatch, entry: EmailEditorState): void {
  // The name comes back through loadDesign: renaming would take a snapshot of its own.
  dispatch(editorActions.loadDesign({ ...entry, name: entry.templateName }));
  dispatch(editorActions.setDirty(true));
}

/** Brings back the content before the last structural edit. */
export const undoEmailEdit = (): EmailCommand => (dispatch, getState) => {
  const { past } = getState().history;
  const entry = past[past.length - 1];
  if (entry === undefined) return;
  dispatch(historyActions.performUndo(structuredClone(getState().editor)));
  restore(dispatch, entry);
};

/** Applies again the edit that the last undo took back. */
export const redoEmailEdit = (): EmailCommand => (dispatch, getState) => {
  const { future } = getState().history;
  const entry = future[future.length - 1];
  if (entry === undefined) return;
  dispatch(historyActions.performRedo(structuredClone(getState().editor)));
  restore(dispatch, entry);
};

export const useEmailDispatch = useDispatch.withTypes<EmailDesignerDispatch>();
export const useEmailSelector = useSelector.withTypes<EmailDesignerState>();
export const useEmailStore = useStore.withTypes<EmailDesignerStore>();
