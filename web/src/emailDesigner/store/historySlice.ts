import { createSlice, type PayloadAction } from "@reduxjs/toolkit";
import type { EmailEditorState } from "./editorSlice";

export type EmailHistoryState = { past: EmailEditorState[]; future: EmailEditorState[] };

/** The most snapshots the history keeps to undo. */
export const emailHistoryLimit = 50;

export const initialHistoryState: EmailHistoryState = { past: [], future: [] };

export const historySlice = createSlice({
  name: "history",
  initialState: initialHistoryState,
  reducers: {
    pushState(state, action: PayloadAction<EmailEditorState>) {
      state.past.push(action.payload);
      if (state.past.length > emailHistoryLimit) state.past.shift();
      state.future = [];
    },
    performUndo(state, action: PayloadAction<EmailEditorState>) {
      state.past.pop();
      state.future.push(action.payload);
    },
    performRedo(state, action: PayloadAction<EmailEditorState>) {
      state.future.pop();
      state.past.push(action.payload);
    },
    clearHistory() {
      return initialHistoryState;
    },
  },
});

export const historyActions = historySlice.actions;
