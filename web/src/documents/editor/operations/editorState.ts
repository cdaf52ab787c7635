// The editor's state and the reducer that moves it. Form changes are pure functions of the form
// (lineOperations, fieldRules, prefills); the reducer counts them so a save knows whether the
// form changed while it was on its way.

import type { DocumentForm } from "../../model/documentForm";
import type { ActivePriceList } from "../../model/priceList";

export type EditorState = {
  form: DocumentForm;
  isDirty: boolean;
  /** Goes up with every change of the form. */
  revision: number;
  /** The loaded document has been copied into the form. */
  loaded: boolean;
  documentId: string | null;
  activePriceList: ActivePriceList | null;
  priceListToast: string | null;
};

export type EditorAction =
  | { type: "edit"; change: (form: DocumentForm) => DocumentForm }
  | { type: "load"; form: DocumentForm }
  | { type: "stored"; change: (form: DocumentForm) => DocumentForm }
  | { type: "reload" }
  | { type: "created"; id: string }
  | { type: "saved"; revision: number; documentNumber: string | null }
  | { type: "priceList"; list: ActivePriceList | null; toast?: string }
  | { type: "clearPriceListToast" };

export function initialEditorState(form: DocumentForm, documentId: string | null): EditorState {
  return {
    form,
    isDirty: documentId === null,
    revision: 0,
    loaded: false,
    documentId,
    activePriceList: null,
    priceListToast: null,
  };
}

export function editorReducer(state: EditorState, action: EditorAction): EditorState {
  switch (action.type) {
    case "edit": {
      const form = action.change(state.form);
      if (form === state.form) return { ...state, isDirty: true, revision: state.revision + 1 };
      return { ...state, form, isDirty: true, revision: state.revision + 1 };
    }
    case "load":
      return { ...state, form: action.form, loaded: true, isDirty: false, revision: state.revision + 1 };
    case "reload":
      return { ...state, loaded: false };
    case "stored":
      // The service changed the stored document itself: the form follows without becoming dirty.
      return { ...state, form: action.change(state.form) };
    case "created":
      return { ...state, documentId: action.id };
    case "saved": {
      const form =
        action.documentNumber === null
          ? state.form
          : { ...state.form, documentNumber: action.documentNumber };
      // A change typed while the save was on its way keeps the form dirty for the next save.
      return { ...state, form, isDirty: state.revision !== action.revision };
    }
    case "priceList":
      return {
        ...state,
        activePriceList: action.list,
        priceListToast: action.toast === undefined ? state.priceListToast : action.toast,
      };
    case "clearPriceListToast":
      return { ...state, priceListToast: null };
  }
}

/** The state held outside React so that saves and answers read the latest form when they run. */
export type EditorStore = {
  getState: () => EditorState;
  dispatch: (action: EditorAction) => void;
  subscribe: (listener: () => void) => () => void;
};

export function createEditorStore(initial: EditorState): EditorStore {
  let state = initial;
  const listeners = new Set<() => void>();
  return {
    getState: () => state,
    dispatch: (action) => {
      const next = editorReducer(state, action);
      if (next === state) return;
      state = next;
      for (const listener of listeners) listener();
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
