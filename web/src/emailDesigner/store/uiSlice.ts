import { createSlice, type PayloadAction } from "@reduxjs/toolkit";

export type RightPanelView = "bodySettings" | "rowProperties" | "blockProperties";
export type LeftPanelTab = "rows" | "content" | "templates" | "savedTemplates";
export type PreviewMode = "desktop" | "tablet" | "mobile";
export type CodeEditorTab = "html" | "defaultCss" | "customCss";
export type MergeField = string | { label: string; value: string };
export type CompanyTemplate = { id: string | number; name: string };

export type EmailUiState = {
  selectedBlockId: string | null;
  selectedRowId: string | null;
  selectedColumnId: string | null;
  selectedBlockType: string | null;
  rightPanelView: RightPanelView;
  rightPanelTab: string;
  leftPanelTab: LeftPanelTab | null;
  previewMode: PreviewMode | string;
  showPreview: boolean;
  showCodeEditor: boolean;
  codeEditorTab: CodeEditorTab;
  draggedBlockType: string | null;
  labels: Record<string, string>;
  placeholders: Record<string, MergeField[]>;
  companyTemplates: CompanyTemplate[];
  saveUrl: string | null;
  backUrl: string | null;
};

export const initialUiState: EmailUiState = {
  selectedBlockId: null,
  selectedRowId: null,
  selectedColumnId: null,
  selectedBlockType: null,
  rightPanelView: "bodySettings",
  rightPanelTab: "content",
  leftPanelTab: "rows",
  previewMode: "desktop",
  showPreview: false,
  showCodeEditor: false,
  codeEditorTab: "html",
  draggedBlockType: null,
  labels: {},
  placeholders: {},
  companyTemplates: [],
  saveUrl: null,
  backUrl: null,
};

function clear(state: EmailUiState): void {
  state.selectedBlockId = null;
  state.selectedRowId = null;
  state.selectedColumnId = null;
  state.selectedBlockType = null;
  state.rightPanelView = "bodySettings";
}

export const uiSlice = createSlice({
  name: "ui",
  initialState: initialUiState,
  reducers: {
    selectBlock(
      state,
      action: PayloadAction<{ blockId?: string; rowId?: string; columnId?: string; blockType?: string }>,
    ) {
      state.selectedBlockId = action.payload.blockId ?? null;
      state.selectedRowId = action.payload.rowId ?? null;
      state.selectedColumnId = action.payload.columnId ?? null;
      state.selectedBlockType = action.payload.blockType ?? null;
      state.rightPanelView = "blockProperties";
      state.rightPanelTab = "content";
    },
    selectRow(state, action: PayloadAction<{ rowId: string }>) {
      state.selectedRowId = action.payload.rowId;
      state.selectedBlockId = null;
      state.selectedColumnId = null;
      state.selectedBlockType = null;
      state.rightPanelView = "rowProperties";
      state.rightPanelTab = "content";
    },
    clearSelection: clear,
    goBackToBodySettings: clear,
    setRightPanelTab(state, action: PayloadAction<string>) {
      state.rightPanelTab = action.payload;
    },
    setLeftPanelTab(state, action: PayloadAction<LeftPanelTab | null>) {
      state.leftPanelTab = action.payload;
    },
    setPreviewMode(state, action: PayloadAction<PreviewMode>) {
      state.previewMode = action.payload;
    },
    setCodeEditorTab(state, action: PayloadAction<CodeEditorTab>) {
      state.codeEditorTab = action.payload;
    },
    togglePreview(state) {
      state.showPreview = !state.showPreview;
    },
    setShowPreview(state, action: PayloadAction<boolean>) {
      state.showPreview = action.payload;
    },
    toggleCodeEditor(state) {
      state.showCodeEditor = !state.showCodeEditor;
    },
    setShowCodeEditor(state, action: PayloadAction<unknown>) {
      state.showCodeEditor = Boolean(action.payload);
    },
    setDraggedBlockType(state, action: PayloadAction<string | null>) {
      state.draggedBlockType = action.payload;
    },
    clearDraggedBlockType(state) {
      state.draggedBlockType = null;
    },
    setLabels(state, action: PayloadAction<Record<string, string> | undefined>) {
      state.labels = action.payload ?? {};
    },
    setPlaceholders(state, action: PayloadAction<Record<string, MergeField[]> | undefined>) {
      state.placeholders = action.payload ?? {};
    },
    setCompanyTemplates(state, action: PayloadAction<CompanyTemplate[] | undefined>) {
      state.companyTemplates = action.payload ?? [];
    },
    setSaveUrl(state, action: PayloadAction<string | null | undefined>) {
      state.saveUrl = action.payload || null;
    },
    setBackUrl(state, action: PayloadAction<string | null | undefined>) {
      state.backUrl = action.payload || null;
    },
  },
});

export const uiActions = uiSlice.actions;
